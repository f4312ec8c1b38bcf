// The editor driven with the pointer through the real "Sandbox" scene, as a player's finger.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/game_content.h"
#include "battle/level_manager.h"
#include "combat/mine.h"
#include "content/sandbox_level_data.h"
#include "core/game_manager.h"
#include "harness/game_harness.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/core/scene_manager.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "sandbox/sandbox_item.h"
#include "sandbox/sandbox_item_button_ui.h"
#include "sandbox/sandbox_manager.h"
#include "sandbox/sandbox_scroll_rect.h"
#include "scenes/game_scenes.h"
#include "util/toast_ui.h"

namespace kw {
namespace {

// Catalogue positions of the shipped items.
constexpr int Trench = 0;
constexpr int MineItem = 2;
constexpr int ArtilleryCannon = 6;
constexpr int ArmouredTrain = 7;

struct SandboxEditorTest : ::testing::Test {
  GameHarness h;
  std::unique_ptr<ContentCatalog> content;

  void SetUp() override {
    h.engine().System<RenderSystem>().SetDefaultOutputSize({1920, 1080});
    auto loaded = LoadGameContent();
    ASSERT_TRUE(loaded) << loaded.Error;
    content = std::move(loaded.Catalog);
    RegisterGameScenes(*content);
    PlayerPrefs::SetInt("TermsOfServiceAcceptedStatus", 1);
    SandboxLevelData& record = content->SandboxLevelData();
    record.ResetToDefault();
    record.Terrain = SandboxLevelData::TERRAIN::Mud;
    record.MapSize = SandboxLevelData::MAP_SIZE::Medium;
  }

  SandboxLevelData& Record() { return content->SandboxLevelData(); }
  SandboxManager& Manager() { return *SandboxManager::Instance; }

  void OpenEditor() {
    h.LoadScene(GameManager::SandboxSceneName);
    ASSERT_TRUE(SandboxManager::Instance);
    h.RunFor(ui::EventSystem::SceneChangeClickGuard);
  }

  Vector2 ScreenOf(Vector2 world) const {
    const Vector3 s = Camera::Main()->WorldToScreenPoint({world.x, world.y, 0});
    return {s.x, s.y};
  }
  // A point of the field `dx` units right of the view's centre.
  Vector2 FieldPoint(float dx, float y) const { return {Camera::Main()->transform().Position().x + dx, y}; }

  SandboxItemButtonUI& Button(int id) {
    for (SandboxItemButtonUI* b : FindObjectsOfType<SandboxItemButtonUI>())
      if (b->ItemData()->ID == id) return *b;
    throw std::runtime_error("no button");
  }
  Vector2 ScreenCentre(GameObject& o) {
    Vector2 corners[4];
    o.GetComponent<ui::RectTransform>()->GetWorldCorners(corners);
    const Vector2 c = (corners[0] + corners[2]) * 0.5f;
    return {c.x, 1080 - c.y};
  }
  Vector2 ButtonCentre(int id) { return ScreenCentre(Button(id).gameObject()); }

  // Presses the item's button and pulls straight up, then across to the world point; held there.
  void PullOut(int id, Vector2 world) {
    const Vector2 start = ButtonCentre(id);
    h.Press(start);
    h.Step();
    h.DragTo({start.x, start.y - 200}, 5);
    h.DragTo(ScreenOf(world), 10);
  }
  void Release() {
    h.Release();
    h.Step();
  }
  SandboxItem& Place(int id, Vector2 world) {
    PullOut(id, world);
    SandboxItem* held = Manager().SelectedItem();
    Release();
    h.Step();
    EXPECT_TRUE(held) << "item " << id;
    return *held;
  }
  std::vector<SandboxItem*> Items() { return FindObjectsOfType<SandboxItem>(); }
  // How often the sound (any of its variants) was started since the test began.
  int Played(const std::string& sound) {
    auto& device = static_cast<NullAudioBackend&>(h.engine().System<AudioSystem>().Backend());
    int n = 0;
    for (const NullAudioBackend::Voice& voice : device.History()) n += voice.clipName.starts_with(sound + "_") ? 1 : 0;
    return n;
  }
  // Presses on the world point and holds the pointer still for the seconds.
  void Hold(Vector2 world, double seconds) {
    h.Press(ScreenOf(world));
    h.RunFor(seconds);
  }
  void Tap(GameObject& button) {
    h.RunFor(ui::EventSystem::SceneChangeClickGuard);
    h.Click(ScreenCentre(button));
  }
  GameObject& Named(const std::string& name) {
    for (ui::Button* b : FindObjectsOfType<ui::Button>())
      if (b->gameObject().Name() == name) return b->gameObject();
    throw std::runtime_error("no " + name);
  }
};

TEST_F(SandboxEditorTest, PullingAnItemUpOutOfTheBarPlacesItUnderTheFinger) {
  OpenEditor();
  const Vector2 target = FieldPoint(1, 1.5f);
  PullOut(MineItem, target);
  SandboxItem* held = Manager().SelectedItem();
  ASSERT_TRUE(held);
  EXPECT_TRUE(held->IsPlayingGreenEffect());
  EXPECT_NEAR(held->transform().Position().x, target.x, 0.05f);
  EXPECT_NEAR(held->transform().Position().y, target.y, 0.05f);
  EXPECT_EQ(Played("PlaceItem"), 0);
  Release();
  EXPECT_EQ(Played("PlaceItem"), 1);
  EXPECT_FALSE(Manager().SelectedItem());
  EXPECT_FALSE(held->IsPlayingGreenEffect());
  ASSERT_EQ(Items().size(), 1u);
  EXPECT_EQ(Items()[0]->ID, MineItem);

  // Bound to the ground line, wherever the finger goes.
  SandboxItem& trench = Place(Trench, FieldPoint(-4, 2.5f));
  EXPECT_EQ(trench.transform().Position().y, 0);
  SandboxItem& train = Place(ArmouredTrain, FieldPoint(4, -1.5f));
  EXPECT_EQ(train.transform().Position().y, 0);
}

TEST_F(SandboxEditorTest, ASidewaysSwipeScrollsTheBarAndCreatesNothing) {
  OpenEditor();
  ui::ScrollRect& bar = *Manager().SandboxScrollRect()->ScrollRect();
  const Vector2 start = ButtonCentre(Trench);
  struct Case {
    Vector2 move;
    bool pulls;
  };
  // Screen y grows downward.
  const Case cases[] = {{{0, -60}, true}, {{60, -30}, false}, {{60, -40}, true}, {{0, 60}, false}, {{-80, 0}, false}};
  for (const Case& c : cases) {
    h.Press(start);
    h.Step();
    h.DragTo(start + c.move, 4);
    EXPECT_EQ(!bar.Enabled(), c.pulls) << c.move.x << "," << c.move.y;
    Release();
    EXPECT_TRUE(bar.Enabled());
  }
  // Out over the bar's top at a flat angle, the bar scrolling: the item lapses, and stays lapsed
  // when the finger then goes up onto the field.
  h.Press(start);
  h.Step();
  h.DragTo({start.x + 400, start.y - 130}, 8);
  h.DragTo({start.x + 400, start.y - 500}, 8);
  EXPECT_FALSE(Manager().SelectedItem());
  Release();
  h.Step();
  EXPECT_TRUE(Items().empty());
}

TEST_F(SandboxEditorTest, AnItemOverTheBarIsHiddenAndDeletedThereButShownAgainAboveIt) {
  OpenEditor();
  PullOut(MineItem, FieldPoint(0, 1));
  SandboxItem* held = Manager().SelectedItem();
  ASSERT_TRUE(held);
  const Vector2 overBar = ButtonCentre(ArtilleryCannon);
  h.DragTo(overBar, 6);
  EXPECT_FALSE(held->gameObject().ActiveSelf());
  h.DragTo(ScreenOf(FieldPoint(2, 1)), 6);
  EXPECT_TRUE(held->gameObject().ActiveSelf());
  h.DragTo(overBar, 6);
  Release();
  h.Step();
  EXPECT_TRUE(Items().empty());
}

TEST_F(SandboxEditorTest, TrenchesKeepTheirSpacingWhetherNewOrMoved) {
  OpenEditor();
  SandboxItem& first = Place(Trench, FieldPoint(-3, 0));
  const float x0 = first.transform().Position().x;

  // Too close: red while held, deleted on release.
  PullOut(Trench, {x0 + 5, 0});
  ASSERT_TRUE(Manager().SelectedItem());
  EXPECT_TRUE(Manager().SelectedItem()->IsPlayingRedEffect());
  h.DragTo(ScreenOf({x0 + 7, 0}), 4);
  EXPECT_TRUE(Manager().SelectedItem()->IsPlayingGreenEffect());
  h.DragTo(ScreenOf({x0 + 5, 0}), 4);
  Release();
  h.Step();
  EXPECT_EQ(Items().size(), 1u);

  SandboxItem& second = Place(Trench, {x0 + 7, 0});
  ASSERT_EQ(Items().size(), 2u);
  // Picked up and put back where it was: it does not count itself.
  Hold({x0 + 7, 0}, 0.3);
  ASSERT_EQ(Manager().SelectedItem(), &second);
  EXPECT_TRUE(second.IsPlayingGreenEffect());
  Release();
  h.Step();
  EXPECT_EQ(Items().size(), 2u);
  // Moved next to the first: deleted.
  Hold({x0 + 7, 0}, 0.3);
  h.DragTo(ScreenOf({x0 + 2, 0}), 8);
  Release();
  h.Step();
  EXPECT_EQ(Items().size(), 1u);
}

TEST_F(SandboxEditorTest, OnlyAPressHeldStillForTheHoldTimePicksAnItemUp) {
  OpenEditor();
  SandboxItem& mine = Place(MineItem, FieldPoint(0, 1));
  const Vector3 at = mine.transform().Position();
  struct Case {
    double held;
    bool picked;
  };
  for (const Case c : {Case{0.18, false}, Case{0.22, true}}) {
    Hold({at.x, at.y + 0.2f}, c.held);
    EXPECT_EQ(Manager().SelectedItem() == &mine, c.picked) << c.held;
    EXPECT_EQ(Played("SelectItem"), c.picked ? 1 : 0) << c.held;
    Release();
    h.Step();
  }
  // Picked up, it follows the finger keeping where it was taken.
  Hold({at.x, at.y + 0.2f}, 0.25);
  h.DragTo(ScreenOf({at.x + 2, at.y + 1.2f}), 8);
  Release();
  EXPECT_NEAR(mine.transform().Position().x, at.x + 2, 0.05f);
  EXPECT_NEAR(mine.transform().Position().y, at.y + 1, 0.05f);
}

TEST_F(SandboxEditorTest, AHeldItemStopsAtTheMapsEndsAndBelowTheTopOfTheScreen) {
  Record().MapSize = SandboxLevelData::MAP_SIZE::Small;
  OpenEditor();
  const sandbox::PlacementBounds b = Manager().Bounds();
  EXPECT_FLOAT_EQ(b.minX, -14 + 0.25f);
  EXPECT_FLOAT_EQ(b.maxY, 5 - 0.5f);
  PullOut(MineItem, FieldPoint(0, 1));
  SandboxItem* held = Manager().SelectedItem();
  ASSERT_TRUE(held);
  h.DragTo({2, 2}, 6);  // the screen's top-left corner, past the map's left end
  EXPECT_FLOAT_EQ(held->transform().Position().x, b.minX);
  EXPECT_FLOAT_EQ(held->transform().Position().y, b.maxY);
  Release();
}

TEST_F(SandboxEditorTest, FlipModeTurnsNewGunsButNeverATrench) {
  OpenEditor();
  Tap(Named("Flip"));
  ASSERT_TRUE(Manager().Flipped());
  for (SandboxItemButtonUI* b : FindObjectsOfType<SandboxItemButtonUI>())
    EXPECT_EQ(b->IconImage()->transform().LocalEulerAngles().y, 180);
  SandboxItem& cannon = Place(ArtilleryCannon, FieldPoint(2, 1));
  SandboxItem& trench = Place(Trench, FieldPoint(-4, 0));
  EXPECT_TRUE(cannon.IsFlipped());
  EXPECT_FALSE(trench.IsFlipped());
  Tap(Named("Flip"));
  EXPECT_TRUE(cannon.IsFlipped());  // items already placed keep their side
  for (SandboxItemButtonUI* b : FindObjectsOfType<SandboxItemButtonUI>())
    EXPECT_EQ(b->IconImage()->transform().LocalEulerAngles().y, 0);
}

TEST_F(SandboxEditorTest, TheEraserRubsOutWhatItPassesAndAnItemButtonSwitchesItOff) {
  OpenEditor();
  Place(MineItem, FieldPoint(-2, 1));
  Place(MineItem, FieldPoint(2, 1));
  Place(Trench, FieldPoint(5, 0));
  Tap(Named("Eraser"));
  ASSERT_TRUE(Manager().EraserEnabled());
  const float cameraX = Camera::Main()->transform().Position().x;
  h.Press(ScreenOf(FieldPoint(-3, 1.2f)));
  h.Step();
  h.DragTo(ScreenOf(FieldPoint(6, 1.2f)), 30);
  Release();
  h.Step();
  EXPECT_TRUE(Items().empty());
  EXPECT_EQ(Camera::Main()->transform().Position().x, cameraX);  // the eraser does not pan
  // A trench rubbed out no longer holds the spacing.
  const Vector2 start = ButtonCentre(Trench);
  h.Press(start);
  h.Step();
  EXPECT_FALSE(Manager().EraserEnabled());
  Release();
  Place(Trench, FieldPoint(5, 0));
  EXPECT_EQ(Items().size(), 1u);
}

TEST_F(SandboxEditorTest, TappingAButtonShowsTheHintAndBouncesTheButton) {
  OpenEditor();
  SandboxItemButtonUI& button = Button(MineItem);
  h.Click(ButtonCentre(MineItem));
  EXPECT_TRUE(Manager().ItemDragHintToast()->IsRunning());
  h.RunFor(0.2 - 2 * GameHarness::FrameTime);
  EXPECT_NEAR(button.Face()->AnchoredPositionY(), SandboxItemButtonUI::DragHintRise, 2);
  h.RunFor(0.25);
  EXPECT_NEAR(button.Face()->AnchoredPositionY(), 0, 0.01f);
  EXPECT_TRUE(Items().empty());
}

TEST_F(SandboxEditorTest, ALevelBuiltPlayedAndReturnedToIsUnchanged) {
  // Both sides have an army, so Play is not refused.
  Record().PlayerUnits = {content->Campaigns()[0]->Units()[0]};
  Record().Waves[0].Units[0].Unit = content->Campaigns()[1]->Units()[0];
  OpenEditor();
  Place(Trench, FieldPoint(-5, 0));
  Place(Trench, FieldPoint(3, 0));
  Place(MineItem, FieldPoint(-1, 1.5f));
  Tap(Named("Flip"));
  Place(ArtilleryCannon, FieldPoint(5, -1));
  Tap(Named("Play"));
  ASSERT_TRUE(h.RunUntil([] { return SceneManager::ActiveSceneName() == GameManager::LevelSceneName; }, 3));
  const std::vector<PlacedSandboxItem> played = Record().PlacedSandboxItems;
  ASSERT_EQ(played.size(), 4u);
  EXPECT_TRUE(played[3].IsFlipped);
  ASSERT_TRUE(LevelManager::Instance);
  EXPECT_TRUE(LevelManager::Instance->IsSandboxLevel());
  const std::vector<Mine*> mines = FindObjectsOfType<Mine>();
  ASSERT_EQ(mines.size(), 1u);
  EXPECT_EQ(mines[0]->transform().Position().x, played[2].PositionX);
  h.RunFor(1);

  // The battle's way back.
  GameManager::Instance->LoadSandboxScene();
  ASSERT_TRUE(h.RunUntil([] { return SandboxManager::Instance != nullptr; }, 3));
  h.Step();
  ASSERT_EQ(Items().size(), played.size());
  EXPECT_FALSE(Manager().Flipped());  // flip mode is the editor's, not the level's
  Manager().PopulateSandboxLevelData();
  EXPECT_EQ(Record().PlacedSandboxItems, played);
  // The trenches came back under the spacing rule.
  PullOut(Trench, {played[0].PositionX + 2, 0});
  Release();
  h.Step();
  EXPECT_EQ(Items().size(), played.size());
}


TEST_F(SandboxEditorTest, AFingerHeldStillOnAGlidingBarStopsIt) {
  OpenEditor();
  ui::ScrollRect& bar = *Manager().SandboxScrollRect()->ScrollRect();
  // Every screen shows today's catalogue whole: a bar cut short holds more than it shows.
  bar.GetComponent<ui::RectTransform>()->Stretch({24, 0}, {1200, 0});
  h.Step();
  auto fling = [&] {
    bar.SetHorizontalNormalizedPosition(0);
    const Vector2 start = ButtonCentre(MineItem);
    h.Press(start);
    h.Step();
    h.DragTo({start.x - 300, start.y}, 3);
    Release();
    ASSERT_GT(std::fabs(bar.Velocity().x), 100) << "the bar glides";
  };
  fling();
  // A button the bar shows now.
  auto shown = [&] {
    for (SandboxItemButtonUI* b : FindObjectsOfType<SandboxItemButtonUI>())
      if (const Vector2 c = ScreenCentre(b->gameObject()); c.x > 100 && c.x < 600) return c;
    throw std::runtime_error("no button in view");
  };
  // A touch that turns into a drag at once keeps the glide's inertia...
  const Vector2 touch = shown();
  h.Press(touch);
  h.Step();
  h.DragTo({touch.x - 40, touch.y}, 2);
  h.RunFor(0.15);
  EXPECT_TRUE(bar.Inertia());
  Release();
  h.RunFor(1);
  fling();
  // ...one held still for a tenth of a second stops the bar where it is.
  h.Press(shown());
  h.RunFor(SandboxScrollRect::StopGlideAfterSeconds + 0.02);
  EXPECT_FALSE(bar.Inertia());
  EXPECT_EQ(bar.Velocity().x, 0);
  Release();
}

}  // namespace
}  // namespace kw

/*
 * Plays the tutorial scene through simulated taps and drags and checks what each lesson shows,
 * freezes, charges and stores. The fixture loads the content and opens the scene before each test,
 * and its helpers turn a button's name or a share of the screen into pointer input. The first test
 * goes through the lessons up to the main menu, the second covers the pause that returns when the
 * player hesitates. Each step starts from the money, time scale and units left by the step before,
 * so the order within a test matters. Both tests run once per screen size.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "battle/battle_command.h"
#include "battle/battle_commands.h"
#include "battle/game_content.h"
#include "battle/trench.h"
#include "core/game_manager.h"
#include "harness/game_harness.h"
#include "harness/screenshots.h"
#include "platform/core/scene_manager.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/storage/player_prefs.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/game_scenes.h"
#include "tutorial/tutorial_manager.h"
#include "world/camera_controller.h"

namespace kw {
namespace {

using Step = TutorialManager::Step;

// The tutorial as a player meets it, at a phone-like screen size, the pointer tapping the real
// buttons and dragging the real field.
class TutorialTest : public ::testing::TestWithParam<PixelSize> {
 protected:
  void SetUp() override {
    // Set before the scene loads, so the tutorial opens at the size under test.
    h.engine().System<RenderSystem>().SetDefaultOutputSize(GetParam());
    auto loaded = LoadGameContent();
    ASSERT_TRUE(loaded) << loaded.Error;
    content = std::move(loaded.Catalog);
    RegisterGameScenes(*content);
    PlayerPrefs::SetInt("TermsOfServiceAcceptedStatus", 1);
    // Stays empty when the variable names no folder, and Shot then does nothing.
    shots = test::ScreenshotFolder("KW_TUTORIAL_SHOTS");
    h.LoadScene(GameManager::TutorialSceneName);
    h.Step();
  }

  // Dereferences the instance unchecked, so it may be called only once SetUp has loaded the
  // tutorial scene.
  TutorialManager& Tutorial() { return *TutorialManager::Instance; }
  float ScreenHeight() { return static_cast<float>(h.engine().System<RenderSystem>().OutputSize().height); }

  // The same button name is tapped in different lessons, so hidden buttons are passed over.
  // Whether the button is interactable is not looked at: a disabled but visible one is still
  // returned.
  ui::Button* ActiveButton(const std::string& name) {
    for (ui::Button* b : FindObjectsOfType<ui::Button>())
      if (b->gameObject().Name() == name && b->gameObject().ActiveInHierarchy()) return b;
    return nullptr;
  }
  // Taps the centre of the shown button of that name; false when none is shown.
  bool Tap(const std::string& name) {
    ui::Button* b = ActiveButton(name);
    if (!b) return false;
    Vector2 corners[4];
    b->GetComponent<ui::RectTransform>()->GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so half their sum is the centre.
    const Vector2 centre = (corners[0] + corners[2]) * 0.5f;
    // The corners measure y upwards from the bottom and the pointer measures it downwards from the
    // top, hence the flip. On a 720 high screen a centre at y 100 is tapped at y 620.
    h.Click({centre.x, ScreenHeight() - centre.y});
    h.Step();
    return true;
  }
  // A finger drawn leftwards across the middle of the field.
  void DragField() {
    // Positions are shares of the screen, so the gesture scales with the size under test: at 1280
    // by 720 it runs from x 1088 to x 448 at y 396.
    const float w = static_cast<float>(GetParam().width), y = ScreenHeight() * 0.55f;
    h.Press({w * 0.85f, y});
    h.Step();
    h.DragTo({w * 0.35f, y}, 12);
    h.Release();
    h.Step();
  }
  // A null box counts as not shown, and so does an active box under an inactive parent.
  bool Shown(GameObject* box) { return box && box->ActiveInHierarchy(); }
  float CameraX() { return Camera::Main()->transform().Position().x; }
  const TutorialManager::Parts& Parts() { return Tutorial().SceneParts(); }
  void Shot(const std::string& name) {
    if (shots) test::WriteScreenshot(h, *shots, "tutorial-" + name, GetParam());
  }
  // Time is held and the pointer still moves in real time.
  void ExpectFrozenWithPointerMoving(ui::RectTransform* pointer, bool horizontal = false) {
    // A fatal assertion in a helper leaves only the helper, so the calling test carries on after
    // it.
    ASSERT_NE(pointer, nullptr);
    const double gameTime = Time::Now();
    const Vector2 before = pointer->AnchoredPosition();
    // The harness goes on stepping frames here although the time scale is 0, which lets the
    // pointer's movement be told apart from game time.
    h.RunFor(0.25);
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_EQ(Time::Now(), gameTime);
    EXPECT_TRUE(Tutorial().PointerMoving());
    const Vector2 after = pointer->AnchoredPosition();
    // The drag pointer is judged by its x, the tapping pointers by their y.
    EXPECT_NE(horizontal ? after.x : after.y, horizontal ? before.x : before.y);
  }

  GameHarness h;
  // RegisterGameScenes is handed a reference into this catalog, so the fixture keeps ownership for
  // the whole test.
  std::unique_ptr<ContentCatalog> content;
  std::optional<std::filesystem::path> shots;
};

TEST_P(TutorialTest, PlaysThroughLessonByLessonToTheMainMenu) {
  const TutorialManager::Parts& parts = Parts();
  // The first box comes after three seconds of play.
  h.RunFor(TutorialManager::FirstBoxDelay - 0.2);
  EXPECT_FALSE(Shown(parts.textboxStep1));
  ASSERT_TRUE(Tap("Unit0"));  // the bar's button waits for its lesson
  EXPECT_EQ(Tutorial().UnitsSpawned(), 0);
  // The first wait ended 0.2 s short of the delay and this one ends 0.1 s past it, so the two
  // checks bracket the moment the box appears.
  h.RunFor(0.3);
  ASSERT_TRUE(Shown(parts.textboxStep1));
  // The starting money pays for exactly the two soldiers of the lesson: 50, then 25, then 0.
  EXPECT_EQ(parts.levelMoneyLabel->GetText(), "50");
  // Also the starting point of the time limit for the battle at the end of this test.
  const double frozenAt = Time::Now();
  h.RunFor(1);
  EXPECT_EQ(Time::Now(), frozenAt);
  Shot("1-welcome");

  // Deploying: the button, lit and pointed at, takes two soldiers, 25 each.
  ASSERT_TRUE(Tap("Continue"));
  EXPECT_FALSE(Shown(parts.textboxStep1));
  EXPECT_EQ(Tutorial().CurrentStep(), Step::Step2);
  EXPECT_EQ(parts.spawnUnitButtonPriceLabelStep2->GetText(), "25");
  ExpectFrozenWithPointerMoving(parts.clickUnitButtonIndicatorStep2);
  Shot("2-deploy");
  // Compared twice: the camera must still be here after the drag below, and must have left it
  // after the drag lesson.
  const float cameraStart = CameraX();
  DragField();
  EXPECT_EQ(CameraX(), cameraStart) << "the camera drags only in its lesson";
  ASSERT_TRUE(Tap("Unit0"));
  EXPECT_EQ(Time::TimeScale(), 1);
  EXPECT_EQ(parts.levelMoneyLabel->GetText(), "25");
  ASSERT_TRUE(Tap("Unit0"));  // within the second: no reminder
  EXPECT_EQ(parts.levelMoneyLabel->GetText(), "0");
  EXPECT_EQ(Tutorial().UnitsSpawned(), 2);
  EXPECT_FALSE(parts.spawnUnitButtonStep2->Interactable());
  EXPECT_FALSE(parts.clickUnitButtonIndicatorStep2->gameObject().ActiveSelf());
  // Tap succeeds on the disabled button because it only asks for a visible one, so the unit count
  // is what proves that nothing was deployed.
  ASSERT_TRUE(Tap("Unit0"));
  EXPECT_EQ(Tutorial().UnitsSpawned(), 2) << "a third press deploys nothing";

  // Four seconds later the two are in the trench and the next box shows.
  h.RunFor(TutorialManager::TrenchBoxDelay - 0.3);
  EXPECT_FALSE(Shown(parts.textboxStep3));
  h.RunFor(0.4);
  ASSERT_TRUE(Shown(parts.textboxStep3));
  EXPECT_EQ(Time::TimeScale(), 0);
  EXPECT_EQ(parts.trench->SoldiersInTrench.Count(), 2u);
  Shot("3-trench");

  // The attack order, pointed at over the trench, sends both out as a trench command.
  ASSERT_TRUE(Tap("Continue"));
  ExpectFrozenWithPointerMoving(parts.trenchAttackIndicatorStep4);
  Shot("4-attack");
  ASSERT_TRUE(Tap("TrenchAttack"));
  EXPECT_EQ(Time::TimeScale(), 1);
  EXPECT_FALSE(Shown(parts.trenchCanvasStep4));
  // The order has to be recorded as the latest applied battle command, not just be visible in the
  // soldiers' movement.
  EXPECT_EQ(BattleCommands::Instance->Applied().back().command,
            BattleCommand::Trench(BattleCommand::Kind::TrenchForward, 0));
  h.RunFor(0.5);
  EXPECT_EQ(parts.trench->SoldiersInTrench.Count(), 0u);

  // The drag lesson three seconds on; a drag ends its pause at once.
  h.RunFor(TutorialManager::DragBoxDelay - 0.8);
  EXPECT_FALSE(Shown(parts.textboxStep5));
  h.RunFor(0.5);
  ASSERT_TRUE(Shown(parts.textboxStep5));
  ExpectFrozenWithPointerMoving(parts.dragIndicatorStep5, true);
  Shot("5-drag");
  EXPECT_FALSE(parts.soldier1Step6->ActiveSelf());
  // The press alone is checked first, before any movement. The same held pointer then goes on to
  // drag the camera.
  h.Press({static_cast<float>(GetParam().width) * 0.8f, ScreenHeight() * 0.55f});
  h.Step(2);
  EXPECT_FALSE(Shown(parts.textboxStep5));
  EXPECT_EQ(Time::TimeScale(), 1);
  EXPECT_TRUE(parts.soldier1Step6->ActiveSelf() && parts.soldier2Step6->ActiveSelf());
  h.DragTo({static_cast<float>(GetParam().width) * 0.2f, ScreenHeight() * 0.55f}, 12);
  h.Release();
  h.Step();
  EXPECT_NE(CameraX(), cameraStart);

  // Nothing is stored until a soldier reaches the far edge.
  EXPECT_FALSE(PlayerPrefs::HasKey(GameManager::TutorialCompletedKey));
  // The condition also comes true after 120 s of game time, so a battle that never ends stops the
  // wait early. A true result therefore does not yet mean a win, which the next line checks.
  ASSERT_TRUE(h.RunUntil([&] { return Tutorial().CurrentStep() == Step::Won || Time::Now() > frozenAt + 120; }, 300));
  EXPECT_EQ(Tutorial().CurrentStep(), Step::Won);
  EXPECT_EQ(PlayerPrefs::GetInt(GameManager::TutorialCompletedKey, 0), 1);
  EXPECT_TRUE(Shown(parts.textboxWon));
  EXPECT_EQ(Time::TimeScale(), 0);
  Shot("6-won");
  ASSERT_TRUE(Tap("Continue"));
  EXPECT_TRUE(h.RunUntil([] { return SceneManager::ActiveSceneName() == GameManager::MainMenuSceneName; }, 3));
  // The win box froze time, so leaving for the menu has to set it running again.
  EXPECT_EQ(Time::TimeScale(), 1);
}

// Goes past the reminder delay instead of tapping twice in a row: the pause and the pointer must
// return, and the second soldier must end both.
TEST_P(TutorialTest, WaitingAfterTheFirstSoldierPausesAgainUntilTheSecond) {
  const TutorialManager::Parts& parts = Parts();
  h.RunFor(TutorialManager::FirstBoxDelay + 0.1);
  ASSERT_TRUE(Tap("Continue"));
  ASSERT_TRUE(Tap("Unit0"));
  // Checked 0.2 s before the reminder is due and, after the next wait, 0.2 s past it.
  h.RunFor(TutorialManager::ReminderDelay - 0.2);
  EXPECT_EQ(Time::TimeScale(), 1);
  EXPECT_FALSE(parts.clickUnitButtonIndicatorStep2->gameObject().ActiveSelf());
  h.RunFor(0.4);
  EXPECT_TRUE(parts.clickUnitButtonIndicatorStep2->gameObject().ActiveSelf());
  ExpectFrozenWithPointerMoving(parts.clickUnitButtonIndicatorStep2);
  ASSERT_TRUE(Tap("Unit0"));
  EXPECT_EQ(Time::TimeScale(), 1);
  EXPECT_EQ(Tutorial().CurrentStep(), Step::Step3);
  EXPECT_FALSE(Tutorial().PointerMoving());
  EXPECT_FALSE(PlayerPrefs::HasKey(GameManager::TutorialCompletedKey));
}

// Both sizes have the same 16:9 shape, the second at half the width and height of the first.
INSTANTIATE_TEST_SUITE_P(Sizes, TutorialTest, ::testing::Values(PixelSize{1280, 720}, PixelSize{640, 360}),
                         test::ScreenshotSizeName());

}  // namespace
}  // namespace kw

/*
 * Builds the tutorial scene in code: camera and weather, ground and trench, the two late soldiers,
 * the canvas, and last the manager with its boxes. The pointers the manager needs are gathered in
 * one Parts struct, which SetParts hands over at the end. The unit and trench buttons issue battle
 * commands that the manager hears once applied, while the buttons in the boxes call it directly.
 * Boxes and late soldiers start switched off, and the manager shows them in turn.
 */
#include "tutorial/tutorial_scene.h"

#include <string>

#include "battle/battle_command.h"
#include "battle/battle_commands.h"
#include "battle/battle_hud_art.h"
#include "battle/trench.h"
#include "battle/trench_template.h"
#include "battle/trench_ui.h"
#include "combat/range_manager.h"
#include "combat/trigger_layer_filter.h"
#include "content/content_catalog.h"
#include "content/unit_data.h"
#include "core/game_manager.h"
#include "core/game_run.h"
#include "platform/core/engine.h"
#include "platform/core/layers.h"
#include "platform/core/object_templates.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"
#include "tutorial/tutorial_manager.h"
#include "ui/palette.h"
#include "ui/widgets.h"
#include "units/art/soldier_art.h"
#include "units/unit_controller.h"
#include "world/camera_controller.h"
#include "world/camera_shake.h"
#include "world/terrain_ground.h"
#include "world/terrain_layout.h"
#include "world/weather_system.h"

namespace kw {

namespace {

constexpr float UnitBarHeight = 180;
constexpr Vector2 UnitButtonSize{136, 156};
constexpr Vector2 PointerSize{72, 72};
// Near the left edge, so the first two soldiers are in it when its lesson starts.
constexpr float TrenchX = -13;
constexpr Vector2 Step6SoldierSpots[] = {{2.5f, 1.2f}, {3.1f, -1.0f}};

const char* const Step1Text =
    "Your soldiers come onto the field from the left, and each one costs money. "
    "Tap the soldier on the bar below, twice, to send two men forward.";
const char* const Step3Text =
    "Your men have dropped into the trench, where they are hard to hit. They hold there until "
    "you order them on: tap the attack order above the trench.";
const char* const Step5Text = "Drag the field sideways with your finger to look along the front.";
const char* const WonText = "Your men reached the far end of the field. The tutorial is done: the war awaits.";

// A chevron above what to tap, or an arrow for a gesture: it lets taps through.
ui::RectTransform& CreatePointer(const std::string& name, Transform& parent, std::string_view art, Vector2 anchor,
                                 Vector2 position) {
  ui::Image& pointer = ui::CreateImage(name, parent, HudSprite(art), palette::Gold, PointerSize);
  pointer.rectTransform().Place(anchor, PointerSize, position);
  pointer.SetPreserveAspect(true);
  pointer.SetRaycastTarget(false);
  return pointer.rectTransform();
}

// An instruction box: a panel with its text and one button; with a dim for those that wait for
// their button, without one where the field must stay free to touch.
GameObject& CreateBox(const std::string& name, Transform& canvas, const std::string& title, const std::string& text,
                      const char* buttonLabel, std::function<void()> onClick, Vector2 position, bool dim = true) {
  GameObject& root = ui::CreateRect(name, canvas, {1920, 1080}).gameObject();
  root.GetComponent<ui::RectTransform>()->Stretch();
  if (dim) kit::CreateBlocker("Dim", root.transform()).gameObject().SetActive(true);
  // A box without a button is 180 units lower, the room otherwise kept for the button.
  const Vector2 size{1080, buttonLabel ? 540.0f : 360.0f};
  kit::Panel panel = kit::CreatePanel("Box", root.transform(), size, title, palette::Olive);
  panel.panel.rectTransform().SetAnchoredPosition(position);
  ui::Text& body = kit::CreateLabel("Text", panel.panel.transform(), text, 44, palette::Ink, ui::TextAnchor::UpperLeft,
                                    {size.x - 80, 240}, false, true);
  // The text hangs from the top, with a margin of 40 units on each side (1080 - 80 = 1000 wide)
  // and 24 below the title band.
  body.rectTransform().Place({0.5f, 1}, {size.x - 80, 240}, {0, -kit::TitleBandHeight - 24}, Vector2{0.5f, 1});
  if (buttonLabel) {
    ui::Button& button = kit::CreateButton("Continue", panel.panel.transform(), buttonLabel, {360, kit::ButtonHeight},
                                           palette::Green, AudioManager::SoundUI::Sound::StandardClick, std::move(onClick));
    button.GetComponent<ui::RectTransform>()->Place({0.5f, 0}, {360, kit::ButtonHeight}, {0, 40}, Vector2{0.5f, 0});
  }
  root.SetActive(false);
  return root;
}

// The bar along the bottom edge: the money on the left, then the one unit button.
void BuildUnitBar(Transform& canvas, TutorialManager::Parts& parts, const UnitData& unit) {
  ui::Image& bar = ui::CreateImage("UnitBar", canvas, {}, palette::DarkPanel, {1920, UnitBarHeight});
  ui::RectTransform& barRect = bar.rectTransform();
  // Anchored to both bottom corners with a width delta of 0, the bar is as wide as the canvas at
  // any aspect ratio. Its height stays 180, which LayoutRoutine reads to place the soldiers above
  // it.
  barRect.SetAnchors({0, 0}, {1, 0});
  barRect.SetPivot({0.5f, 0});
  barRect.SetSizeDelta({0, UnitBarHeight});
  barRect.SetAnchoredPosition({0, 0});
  parts.unitBar = &barRect;

  ui::Image& coin = ui::CreateImage("MoneyIcon", bar.transform(), HudSprite(hud_art::Money), Color::white(), {84, 84});
  coin.rectTransform().Place({0, 0.5f}, {84, 84}, {60, 0}, Vector2{0, 0.5f});
  coin.SetRaycastTarget(false);
  // Left empty here: the manager's ShowMoney writes the amount, and StartStep2 fills in the price
  // made further down.
  ui::Text& money = kit::CreateLabel("LevelMoney", bar.transform(), "", 64, palette::Gold, ui::TextAnchor::MiddleLeft,
                                     {200, 90}, true);
  money.rectTransform().Place({0, 0.5f}, {200, 90}, {160, 0}, Vector2{0, 0.5f});
  parts.levelMoneyLabel = &money;

  // The button knows neither price nor step. Its Buy(0) reaches the manager as an applied command,
  // and the manager decides whether a soldier comes.
  ui::Button& button = ui::CreateButton("Unit0", bar.transform(), "", UnitButtonSize, palette::Olive);
  button.GetComponent<ui::RectTransform>()->Place({0, 0.5f}, UnitButtonSize, {420, 0}, Vector2{0, 0.5f});
  (void)button.OnClick().AddListener([] { BattleCommands::Issue(BattleCommand::Buy(0)); });
  ui::Image& icon = ui::CreateImage("Icon", button.transform(), UnitArt(unit.Icon()), Color::white(), {108, 108});
  icon.rectTransform().Place({0.5f, 1}, {108, 108}, {0, -4}, Vector2{0.5f, 1});
  icon.SetPreserveAspect(true);
  icon.SetRaycastTarget(false);
  ui::Text& price = ui::CreateText("Price", button.transform(), "", 38, Color::white(), ui::TextAnchor::MiddleCenter,
                                   {84, 44});
  price.rectTransform().Place({0.5f, 0}, {84, 44}, {0, 6}, Vector2{0.5f, 0});
  price.SetBold(true);
  price.SetRaycastTarget(false);
  parts.spawnUnitButtonStep2 = &button;
  parts.spawnUnitIconStep2 = &icon;
  parts.spawnUnitButtonPriceLabelStep2 = &price;
  // Height 50 is where the manager's Bounce returns to (70, then 50), so the two have to change
  // together.
  parts.clickUnitButtonIndicatorStep2 =
      &CreatePointer("ClickUnitButtonIndicator", button.transform(), hud_art::MenuRetract, {0.5f, 1}, {0, 50});
}

// The trench's attack order, shown over the trench for its lesson.
void BuildTrenchCanvas(Transform& canvas, TutorialManager::Parts& parts, int trenchIndex) {
  // Anchored to the canvas's bottom left corner, because LayoutRoutine gives the position in
  // canvas units counted from that corner.
  ui::RectTransform& anchor = ui::CreateRect("TrenchCanvas", canvas, {10, 10});
  anchor.Place({0, 0}, {10, 10}, {0, 0}, Vector2{0.5f, 0});
  parts.trenchCanvas = &anchor;
  // A second rect inside the first: LayoutRoutine moves the outer one, while the lesson shows and
  // hides this one, so the place is set before the button is seen.
  GameObject& step4 = ui::CreateRect("TrenchCanvasStep4", anchor.transform(), {10, 10}).gameObject();
  step4.GetComponent<ui::RectTransform>()->Place({0.5f, 0}, {10, 10}, {0, 0});
  ui::Button& attack = ui::CreateButton("TrenchAttack", step4.transform(), "", {150, 150}, palette::Rust);
  attack.GetComponent<ui::RectTransform>()->Place({0.5f, 0}, {150, 150}, {0, 0}, Vector2{0.5f, 0});
  (void)attack.OnClick().AddListener([trenchIndex] {
    BattleCommands::Issue(BattleCommand::Trench(BattleCommand::Kind::TrenchForward, trenchIndex));
  });
  ui::Image& arrow = ui::CreateImage("Icon", attack.transform(), HudSprite(hud_art::Attack), Color::white(), {110, 110});
  arrow.SetPreserveAspect(true);
  arrow.SetRaycastTarget(false);
  parts.trenchCanvasStep4 = &step4;
  parts.trenchAttackIndicatorStep4 =
      &CreatePointer("TrenchAttackIndicator", attack.transform(), hud_art::MenuRetract, {0.5f, 1}, {0, 100});
}

// A thin upright trigger, 0.5 wide and reaching 20 units up and down, so a soldier crosses it
// whatever his y. Its place comes later: the manager's Awake moves it to the map's right edge. The
// mask lets in only the player's layer.
TriggerLayerFilter& BuildWinLine() {
  GameObject& line = CreateObject("PlayerWinLine");
  line.AddComponent<BoxCollider2D>(Vector2{0.5f, 40}, Vector2{}, true);
  auto& filter = line.AddComponent<TriggerLayerFilter>();
  filter.LayerMasks = LayerMask::Layer(GameManager::PlayerLayer);
  return filter;
}

}  // namespace

void BuildTutorialScene(const ContentCatalog& content) {
  StartBattleRandom(GameManager::TutorialSceneName);
  // The loop takes in all layers, so damage areas collide with nothing, their own layer included.
  for (int layer = 0; layer < Layers::Count; ++layer) Physics2D::IgnoreLayerCollision(GameManager::DamageAreaLayer, layer);
  GameObject& cameraObject = CreateObject("Main Camera");
  cameraObject.transform().SetPosition({0, terrain::CameraY, -10});
  cameraObject.AddComponent<Camera>();
  cameraObject.AddComponent<CameraController>();
  cameraObject.AddComponent<CameraShake>();
  BuildWeatherSystem();
  CreateObject("RangeManager").AddComponent<RangeManager>();

  TutorialManager::Parts parts;
  parts.tilemap = &BuildTerrainTilemap(SandboxLevelData::TERRAIN::Mud, SandboxLevelData::MAP_SIZE::Small);
  GameObject& trench = Instantiate(TrenchTemplateName, {TrenchX, 0, 0});
  parts.trench = trench.GetComponent<Trench>();
  parts.trench->SetInitialOwnership(Trench::Ownership::PLAYER);
  // Its one order is the lesson's own button; the full command panel would only distract.
  if (auto* panel = trench.GetComponentInChildren<TrenchUI>(true)) panel->gameObject().SetActive(false);
  parts.playerWinCollider = &BuildWinLine();

  // If the catalog has no such unit the scene still builds: the late soldiers and the whole bar
  // are left out and their pointers stay null, which the manager checks before use. LayoutRoutine
  // then falls back to its default bar height.
  const UnitData* unit = content.FindUnit(TutorialUnitId);
  parts.unit = unit;
  GameObject* step6[2] = {};
  if (unit) {
    for (int i = 0; i < 2; ++i) {
      // Made now and switched off, so that step 6 only has to activate them, with their side
      // already set.
      GameObject& soldier = Instantiate(unit->UnitPrefab(), {Step6SoldierSpots[i].x, Step6SoldierSpots[i].y, 0});
      if (auto* controller = soldier.GetComponent<UnitController>()) controller->IsPlayer = true;
      soldier.SetActive(false);
      step6[i] = &soldier;
    }
  }
  parts.soldier1Step6 = step6[0];
  parts.soldier2Step6 = step6[1];

  GameObject& canvasObject = ui::CreateCanvas("TutorialCanvas");
  Transform& canvas = canvasObject.transform();
  parts.unitBarCanvas = canvasObject.GetComponent<ui::RectTransform>();
  // 0 is the index of the scene's only trench; the attack button sends it with its order.
  BuildTrenchCanvas(canvas, parts, 0);
  if (unit) BuildUnitBar(canvas, parts, *unit);

  GameObject& managerObject = CreateObject("TutorialManager");
  auto& manager = managerObject.AddComponent<TutorialManager>();
  // The box lambdas run long after this function returns, so they take this pointer by value and
  // not a reference to a local.
  TutorialManager* m = &manager;
  // The boxes come after the manager because their buttons call it, and before SetParts because
  // their pointers go into the parts.
  parts.textboxStep1 = &CreateBox("TextboxStep1", canvas, "Welcome, officer", Step1Text, "Continue",
                                  [m] { m->OnClickStep1Complete(); }, {0, 120});
  parts.textboxStep3 = &CreateBox("TextboxStep3", canvas, "In the trench", Step3Text, "Continue",
                                  [m] { m->OnClickStep3Complete(); }, {0, 120});
  // No button and no dim: the drag has to reach the field, and DragCheck closes the box once it
  // sees one. It sits higher than the other boxes, at 300, to keep the middle of the field in
  // view.
  parts.textboxStep5 = &CreateBox("TextboxStep5", canvas, "Look around", Step5Text, nullptr, {}, {0, 300}, false);
  // Starts at x 160, from where SlideX takes it 240 units left to -80.
  parts.dragIndicatorStep5 = &CreatePointer("DragIndicator", canvas, hud_art::RetreatFromTrench, {0.5f, 0.5f}, {160, -60});
  parts.textboxWon = &CreateBox("TextboxWon", canvas, "Victory", WonText, "Main menu",
                                [m] { m->TutorialCompletedClick(); }, {0, 60});
  // The manager keeps a copy, so whatever is added to the parts after this wouldn't reach it.
  manager.SetParts(parts);
}

}  // namespace kw

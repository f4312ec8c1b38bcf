/*
 * Builds the battle's interface in code on a new canvas and hands its parts to a LevelManagerUI on
 * that canvas. BuildLevelManagerUI makes the component first, then each helper adds one group of
 * objects and stores the pointers that the component needs later. Nothing here depends on the
 * level being played: bar slots are made empty, and LevelManagerUI::SetupUI binds them to units
 * and support attacks. The order of creation matters twice, for what is drawn on top and for the
 * index each bar button stands for.
 */
#include <string>

#include "audio/button_on_click_sound_ui.h"
#include "battle/bar_cancel_effect.h"
#include "battle/bar_slot_face.h"
#include "battle/battle_hud_art.h"
#include "battle/battle_speed_button_ui.h"
#include "battle/level_ad_ui.h"
#include "battle/level_button_support_attack_ui.h"
#include "battle/level_button_unit_ui.h"
#include "battle/level_manager_ui.h"
#include "battle/level_manager_ui_parts.h"
#include "battle/level_textbox_ui.h"
#include "battle/lose_popup_ui.h"
#include "battle/pause_popup_ui.h"
#include "battle/win_popup_ui.h"
#include "platform/core/engine.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/ui_factory.h"
#include "ui/palette.h"
#include "util/toast_ui.h"

namespace kw {

namespace {

using namespace level_ui;

const Color BarColor(0.10f, 0.10f, 0.09f, 0.88f);
const Color UnitButtonColor = palette::Olive;
const Color SupportButtonColor = palette::Steel;
const Color Gold = palette::Gold;

// A bar slot: the icon on top, the price with a coin below, a padlock for an empty slot.
struct Slot {
  // The references point at objects already in the scene, so a Slot can be returned by value and
  // dropped once its parts are stored.
  ui::Button& button;
  ui::Image& icon;
  ui::Text& price;
  GameObject& locked;
};

// Makes the look shared by unit and support slots; the caller adds the behaviour. The images laid
// over the button take no raycasts, so a press on the icon, coin or padlock still reaches the
// button.
Slot BuildSlot(const std::string& name, Transform& row, Color color) {
  ui::Button& button = ui::CreateButton(name, row, "", UnitButtonSize, color);
  ui::Image& icon = ui::CreateImage("Icon", button.transform(), {}, Color::white(), {108, 108});
  icon.rectTransform().Place({0.5f, 1}, {108, 108}, {0, -4}, Vector2{0.5f, 1});
  icon.SetPreserveAspect(true);
  icon.SetRaycastTarget(false);
  // The amount centred right of its coin; the coin is the amount's child, so they hide as one.
  ui::Text& label = ui::CreateText("Price", button.transform(), "", 38, Color::white(), ui::TextAnchor::MiddleCenter,
                                   {84, 44});
  // The amount spans x 48 to 132 from the button's left edge. The coin's right edge sits on the
  // amount's left edge, so the 42 wide coin spans 6 to 48.
  label.rectTransform().Place({0, 0}, {84, 44}, {48, 6}, Vector2{0, 0});
  label.SetBold(true);
  label.SetShadow(Color(0, 0, 0, 0.7f), {0, -2});
  ui::Image& coin = ui::CreateImage("Coin", label.transform(), HudSprite(hud_art::Money), Color::white(), {42, 42});
  coin.rectTransform().Place({0, 0.5f}, {42, 42}, {0, 0}, Vector2{1, 0.5f});
  coin.SetRaycastTarget(false);
  ui::Image& lock = ui::CreateImage("Locked", button.transform(), HudSprite(hud_art::Locked), Color::white(), {84, 84});
  lock.SetRaycastTarget(false);
  // Hidden at first; whoever binds the slot decides whether it shows as locked.
  lock.gameObject().SetActive(false);
  return {button, icon, label, lock.gameObject()};
}

// Makes a row sized for `count` buttons and their gaps, with centreX measured from the middle of
// the bar. The layout group places the children, which is why BuildSlot gives its button no
// position.
ui::RectTransform& BuildRow(const std::string& name, Transform& bar, int count, float centreX) {
  const float width = ui::LayoutGroup::ContainerLength(count, UnitButtonSize.x, UnitButtonSpacing, 0, 0);
  ui::RectTransform& row = ui::CreateRect(name, bar, {width, UnitButtonSize.y});
  row.Place({0.5f, 0.5f}, {width, UnitButtonSize.y}, {centreX, 0});
  auto& layout = row.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
  layout.SetSpacing(UnitButtonSpacing);
  layout.SetChildAlignment(ui::TextAnchor::MiddleCenter);
  return row;
}

void BuildUnitBar(Transform& canvas, LevelManagerUI& levelUI) {
  // Along the whole bottom edge, whatever the aspect.
  ui::Image& bar = ui::CreateImage("UnitBar", canvas, {}, BarColor, {1920, UnitBarHeight});
  ui::RectTransform& barRect = bar.rectTransform();
  // With the anchors on both bottom corners, the width is the parent's plus the size delta. A
  // delta of 0 therefore fills the canvas, and the 1920 given at creation no longer counts.
  barRect.SetAnchors({0, 0}, {1, 0});
  barRect.SetPivot({0.5f, 0});
  barRect.SetSizeDelta({0, UnitBarHeight});
  barRect.SetAnchoredPosition({0, 0});
  levelUI.UnitBar = &barRect;
  ui::Image& lip = ui::CreateImage("Lip", bar.transform(), {}, palette::Khaki.WithAlpha(0.45f), {1920, 4});
  lip.rectTransform().SetAnchors({0, 1}, {1, 1});
  // The pivot on the top edge makes the 4 high strip hang inside the bar, so it adds nothing to
  // the bar's height.
  lip.rectTransform().SetPivot({0.5f, 1});
  lip.rectTransform().SetSizeDelta({0, 4});
  lip.rectTransform().SetAnchoredPosition({0, 0});
  lip.SetRaycastTarget(false);

  // Units on the left, the support attacks after a gap, the whole centred.
  const float unitsWidth = ui::LayoutGroup::ContainerLength(LevelManagerUI::UnitButtonCount, UnitButtonSize.x, UnitButtonSpacing, 0, 0);
  const float supportWidth =
      ui::LayoutGroup::ContainerLength(SupportAttackButtonCount, UnitButtonSize.x, UnitButtonSpacing, 0, 0);
  // For example, widths of 1000 and 300 with a gap of 50 total 1350. The units are centred at -675
  // + 500 = -175 and end at 325; the supports are centred at 675 - 150 = 525 and begin at 375,
  // which leaves the gap of 50.
  const float total = unitsWidth + SupportAttackGap + supportWidth;
  ui::RectTransform& units = BuildRow("UnitButtons", bar.transform(), LevelManagerUI::UnitButtonCount, -total / 2 + unitsWidth / 2);
  ui::RectTransform& supports =
      BuildRow("SupportAttackButtons", bar.transform(), SupportAttackButtonCount, total / 2 - supportWidth / 2);

  // The click handlers outlive this function, so they copy this pointer and the loop's index. The
  // component sits on the canvas above the buttons.
  LevelManagerUI* handler = &levelUI;
  for (int i = 0; i < LevelManagerUI::UnitButtonCount; ++i) {
    Slot slot = BuildSlot("Unit" + std::to_string(i), units.transform(), UnitButtonColor);
    auto& button = slot.button.gameObject().AddComponent<LevelButtonUnitUI>();
    button.UnitButton = &slot.button;
    button.Icon = &slot.icon;
    button.PriceLabel = &slot.price;
    button.LockedIcon = &slot.locked;
    slot.button.gameObject().AddComponent<ButtonOnClickSoundUI>().SetSound(AudioManager::SoundUI::Sound::SpawnUnitClick);
    (void)slot.button.OnClick().AddListener([handler, i] { handler->OnClickSpawnUnit(i); });
    // The position in this list must equal the index the click handler sends: SetupUI shows unit i
    // on button i, and SpawnUnit buys unit i.
    levelUI.UnitButtons.push_back(&button);
  }
  for (int i = 0; i < SupportAttackButtonCount; ++i) {
    Slot slot = BuildSlot("SupportAttack" + std::to_string(i), supports.transform(), SupportButtonColor);
    // A support slot starts locked and not interactable, and gets no click listener in this loop.
    // SetupUI later looks for a LevelButtonSupportAttackUI on the slot and gives it an attack, or
    // null when the level has fewer attacks than slots.
    slot.button.SetInteractable(false);
    BarSlotFace{&slot.icon, &slot.price, &slot.locked}.ShowLocked();
    AttachSupportAttackButton(slot.button.gameObject());
    levelUI.SupportAttackButtons.push_back(&slot.button.gameObject());
  }

  // Created after both rows so that it is drawn over them, and stretched to cover the whole bar.
  // It takes no raycasts, so it does not block the buttons beneath it while it shows.
  ui::Image& cancel = ui::CreateImage("UnitBarCancelEffect", bar.transform(), {}, Color(0.85f, 0.1f, 0.08f, 80.0f / 255));
  cancel.rectTransform().Stretch();
  cancel.SetRaycastTarget(false);
  cancel.gameObject().AddComponent<BarCancelEffect>().Background = &cancel;
  cancel.gameObject().SetActive(false);
  levelUI.UnitBarCancelEffect = &cancel.gameObject();
}

void BuildMoney(Transform& canvas, LevelManagerUI& levelUI) {
  // Used for the plate and again for the pop-up point below, so the two stay aligned when the size
  // changes.
  constexpr Vector2 plateSize{330, 100};
  ui::Image& plate = ui::CreatePanel("Money", canvas, Color(0.08f, 0.08f, 0.07f, 0.72f), plateSize);
  plate.rectTransform().Place({0, 1}, plateSize, {24, -20}, Vector2{0, 1});
  plate.SetRaycastTarget(false);
  ui::Image& coin = ui::CreateImage("Coin", plate.transform(), HudSprite(hud_art::Money), Color::white(), {76, 76});
  coin.rectTransform().Place({0, 0.5f}, {76, 76}, {14, 0}, Vector2{0, 0.5f});
  coin.SetRaycastTarget(false);
  // The "0" stands only until SetupUI writes the level's starting money.
  ui::Text& money = ui::CreateText("Amount", plate.transform(), "0", 60, Gold, ui::TextAnchor::MiddleLeft, {220, 90});
  // The coin ends at 14 + 76 = 90, so the amount starts at 100 and ends at 320, inside the 330
  // wide plate.
  money.rectTransform().Place({0, 0.5f}, {220, 90}, {100, 0}, Vector2{0, 0.5f});
  money.SetBold(true);
  money.SetShadow(Color(0, 0, 0, 0.7f), {3, -3});
  levelUI.LevelMoneyLabel = &money;
  // Changes rise from just right of the plate.
  ui::RectTransform& spawn = ui::CreateRect("MoneyEffectTextSpawnPoint", canvas, {10, 10});
  // Gives x = 24 + 330 + 16 = 370, 16 past the plate's right edge, and y = -20 - 50 = -70, the
  // plate's mid-height.
  spawn.Place({0, 1}, {10, 10}, {24 + plateSize.x + 16, -20 - plateSize.y / 2});
  levelUI.MoneyEffectTextSpawnPoint = &spawn;
}

// Pinned to the top right corner by anchor and pivot, so it keeps its margin at any screen width.
void BuildPauseButton(Transform& canvas, LevelManagerUI& levelUI) {
  constexpr Vector2 size{112, 112};
  ui::Button& pause = ui::CreateButton("Pause", canvas, "", size, palette::BarWell);
  pause.GetComponent<ui::RectTransform>()->Place({1, 1}, size, {-24, -20}, Vector2{1, 1});
  ui::Image& icon = ui::CreateImage("Icon", pause.transform(), HudSprite(hud_art::Pause), Color::white(), {84, 84});
  icon.SetRaycastTarget(false);
  pause.gameObject().AddComponent<ButtonOnClickSoundUI>();
  LevelManagerUI* handler = &levelUI;
  (void)pause.OnClick().AddListener([handler] { handler->OnClickPause(); });
}

// Left of pause, its size, showing the speed in figures that read at 640x360.
void BuildSpeedButton(Transform& canvas) {
  // Has to match the size in BuildPauseButton, because the offset below uses it as the width of
  // the pause button.
  constexpr Vector2 size{112, 112};
  ui::Button& speed = ui::CreateButton("Speed", canvas, "", size, palette::BarWell);
  // The right edge lies at -24 - 112 - 16 = -152. Pause begins at -136, which leaves a gap of 16.
  speed.GetComponent<ui::RectTransform>()->Place({1, 1}, size, {-24 - size.x - 16, -20}, Vector2{1, 1});
  ui::Text& label = ui::CreateText("Label", speed.transform(), "1\u00D7", 64, Gold, ui::TextAnchor::MiddleCenter, size);
  label.SetBold(true);
  label.SetShadow(Color(0, 0, 0, 0.7f), {3, -3});
  auto& button = speed.gameObject().AddComponent<BattleSpeedButtonUI>();
  button.Label = &label;
  speed.gameObject().AddComponent<ButtonOnClickSoundUI>();
  // The handler is the component on this same button, so the speed control needs nothing from
  // LevelManagerUI.
  BattleSpeedButtonUI* handler = &button;
  (void)speed.OnClick().AddListener([handler] { handler->OnClickCycleSpeed(); });
}

void BuildToasts(Transform& canvas, LevelManagerUI& levelUI) {
  // Just above the bar, drifting up a little.
  constexpr float bottom = UnitBarHeight + 120;
  // Both toasts are given the same size and height above the bar, so they appear in the same
  // place.
  levelUI.MaxUnitCapacityToast =
      &CreateToast("MaxUnitCapacityToast", canvas, "Too many soldiers on the field", {900, 100}, bottom, 50);
  levelUI.SupportAttackDragHintToast =
      &CreateToast("SupportAttackDragHintToast", canvas, "Drag the attack onto the battlefield", {900, 100}, bottom, 50);
}

}  // namespace

// The component is added before the helpers run because they fill its fields. SetupUI must wait
// until this has returned, as it walks the button lists made here.
LevelManagerUI& BuildLevelManagerUI() {
  GameObject& canvasObject = ui::CreateCanvas("LevelCanvas");
  Transform& canvas = canvasObject.transform();
  auto& levelUI = canvasObject.AddComponent<LevelManagerUI>();
  levelUI.UnitBarCanvas = canvasObject.GetComponent<ui::RectTransform>();

  // Back to front: what opens later lies over what is always there.
  BuildUnitBar(canvas, levelUI);
  BuildMoney(canvas, levelUI);
  BuildPauseButton(canvas, levelUI);
  BuildSpeedButton(canvas);
  BuildToasts(canvas, levelUI);
  levelUI.LevelAdCanvas = &BuildLevelAdUI(canvas).gameObject();
  // The pause, victory and defeat objects must be inactive when the battle starts: AcceptsOrders
  // refuses orders while one of them is active.
  levelUI.PauseMenu = &BuildPausePopupUI(canvas).gameObject();
  levelUI.WinPopup = &BuildWinPopupUI(canvas).gameObject();
  levelUI.DefeatMenu = &BuildDefeatPopupUI(canvas).gameObject();
  // Kept as the component, not its object, because LevelManagerUI calls SetupUI and Close on it.
  // Created last, it lies over everything else on the canvas.
  levelUI.LevelTextbox = &BuildLevelTextboxUI(canvas);
  return levelUI;
}

}  // namespace kw

// The trench panel's look: a row of order buttons along the bottom and the attack menu's entries
// in a row above it. Each order has a place of its own, the menu toggle and attack either side of
// the trench's middle: the buttons show and hide as the battle goes, and one that moved each time
// its neighbour came or went would take taps meant for another. The menu's entries are placed
// by the panel when the menu opens (TrenchUI), side by side about the middle. The canvas has 100 units to a world unit, so a 100-unit button is as tall
// as a soldier: 72 pixels at 720p.
#include <string>

#include "audio/button_on_click_sound_ui.h"
#include "battle/battle_hud_art.h"
#include "battle/trench_ui.h"
#include "platform/core/engine.h"
#include "platform/ui/ui_factory.h"
#include "ui/palette.h"

namespace kw {

namespace {

constexpr float CanvasScale = 0.01f;
constexpr Vector2 ButtonSize{100, 100};
constexpr Vector2 EntrySize{104, 128};
constexpr float Spacing = 12;
constexpr float Width = 760;
const Color AttackColor = palette::Olive;
const Color RetreatColor = palette::Rust;
const Color LockColor = palette::Steel;
const Color EntryColor = palette::ParchmentDeep;

struct OrderButton {
  ui::Button& button;
  ui::Image& icon;
};

// Order places left to right, as the field runs: back on the left, forward on the right.
enum Slot { RetreatSlot, LockSlot, MenuSlot, AttackSlot, RecallSlot };

OrderButton Order(const std::string& name, Transform& row, Slot slot, Color color, std::string_view icon,
                  AudioManager::SoundUI::Sound sound) {
  ui::Button& button = ui::CreateButton(name, row, "", ButtonSize, color);
  const float x = (static_cast<float>(slot) - 2.5f) * (ButtonSize.x + Spacing);
  button.GetComponent<ui::RectTransform>()->Place({0.5f, 0.5f}, ButtonSize, {x, 0}, Vector2{0.5f, 0.5f});
  ui::Image& image = ui::CreateImage("Icon", button.transform(), HudSprite(icon), Color::white(), {78, 78});
  image.SetRaycastTarget(false);
  if (sound != AudioManager::SoundUI::Sound::StandardClick)
    button.gameObject().AddComponent<ButtonOnClickSoundUI>().SetSound(sound);
  return {button, image};
}

}  // namespace

TrenchUI& BuildTrenchUI(Transform& trench, int entryCount) {
  using Sound = AudioManager::SoundUI::Sound;
  GameObject& canvasObject = ui::CreateCanvas("TrenchCanvas", ui::RenderMode::WorldSpace);
  canvasObject.transform().SetParent(&trench, false);
  canvasObject.transform().SetLocalScale({CanvasScale, CanvasScale, 1});
  auto& rect = *canvasObject.GetComponent<ui::RectTransform>();
  rect.SetPivot({0.5f, 0});
  rect.SetSizeDelta({Width, ButtonSize.y + Spacing + EntrySize.y});
  // Until the level manager lifts it onto the unit bar, near the bottom of the field.
  canvasObject.transform().SetLocalPosition({0, -3.2f, 0});
  auto& panel = canvasObject.AddComponent<TrenchUI>();
  panel.CanvasRectTransform = &rect;
  TrenchUI* handler = &panel;

  ui::RectTransform& orders = ui::CreateRect("Orders", canvasObject.transform(), {Width, ButtonSize.y});
  orders.Place({0.5f, 0}, {Width, ButtonSize.y}, {0, 0}, Vector2{0.5f, 0});
  OrderButton retreat = Order("RetreatFromTrench", orders.transform(), RetreatSlot, RetreatColor,
                              hud_art::RetreatFromTrench, Sound::TrenchRetreatClick);
  (void)retreat.button.OnClick().AddListener([handler] { handler->OnClickRetreatFromTrench(); });
  panel.RetreatFromTrenchButton = &retreat.button;

  // The lock sounds from its handler.
  OrderButton lock =
      Order("ToggleLock", orders.transform(), LockSlot, LockColor, hud_art::Unlocked, Sound::StandardClick);
  (void)lock.button.OnClick().AddListener([handler] { handler->OnClickToggleLockButton(); });
  panel.ToggleLockButton = &lock.button;
  panel.LockIconImage = &lock.icon;
  panel.LockedSprite = HudSprite(hud_art::Locked);
  panel.UnlockedSprite = HudSprite(hud_art::Unlocked);

  OrderButton menu = Order("ToggleAttackMenu", orders.transform(), MenuSlot, AttackColor, hud_art::MenuExpand,
                           Sound::TrenchToggleAttackMenuClick);
  (void)menu.button.OnClick().AddListener([handler] { handler->OnClickToggleAttackMenu(); });
  panel.ToggleAttackMenuButton = &menu.button;
  panel.AttackMenuIconImage = &menu.icon;
  panel.ExpandedSprite = HudSprite(hud_art::MenuExpand);
  panel.RetractedSprite = HudSprite(hud_art::MenuRetract);

  OrderButton attack =
      Order("Attack", orders.transform(), AttackSlot, AttackColor, hud_art::Attack, Sound::TrenchAttackClick);
  (void)attack.button.OnClick().AddListener([handler] { handler->OnClickAttack(); });
  panel.AttackButton = &attack.button;

  OrderButton recall = Order("RetreatFromBattlefield", orders.transform(), RecallSlot, RetreatColor,
                             hud_art::RetreatFromBattlefield, Sound::TrenchRetreatClick);
  (void)recall.button.OnClick().AddListener([handler] { handler->OnClickRetreatFromBattlefield(); });
  panel.RetreatFromBattlefieldButton = &recall.button;

  ui::RectTransform& entries = ui::CreateRect("TrenchAttackMenu", canvasObject.transform(), {Width, EntrySize.y});
  entries.Place({0.5f, 0}, {Width, EntrySize.y}, {0, ButtonSize.y + Spacing}, Vector2{0.5f, 0});
  panel.TrenchAttackMenu = &entries.gameObject();
  panel.AttackMenuEntryPitch = EntrySize.x + Spacing;
  for (int i = 0; i < entryCount; ++i) {
    ui::Button& entry = ui::CreateButton("Entry" + std::to_string(i), entries.transform(), "", EntrySize, EntryColor);
    entry.GetComponent<ui::RectTransform>()->Place({0.5f, 0.5f}, EntrySize, {}, Vector2{0.5f, 0.5f});
    entry.gameObject().AddComponent<ButtonOnClickSoundUI>().SetSound(Sound::TrenchAttackUnitClick);
    ui::Image& icon = ui::CreateImage("Icon", entry.transform(), {}, Color::white(), {88, 88});
    icon.rectTransform().Place({0.5f, 1}, {88, 88}, {0, -2}, Vector2{0.5f, 1});
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    ui::Text& amount = ui::CreateText("Amount", entry.transform(), "0", 34, palette::Ink, ui::TextAnchor::MiddleCenter,
                                      {EntrySize.x, 40});
    amount.rectTransform().Place({0.5f, 0}, {EntrySize.x, 40}, {0, 2}, Vector2{0.5f, 0});
    amount.SetBold(true);
    auto& button = entry.gameObject().AddComponent<TrenchAttackButtonUI>();
    button.Icon = &icon;
    button.AmountLabel = &amount;
    (void)entry.OnClick().AddListener([handler, i] { handler->OnClickAttack(i); });
    panel.TrenchAttackMenuButtons.push_back(&button);
  }
  return panel;
}

}  // namespace kw

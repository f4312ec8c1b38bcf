/*
 * Fills the upgrade menu from the selected unit and turns clicks into purchases. Open records the
 * unit and the menu it came from, then navigates; enabling paints everything through SetUnitUI,
 * while a change of money repaints the buttons alone. Track picks a statistic's data in the unit
 * and Stat the matching widgets, so the two must agree on what an index means.
 */
#include "menus/upgrade_menu_ui.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "content/unit_data.h"
#include "core/game_manager.h"
#include "menus/army_menu_ui.h"
#include "menus/unit_menu_art.h"
#include "menus/upgrades_available_menu_ui.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/icons.h"

namespace kw {

std::string UpgradeMenuUI::FormatNumber(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", value);
  // A step that rounds to negative zero, as nearbyint(-0.3) does in AmountText, would otherwise
  // show a minus sign.
  if (std::strcmp(text, "-0") == 0) return "0";
  return text;
}

std::string UpgradeMenuUI::AmountText(const std::vector<float>& values, int index, bool showNextStep) {
  const float v = values[index];
  // Also guards the read of values[index + 1] below, since the top level has no next value.
  if (!showNextStep || index >= UnitData::MaxUpgradeLevelIndex) return FormatNumber(v);
  // Halves go to the even neighbour: a step of 2.5 shows as +2, 3.5 as +4.
  const double step = std::nearbyint(static_cast<double>(values[index + 1]) - v);
  return FormatNumber(v) + " <color=#1A8900>+" + FormatNumber(step);
}

void UpgradeMenuUI::SetView(View view) { _view = std::move(view); }

void UpgradeMenuUI::Open(UnitData& unit) {
  MainMenuManagerUI* navigator = MainMenuManagerUI::Instance;
  if (!navigator) return;
  // Both fields are stored before navigating: SetUnitUI, run from OnEnable, reads SelectedUnit,
  // and the open menu is still the one to come back to.
  SelectedUnit = &unit;
  FormerMenu = navigator->CurrentOpenMenu();
  navigator->OnClickNavigate(gameObject());
}

void UpgradeMenuUI::OnEnable() {
  if (GameManager* game = GameManager::Instance)
    _onMoneyChanged = game->OnMoneyChanged.Subscribe([this] { SetAllUpgradeButtons(); });
  SetUnitUI();
}

// Changes of money while the menu is off are not missed: OnEnable subscribes again and repaints
// everything.
void UpgradeMenuUI::OnDisable() { _onMoneyChanged.Disconnect(); }

UpgradeMenuUI::UpgradeableStat& UpgradeMenuUI::Stat(int index) {
  return index == 0 ? _view.damage : index == 1 ? _view.health : _view.accuracy;
}

namespace {
UnitData::UpgradeDB& Track(UnitData& unit, int index) {
  return index == 0 ? unit.DamageDB() : index == 1 ? unit.HealthDB() : unit.AccuracyDB();
}

// A multiplier of 1.2f gives slightly more than 20 in float arithmetic, which the seven digits of
// FormatNumber trim to 20%.
std::string Percent(float multiplier) { return UpgradeMenuUI::FormatNumber((multiplier - 1.0f) * 100.0f) + "%"; }
}  // namespace

void UpgradeMenuUI::SetUnitUI() {
  UnitData* unit = SelectedUnit;
  if (!unit) return;
  if (ui::Image* portrait = _view.unitPortrait.Get()) {
    portrait->SetSprite(UnitMenuPicture(*unit));
    portrait->SetMaterial(unit->Unlocked ? Material::Default() : Material::Grayscale());
  }
  if (ui::Text* t = _view.unitLevelPriceLabel.Get()) t->SetText(std::to_string(unit->LevelPrice()));
  if (ui::Text* t = _view.unitDescriptionLabel.Get()) t->SetText(unit->Description());
  if (ui::Text* t = _view.unitNameLabel.Get()) t->SetText(unit->Name());
  if (ui::RectTransform* rt = _view.unitNameRT.Get()) rt->SetAnchoredPositionY(unit->Unlocked ? -22.0f : -12.0f);
  if (ui::Text* t = _view.unlocksAtLevelLabel.Get())
    t->SetText(unit->Unlocked ? "" : "Complete level " + std::to_string(unit->CompleteLevelToUnlock()) + " to unlock");
  for (int i = 0; i < 3; ++i) {
    SetUpgradeBar(i);
    SetUpgradeButton(i);
  }
  if (ui::Text* t = _view.speedStatLabel.Get()) t->SetText(ToString(unit->SpeedDescription()));
  if (ui::Text* t = _view.firingRateStatLabel.Get()) t->SetText(ToString(unit->FiringRateDescription()));
  if (ui::Text* t = _view.rangeStatLabel.Get()) t->SetText(FormatNumber(unit->RangeDistance() * 10.0f));
  const auto* soldier = dynamic_cast<const SoldierData*>(unit);
  // Switched both ways, because the same menu may show a soldier and then another kind of unit.
  if (GameObject* box = _view.trenchBonusContainer.Get()) box->SetActive(soldier != nullptr);
  if (soldier) {
    if (ui::Text* t = _view.healthTrenchBonusLabel.Get()) t->SetText("Health +" + Percent(soldier->HealthInTrenchMultiplier()));
    if (ui::Text* t = _view.accuracyTrenchBonusLabel.Get())
      t->SetText("Accuracy +" + Percent(soldier->AccuracyInTrenchMultiplier()));
    if (ui::Text* t = _view.rangeTrenchBonusLabel.Get())
      t->SetText("Range +" + Percent(soldier->RangeDistanceInTrenchMultiplier()));
  }
}

// SelectedUnit is dereferenced untested here and in SetUpgradeButton, so the callers check it
// first.
void UpgradeMenuUI::SetUpgradeBar(int index) {
  UnitData& unit = *SelectedUnit;
  const UnitData::UpgradeDB& db = Track(unit, index);
  UpgradeableStat& stat = Stat(index);
  if (ui::Image* bar = stat.UpgradeBar.Get()) bar->SetSprite(IconSprite(icons::UpgradeBar(db.CurrentUpgradeIndex)));
  if (ui::Text* amount = stat.AmountLabel.Get())
    amount->SetText(AmountText(db.Values(), db.CurrentUpgradeIndex, unit.Unlocked));
}

void UpgradeMenuUI::SetUpgradeButton(int index) {
  UnitData& unit = *SelectedUnit;
  const UnitData::UpgradeDB& db = Track(unit, index);
  UpgradeableStat& stat = Stat(index);
  ui::Button* button = stat.Button.Get();
  if (!button) return;
  ui::Image* face = button->GetComponent<ui::Image>();
  auto show = [](const Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.Get()) g->SetActive(on);
  };
  auto price = [&stat](const std::string& text) {
    if (ui::Text* t = stat.PriceLabel.Get()) t->SetText(text);
  };
  // Locked is tested before the top level, so a locked unit never shows MAX. Each outcome sets
  // colour, price and icons anew, because the widgets keep what was painted last.
  if (!unit.Unlocked) {
    button->SetInteractable(false);
    if (face) face->SetColor(LockedUpgradeColor);
    price("");
    show(stat.SpecialCurrencyIcon, false);
    show(stat.LockedIcon, true);
    return;
  }
  show(stat.LockedIcon, false);
  if (db.CurrentUpgradeIndex >= UnitData::MaxUpgradeLevelIndex) {
    button->SetInteractable(false);
    if (face) face->SetColor(MaxUpgradeColor);
    price("MAX");
    show(stat.SpecialCurrencyIcon, false);
    return;
  }
  show(stat.SpecialCurrencyIcon, true);
  // Indexed by the level held now: entry 0 pays for the step from level 0 to level 1. The return
  // above keeps the top level from getting here.
  const int p = db.Prices()[db.CurrentUpgradeIndex];
  const bool affordable = GameManager::Instance && GameManager::Instance->SpecialCurrencyAmount() >= p;
  button->SetInteractable(affordable);
  if (face) face->SetColor(affordable ? CanUpgradeColor : CannotUpgradeColor);
  price(std::to_string(p));
}

void UpgradeMenuUI::SetAllUpgradeButtons() {
  if (!SelectedUnit) return;
  for (int i = 0; i < 3; ++i) SetUpgradeButton(i);
}

void UpgradeMenuUI::OnClickUpgrade(int index) {
  GameManager* game = GameManager::Instance;
  if (!SelectedUnit || !game) return;
  // The button is only pressable when the step is affordable; a call from elsewhere is refused.
  if (!game->BuyUnitUpgrade(*SelectedUnit, Track(*SelectedUnit, index))) return;
  // Only the bar and amount are repainted here; the buttons follow through the OnMoneyChanged
  // subscription.
  SetUpgradeBar(index);
}

void UpgradeMenuUI::OnClickBackButton() {
  MainMenuManagerUI* navigator = MainMenuManagerUI::Instance;
  if (!navigator) return;
  ::kw::UpgradesAvailableMenuUI* upgrades = navigator->UpgradesAvailableMenu();
  // Only a return to this one menu is matched by address; any other former menu, or none, leads to
  // the army menu.
  if (upgrades && FormerMenu.Get() == &upgrades->gameObject()) {
    navigator->OnClickNavigate(upgrades->gameObject());
    return;
  }
  if (::kw::ArmyMenuUI* army = navigator->ArmyMenuUI()) {
    // Set before navigating, so the army menu already has it when it opens.
    army->AutoFocusSelectedCampaign = false;
    navigator->OnClickNavigate(army->gameObject());
  }
}

}  // namespace kw

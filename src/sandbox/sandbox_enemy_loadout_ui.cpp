/*
 * Carries the enemy's units and amounts between wave 0 of the sandbox record and the pop-up's
 * widgets. SetAmountFields must come first, then SetupUI reads the record into the widgets, clicks
 * change the chosen list, and PopulateSandboxLevelData writes the result back.
 */
#include "sandbox/sandbox_enemy_loadout_ui.h"

#include <charconv>

#include "core/game_manager.h"
#include "platform/ui/input_field.h"
#include "sandbox/sandbox_loadout_parts_ui.h"
#include "ui/palette.h"

namespace kw {

namespace {

// The field's whole number; an empty or unreadable field reads as 1, as leaving it sets it.
int AmountOf(const ui::InputField& field) {
  const std::string& text = field.GetText();
  int value = 0;
  // The whole text must be a number of at least 1: "12" gives 12, while "12a", "0", an empty field
  // and a value too large for int all give 1.
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < 1) return 1;
  return value;
}

}  // namespace

void SandboxEnemyLoadoutUI::SetAmountFields(const std::array<ui::InputField*, Slots>& fields) {
  for (int i = 0; i < Slots; ++i) _unitAmountInputFields[i] = fields[i];
}

void SandboxEnemyLoadoutUI::SetupUI() {
  GameManager* game = GameManager::Instance;
  if (!game) return;
  SetupUnitCountries();
  const auto& slots = game->SandboxLevelData().Waves[0].Units;
  for (int i = 0; i < Slots; ++i) {
    ui::InputField* field = _unitAmountInputFields[i].Get();
    UnitData* unit = slots[i].Unit;
    SandboxSelectUnitButtonUI* button = unit ? ButtonOf(unit) : nullptr;
    // A recorded unit is chosen through the same path as a player's click, so the list, the count
    // and the field's state agree.
    if (button) OnClickSelectUnit(*button, *unit);
    else if (field) DisableInputField(*field);
    if (field) field->SetText(std::to_string(slots[i].AmountToSpawn));
  }
}

void SandboxEnemyLoadoutUI::OnClickSelectUnit(SandboxSelectUnitButtonUI& button, UnitData& unit) {
  if (!AddChosenUnit(button, unit)) return;
  // The new unit sits last, so its field is at size - 1: the third unit opens field 2.
  // AddChosenUnit has to refuse a sixth, as there are only five fields.
  const int k = static_cast<int>(ChosenUnits().size());
  if (ui::InputField* field = _unitAmountInputFields[k - 1].Get()) EnableInputField(*field);
  ++_selectedUnits;
}

void SandboxEnemyLoadoutUI::OnClickDeselectUnit(SandboxSelectedUnitContainerUI& entry, UnitData& unit) {
  const int k = RemoveChosenUnit(entry, unit);
  if (k >= 1)
    if (ui::InputField* field = _unitAmountInputFields[k - 1].Get()) DisableInputField(*field);
  --_selectedUnits;
}

void SandboxEnemyLoadoutUI::EnableInputField(ui::InputField& field) {
  field.SetInteractable(true);
  field.SetTextColor(Color::white());
}

void SandboxEnemyLoadoutUI::DisableInputField(ui::InputField& field) {
  field.SetInteractable(false);
  field.SetTextColor(palette::Muted);
}

void SandboxEnemyLoadoutUI::PopulateSandboxLevelData() {
  if (!GameManager::Instance) return;
  auto& slots = GameManager::Instance->SandboxLevelData().Waves[0].Units;
  const std::vector<UnitData*> chosen = ChosenUnits();
  for (int i = 0; i < Slots; ++i) {
    // With two units chosen, slots 0 and 1 get them and slots 2 to 4 get null, yet all five still
    // store their field's number.
    slots[i].Unit = i < static_cast<int>(chosen.size()) ? chosen[i] : nullptr;
    if (ui::InputField* field = _unitAmountInputFields[i].Get()) slots[i].AmountToSpawn = AmountOf(*field);
  }
}

}  // namespace kw

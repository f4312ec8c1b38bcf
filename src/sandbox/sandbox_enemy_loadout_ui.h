#pragma once
// The enemy's loadout: up to five unit types, filling wave 0's slots from the front in the
// order chosen, and for each of the five slots the number every wave sends. A slot's amount
// field takes input only while the slot has a unit; its number stays when it has none.
#include <array>

#include "sandbox/sandbox_unit_loadout_ui.h"

namespace kw {

namespace ui {
class InputField;
}

class SandboxEnemyLoadoutUI final : public SandboxUnitLoadoutUI {
 public:
  static constexpr int Slots = 5;

  void SetAmountFields(const std::array<ui::InputField*, Slots>& fields);

  void SetupUI();
  void PopulateSandboxLevelData();

  void OnClickSelectUnit(SandboxSelectUnitButtonUI& button, UnitData& unit) override;
  void OnClickDeselectUnit(SandboxSelectedUnitContainerUI& entry, UnitData& unit) override;
  void EnableInputField(ui::InputField& field);
  void DisableInputField(ui::InputField& field);

  ui::InputField* AmountField(int i) const { return _unitAmountInputFields[i].Get(); }

 private:
  std::array<Ref<ui::InputField>, Slots> _unitAmountInputFields;
};

}  // namespace kw

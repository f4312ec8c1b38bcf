#pragma once
// The player's loadout: up to five unit types to deploy and up to two support attacks, in the
// order chosen. Built once when the editor opens, showing the working record; its choices reach
// the record only through PopulateSandboxLevelData.
#include <map>
#include <vector>

#include "sandbox/sandbox_unit_loadout_ui.h"

namespace kw {

class SandboxSelectSupportAttackButtonUI;
class SandboxSelectedSupportAttackContainerUI;
class SupportAttackData;

class SandboxPlayerLoadoutUI final : public SandboxUnitLoadoutUI {
 public:
  static constexpr int MaxSupportAttacks = 2;

  struct AttackView {
    ui::RectTransform* selectedSupportAttacksLayout = nullptr;
    ui::RectTransform* supportAttacksLayout = nullptr;  // a grid, two a row
    float buttonWidth = 0;
  };
  void SetAttackView(const AttackView& view);

  void SetupUI();
  void PopulateSandboxLevelData();

  void OnClickSelectUnit(SandboxSelectUnitButtonUI& button, UnitData& unit) override;
  void OnClickDeselectUnit(SandboxSelectedUnitContainerUI& entry, UnitData& unit) override;
  void OnClickSelectSupportAttack(SandboxSelectSupportAttackButtonUI& button, SupportAttackData& attack);
  void OnClickDeselectSupportAttack(SandboxSelectedSupportAttackContainerUI& entry, SupportAttackData& attack);

  std::vector<SupportAttackData*> ChosenSupportAttacks() const;
  SandboxSelectSupportAttackButtonUI* ButtonOf(SupportAttackData* attack) const;
  using SandboxUnitLoadoutUI::ButtonOf;
  const std::vector<Ref<SandboxSelectedSupportAttackContainerUI>>& AttackEntries() const { return _attackEntries; }

 private:
  void SetupSupportAttacks();

  Ref<ui::RectTransform> _selectedSupportAttacksLayout, _supportAttacksLayout;
  float _attackButtonWidth = 0;
  int _selectedSupportAttacks = 0;
  std::map<SupportAttackData*, Ref<SandboxSelectSupportAttackButtonUI>> SelectSupportAttackButtons;
  std::vector<Ref<SandboxSelectedSupportAttackContainerUI>> _attackEntries;
};

}  // namespace kw

#pragma once
// What both loadout windows share: every unit of every campaign not coming soon, a row of
// buttons per campaign, and the row of chosen units (at most five, each once, in the order of
// choice). Each window says what a choice and a removal do besides.
#include <map>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace kw {

namespace ui {
class RectTransform;
}
class SandboxSelectUnitButtonUI;
class SandboxSelectedUnitContainerUI;
class SandboxUnitCountryContainerUI;
class UnitData;

class SandboxUnitLoadoutUI : public Component {
 public:
  static constexpr int MaxUnits = 5;

  struct View {
    ui::RectTransform* selectedUnitsLayout = nullptr;  // the chosen row, laid out left to right
    ui::RectTransform* unitCountriesLayout = nullptr;  // a column inside a scroll view
    float countryWidth = 0;
  };
  void SetUnitView(const View& view);

  virtual void OnClickSelectUnit(SandboxSelectUnitButtonUI& button, UnitData& unit) = 0;
  virtual void OnClickDeselectUnit(SandboxSelectedUnitContainerUI& entry, UnitData& unit) = 0;

  // At least one chosen unit.
  bool HasSelectedUnits() const { return ChosenUnits().size() > 0; }
  // The chosen units in row order.
  std::vector<UnitData*> ChosenUnits() const;
  SandboxSelectUnitButtonUI* ButtonOf(UnitData* unit) const;
  int SelectedUnits() const { return _selectedUnits; }
  const std::vector<Ref<SandboxUnitCountryContainerUI>>& Countries() const { return _countries; }
  const std::vector<Ref<SandboxSelectedUnitContainerUI>>& Entries() const { return _entries; }

 protected:
  void SetupUnitCountries();
  // The choice as both windows make it; false when five are chosen already (nothing changes).
  bool AddChosenUnit(SandboxSelectUnitButtonUI& button, UnitData& unit);
  // Returns the number of entries before the removal.
  int RemoveChosenUnit(SandboxSelectedUnitContainerUI& entry, UnitData& unit);

  std::map<UnitData*, Ref<SandboxSelectUnitButtonUI>> SelectUnitButtons;
  int _selectedUnits = 0;

 private:
  Ref<ui::RectTransform> _selectedUnitsLayout, _unitCountriesLayout;
  float _countryWidth = 0;
  std::vector<Ref<SandboxUnitCountryContainerUI>> _countries;
  std::vector<Ref<SandboxSelectedUnitContainerUI>> _entries;
};

}  // namespace kw

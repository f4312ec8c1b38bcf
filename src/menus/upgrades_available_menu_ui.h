#pragma once
// After a first win with currency to spend: the selected campaign's units, each a way to its
// upgrade menu, and a way on to the campaign's levels.
#include <vector>

#include "menus/main_menu_manager_ui.h"
#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/ref.h"

namespace kw {

namespace ui {
class RectTransform;
class Text;
}  // namespace ui

class UnitData;
class SelectUnitButtonUI;

class UpgradesAvailableMenuUI : public Component, public IMenuBack {
 public:
  void SetView(ui::RectTransform& unitsLayout, ObjectTemplate unitTemplate, ui::Text& subtitle);

  void OnClickSelectUnit(UnitData& unit);
  void OnClickBackButton() override;

  const std::vector<Ref<SelectUnitButtonUI>>& UnitButtons() const { return _selectUnitButtons; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<ui::RectTransform> _unitsLayout;
  ObjectTemplate _selectUnitButtonPrefab;
  Ref<ui::Text> _subtitle;
  std::vector<Ref<SelectUnitButtonUI>> _selectUnitButtons;
};

}  // namespace kw

#pragma once
// Every unit of every playable campaign, grouped by campaign in a scroll list. Opened from the
// title menu it starts at the top; opened from a campaign's levels it scrolls to that campaign.
// The groups are built at the end of the frame the menu opens in and torn down when it closes.
#include <vector>

#include "menus/main_menu_manager_ui.h"
#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/ref.h"

namespace kw {

namespace ui {
class ScrollRect;
class RectTransform;
}  // namespace ui

class UnitCountryContainerUI;

class ArmyMenuUI : public Component, public IMenuBack {
 public:
  void SetView(ui::ScrollRect& scroll, ui::RectTransform& countriesLayout, ObjectTemplate groupTemplate);

  bool AutoFocusSelectedCampaign = false;

  void OnClickOpenMenuFromMainMenu();
  void OnClickOpenMenuFromLevelSelection();
  void OnClickBackButton() override;

  const std::vector<Ref<UnitCountryContainerUI>>& Groups() const { return _unitCountryContainers; }
  ui::ScrollRect* Scroll() const;
  GameObject* FormerMenu() const { return _formerMenu.Get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Remembers the open menu to come back to; the list starts at the top unless it focuses.
  void Open(bool focusSelectedCampaign);
  Routine BuildAtEndOfFrame();

  Ref<ui::ScrollRect> _scrollRect;
  ObjectTemplate _unitCountryContainerPrefab;
  Ref<ui::RectTransform> unitCountriesLayout;
  std::vector<Ref<UnitCountryContainerUI>> _unitCountryContainers;
  Ref<GameObject> _formerMenu;
};

}  // namespace kw

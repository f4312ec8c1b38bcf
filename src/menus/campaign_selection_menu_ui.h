#pragma once
// The campaigns as a row of cards, built from the card template each time the menu opens and
// torn down when it closes. An unlocked card leads to that campaign's levels.
#include <vector>

#include "menus/main_menu_manager_ui.h"
#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/ref.h"

namespace kw {

namespace ui {
class HorizontalLayoutGroup;
class ScrollRect;
}  // namespace ui

class CampaignData;
class SelectCampaignButtonUI;

class CampaignSelectionMenuUI : public Component, public BackToMenu {
 public:
  void SetView(ObjectTemplate cardTemplate, ui::HorizontalLayoutGroup& layout, ui::ScrollRect& scroll);

  void OnClickCampaign(CampaignData& campaign);

  const std::vector<Ref<SelectCampaignButtonUI>>& Cards() const { return _selectCampaignButtons; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  ObjectTemplate _selectCampaignButtonPrefab;
  Ref<ui::HorizontalLayoutGroup> _campaignsLayout;
  Ref<ui::ScrollRect> _scroll;
  std::vector<Ref<SelectCampaignButtonUI>> _selectCampaignButtons;
};

}  // namespace kw

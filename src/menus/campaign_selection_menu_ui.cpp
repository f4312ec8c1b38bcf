/*
 * Fills the campaign menu with cards and passes a chosen campaign on to the level menu. SetView
 * has to supply the template and the row before the menu is enabled, or OnEnable leaves it empty.
 * The card list lives from OnEnable to OnDisable, and a click travels through OnClickCampaign to
 * the shared GameManager and then the navigator.
 */
#include "menus/campaign_selection_menu_ui.h"

#include <algorithm>

#include "content/campaign_data.h"
#include "core/game_manager.h"
#include "menus/level_selection_menu_ui.h"
#include "menus/select_campaign_button_ui.h"
#include "platform/core/object_templates.h"
#include "platform/ui/button.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "ui/widgets.h"

namespace kw {

void CampaignSelectionMenuUI::SetView(ObjectTemplate cardTemplate, ui::HorizontalLayoutGroup& layout,
                                      ui::ScrollRect& scroll) {
  _selectCampaignButtonPrefab = std::move(cardTemplate);
  _campaignsLayout = layout;
  _scroll = scroll;
}

void CampaignSelectionMenuUI::OnEnable() {
  GameManager* game = GameManager::Instance;
  ui::HorizontalLayoutGroup* layout = _campaignsLayout.Get();
  if (!game || !layout) return;
  Transform& parent = layout->transform();
  for (CampaignData* campaign : game->Campaigns()) {
    GameObject& card = Instantiate(_selectCampaignButtonPrefab, "Campaign " + campaign->Name(), {}, {}, &parent);
    auto* button = card.GetComponent<SelectCampaignButtonUI>();
    button->SetupUI(*campaign);
    (void)button->Button()->OnClick().AddListener([this, campaign] { OnClickCampaign(*campaign); });
    // The list was emptied by OnDisable, so its size below is the number of cards made now.
    _selectCampaignButtons.emplace_back(button);
  }
  const int n = static_cast<int>(_selectCampaignButtons.size());
  const ui::Padding& pad = layout->GetPadding();
  float width = ui::LayoutGroup::ContainerLength(n, SelectCampaignButtonUI::Width, layout->Spacing(), pad.left, pad.right);
  auto* rect = layout->GetComponent<ui::RectTransform>();
  // Cards that fit sit in the middle of the view; more than fit scroll.
  float view = _scroll ? _scroll->Viewport()->Size().x : width;
  rect->SetSizeWithCurrentAnchors(ui::Axis::Horizontal, std::max(width, view));
  // Back to the left end, so a reopened menu doesn't keep its old scroll position.
  rect->SetAnchoredPosition({0, 0});
}

void CampaignSelectionMenuUI::OnDisable() {
  for (auto& card : _selectCampaignButtons) {
    // A card may already be gone, in which case its reference gives null and there is nothing to
    // remove.
    if (SelectCampaignButtonUI* c = card.Get()) kit::RemoveListItem(*c, c->Button());
  }
  _selectCampaignButtons.clear();
}

void CampaignSelectionMenuUI::OnClickCampaign(CampaignData& campaign) {
  MainMenuManagerUI* navigator = MainMenuManagerUI::Instance;
  // Everything is checked before anything is changed, so a click that can't navigate leaves the
  // selected campaign as it was.
  if (!GameManager::Instance || !navigator || !navigator->LevelSelectionMenuUI()) return;
  GameManager::Instance->SelectedCampaign = &campaign;
  // The campaign and the level to select are set before navigating, so they are in place when the
  // level menu opens.
  navigator->LevelSelectionMenuUI()->WhatToAutoSelect = LevelSelectionMenuUI::AutoSelect::LevelReached;
  navigator->OnClickNavigate(navigator->LevelSelectionMenuUI()->gameObject());
}

}  // namespace kw

/*
 * Opens the army list from either of two menus, fills it with campaign groups and leads back to
 * where the player came from. Opening sets the focus flag and notes the current menu before it
 * navigates, because the build started on enabling reads that flag later, at the end of the frame.
 * Disabling removes the groups, so the next build starts from an empty list.
 */
#include "menus/army_menu_ui.h"

#include "content/campaign_data.h"
#include "core/game_manager.h"
#include "menus/level_selection_menu_ui.h"
#include "menus/unit_country_container_ui.h"
#include "platform/core/object_templates.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_system.h"
#include "ui/widgets.h"

namespace kw {

// Until this has run there is no layout, and the build ends without making a group.
void ArmyMenuUI::SetView(ui::ScrollRect& scroll, ui::RectTransform& countriesLayout, ObjectTemplate groupTemplate) {
  _scrollRect = scroll;
  unitCountriesLayout = countriesLayout;
  _unitCountryContainerPrefab = std::move(groupTemplate);
}

ui::ScrollRect* ArmyMenuUI::Scroll() const { return _scrollRect.Get(); }

void ArmyMenuUI::OnClickOpenMenuFromMainMenu() { Open(false); }

void ArmyMenuUI::OnClickOpenMenuFromLevelSelection() { Open(true); }

void ArmyMenuUI::Open(bool focusSelectedCampaign) {
  MainMenuManagerUI* navigator = MainMenuManagerUI::Instance;
  if (!navigator) return;
  AutoFocusSelectedCampaign = focusSelectedCampaign;
  if (ui::RectTransform* layout = unitCountriesLayout.Get(); layout && !focusSelectedCampaign)
    layout->SetAnchoredPosition({0, 0});
  // Read before navigating, while the navigator still names the menu being left.
  _formerMenu = navigator->CurrentOpenMenu();
  navigator->OnClickNavigate(gameObject());
}

void ArmyMenuUI::OnClickBackButton() {
  MainMenuManagerUI* navigator = MainMenuManagerUI::Instance;
  if (!navigator) return;
  GameObject* former = _formerMenu.Get();
  // With no remembered menu left the default one opens instead; with neither, this menu stays.
  if (!former) former = navigator->DefaultMenu();
  if (!former) return;
  if (::kw::LevelSelectionMenuUI* levels = navigator->LevelSelectionMenuUI(); levels && former == &levels->gameObject())
    levels->WhatToAutoSelect = LevelSelectionMenuUI::AutoSelect::LevelSelected;
  navigator->OnClickNavigate(*former);
}

void ArmyMenuUI::OnEnable() { StartRoutine(BuildAtEndOfFrame()); }

Routine ArmyMenuUI::BuildAtEndOfFrame() {
  co_await EndOfFrame();
  GameManager* game = GameManager::Instance;
  ui::RectTransform* layout = unitCountriesLayout.Get();
  if (!game || !layout) co_return;
  UnitCountryContainerUI* focus = nullptr;
  for (CampaignData* campaign : game->Campaigns()) {
    if (campaign->ComingSoon()) continue;
    GameObject& go = Instantiate(_unitCountryContainerPrefab, "Group " + campaign->Name(), {}, {}, &layout->transform());
    auto* group = go.GetComponent<UnitCountryContainerUI>();
    group->SetupUI(*campaign);
    _unitCountryContainers.emplace_back(group);
    if (AutoFocusSelectedCampaign && campaign == game->SelectedCampaign) focus = group;
  }
  // Groups differ in height (their tiles wrap), so the list is their sum with the spacing.
  const int n = static_cast<int>(_unitCountryContainers.size());
  auto* vertical = layout->GetComponent<ui::VerticalLayoutGroup>();
  const ui::Padding pad = vertical ? vertical->GetPadding() : ui::Padding{};
  const float spacing = vertical ? vertical->Spacing() : 0;
  // An item length of 0 leaves just the gaps and padding, to which the real heights are added:
  // three groups with spacing 24 and padding 10 start from 2 x 24 + 20 = 68.
  float height = ui::LayoutGroup::ContainerLength(n, 0, spacing, pad.top, pad.bottom);
  for (auto& group : _unitCountryContainers) height += group->Height();
  layout->SetSizeWithCurrentAnchors(ui::Axis::Vertical, height);
  if (focus && _scrollRect) {
    // The groups and the new height have not been laid out yet, and centring needs their final
    // positions.
    ui::UI().UpdateLayout();
    _scrollRect->CenterOn(*focus->GetComponent<ui::RectTransform>());
  }
}

void ArmyMenuUI::OnDisable() {
  for (auto& group : _unitCountryContainers) {
    if (UnitCountryContainerUI* g = group.Get()) kit::RemoveListItem(*g, nullptr);
  }
  // Stale entries would otherwise count towards the next build's height.
  _unitCountryContainers.clear();
}

}  // namespace kw

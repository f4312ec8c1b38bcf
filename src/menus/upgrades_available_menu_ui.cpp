/*
 * Fills the selected campaign's unit tiles each time the menu is enabled and sizes their grid to
 * the width at hand. SetView has to come first, since OnEnable returns early without a layout.
 * OnDisable removes the tiles, so the next enable builds them anew from the campaign selected
 * then. A click on a tile opens the upgrade menu, and back leads on to the level selection.
 */
#include "menus/upgrades_available_menu_ui.h"

#include <algorithm>

#include "content/campaign_data.h"
#include "content/unit_data.h"
#include "core/game_manager.h"
#include "menus/level_selection_menu_ui.h"
#include "menus/select_unit_button_ui.h"
#include "menus/upgrade_menu_ui.h"
#include "platform/core/object_templates.h"
#include "platform/ui/button.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace kw {

void UpgradesAvailableMenuUI::SetView(ui::RectTransform& unitsLayout, ObjectTemplate unitTemplate, ui::Text& subtitle) {
  _unitsLayout = unitsLayout;
  _selectUnitButtonPrefab = std::move(unitTemplate);
  _subtitle = subtitle;
}

void UpgradesAvailableMenuUI::OnEnable() {
  GameManager* game = GameManager::Instance;
  ui::RectTransform* layout = _unitsLayout.Get();
  if (!game || !game->SelectedCampaign || !layout) return;
  CampaignData& campaign = *game->SelectedCampaign;
  if (ui::Text* subtitle = _subtitle.Get()) subtitle->SetText("Spend your medals on the army of the " + campaign.Name());
  for (UnitData* unit : campaign.Units()) {
    _selectUnitButtons.emplace_back(
        SelectUnitButtonUI::Add(_selectUnitButtonPrefab, *unit, layout->transform(), [this, unit] { OnClickSelectUnit(*unit); }));
  }
  // One row when the screen is wide enough, else as many as it takes, in the middle.
  auto* grid = layout->GetComponent<ui::GridLayoutGroup>();
  if (!grid) return;
  const int n = static_cast<int>(_selectUnitButtons.size());
  const ui::Padding pad = grid->GetPadding();
  auto* parent = layout->transform().Parent()->gameObject().GetComponent<ui::RectTransform>();
  // Leaves 80 of the parent's width free, or assumes 1400 when the parent has no rectangle.
  const float room = parent ? parent->Size().x - 80 : 1400;
  // A row has one gap fewer than tiles, so adding one gap to the room lets each tile count as
  // width plus gap. With tiles of 200, gaps of 20, side padding of 10 and room for 900, that is
  // 900 / 220, so 4 columns.
  int columns = static_cast<int>((room - pad.left - pad.right + grid->Spacing().x) /
                                 (SelectUnitButtonUI::Width + grid->Spacing().x));
  // The inner max keeps the upper bound at 1 or more when there are no units, as clamp requires,
  // and the division below never sees zero columns.
  columns = std::clamp(columns, 1, std::max(1, n));
  // Rounds up: 7 tiles in 3 columns make 9 / 3 = 3 rows.
  const int rows = (n + columns - 1) / columns;
  // Fixing the count makes the grid wrap exactly where the size computed below expects it.
  grid->SetConstraint(ui::GridLayoutGroup::Constraint::FixedColumnCount, columns);
  layout->SetSize({ui::LayoutGroup::ContainerLength(columns, SelectUnitButtonUI::Width, grid->Spacing().x, pad.left,
                                                    pad.right),
                   ui::LayoutGroup::ContainerLength(rows, SelectUnitButtonUI::Height, grid->Spacing().y, pad.top,
                                                    pad.bottom)});
}

void UpgradesAvailableMenuUI::OnDisable() {
  SelectUnitButtonUI::DestroyAll(_selectUnitButtons);
}

void UpgradesAvailableMenuUI::OnClickSelectUnit(UnitData& unit) {
  if (MainMenuManagerUI::Instance && MainMenuManagerUI::Instance->UpgradeMenuUI())
    MainMenuManagerUI::Instance->UpgradeMenuUI()->Open(unit);
}

void UpgradesAvailableMenuUI::OnClickBackButton() {
  MainMenuManagerUI* navigator = MainMenuManagerUI::Instance;
  if (!navigator || !navigator->LevelSelectionMenuUI()) return;
  // On to the campaign's levels as they were left.
  navigator->LevelSelectionMenuUI()->WhatToAutoSelect = LevelSelectionMenuUI::AutoSelect::LevelSelected;
  navigator->OnClickNavigate(navigator->LevelSelectionMenuUI()->gameObject());
}

}  // namespace kw

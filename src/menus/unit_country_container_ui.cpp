/*
 * Builds a campaign's block of unit tiles and works out how tall it must be. Template makes the
 * fixed parts and keeps Refs to them, and SetupUI then fills them, so it has to run on an object
 * made from that template. SetupUI takes its width from the parent list, derives the rows and
 * height from it, and adds a tile per unit. A click on a tile opens the upgrade menu for its unit,
 * and disabling the group destroys the tiles.
 */
#include "menus/unit_country_container_ui.h"

#include <algorithm>

#include "content/campaign_data.h"
#include "content/unit_data.h"
#include "menus/menu_art.h"
#include "menus/select_unit_button_ui.h"
#include "menus/upgrade_menu_ui.h"
#include "platform/core/object_templates.h"
#include "platform/ui/layout_group.h"
#include "ui/palette.h"
#include "ui/widgets.h"

namespace kw {

using namespace palette;
using namespace kit;

namespace {
constexpr float TilesTop = 92;  // below the flag and name
constexpr float TileGap = 16;
}  // namespace

ObjectTemplate UnitCountryContainerUI::Template() {
  return [](GameObject& root) {
    root.SetLayer(ui::UILayer);
    auto& rect = root.AddComponent<ui::RectTransform>();
    rect.SetSizeDelta({1600, 330});
    auto& group = root.AddComponent<UnitCountryContainerUI>();
    ui::Image& flag = CreateIcon("Flag", root.transform(), Sprite{}, {104, 62});
    flag.rectTransform().Place({0, 1}, {104, 62}, {12, -14}, Vector2{0, 1});
    group._countryFlag = flag;
    ui::Text& name = CreateLabel("Name", root.transform(), "", 44, Parchment, ui::TextAnchor::MiddleLeft, {1000, 70}, true, true);
    name.rectTransform().Place({0, 1}, {1000, 70}, {136, -10}, Vector2{0, 1});
    name.SetShadow(Color(0, 0, 0, 0.6f), {2, -2});
    group._countryNameLabel = name;
    ui::RectTransform& row = ui::CreateRect("Units", root.transform(), {1600, SelectUnitButtonUI::Height});
    row.SetAnchors({0, 0}, {1, 1});
    row.SetPivot({0.5f, 1});
    // Stretched over the group, the row gives up the top 92 units and is moved down by as much, so
    // it follows the group's later changes of width and height.
    row.SetSizeDelta({0, -TilesTop});
    row.SetAnchoredPosition({0, -TilesTop});
    auto& grid = row.gameObject().AddComponent<ui::GridLayoutGroup>();
    grid.SetCellSize({SelectUnitButtonUI::Width, SelectUnitButtonUI::Height});
    grid.SetSpacing({TileGap, TileGap});
    grid.SetPadding({12, 12, 12, 12});
    group._unitsLayout = row;
    group._selectUnitButtonPrefab = SelectUnitButtonUI::Template();
  };
}

void UnitCountryContainerUI::SetupUI(CampaignData& campaign) {
  _campaign = &campaign;
  // As wide as the list it stands in, so the rows are known before the list is laid out.
  auto* rect = GetComponent<ui::RectTransform>();
  Transform* list = transform().Parent();
  auto* listRect = list ? list->gameObject().GetComponent<ui::RectTransform>() : nullptr;
  auto* listLayout = list ? list->gameObject().GetComponent<ui::LayoutGroup>() : nullptr;
  // Without a parent rectangle the group keeps the width it already has.
  if (listRect) {
    float width = listRect->Size().x;
    if (listLayout) width -= listLayout->GetPadding().left + listLayout->GetPadding().right;
    rect->SetSizeDelta({width, rect->SizeDelta().y});
  }
  // GridShape fills in both values. The width must be set before this call, because the row takes
  // its own width from the group.
  int columns = 1, rows = 1;
  _unitsLayout->GetComponent<ui::GridLayoutGroup>()->GridShape(static_cast<int>(campaign.Units().size()), columns,
                                                               rows);
  // The 24 is the grid's top and bottom padding of 12 each. Two rows come to 92 + 24 + 16 = 132
  // plus two tile heights.
  _height = TilesTop + 24 + rows * SelectUnitButtonUI::Height + std::max(0, rows - 1) * TileGap;
  rect->SetSizeDelta({rect->SizeDelta().x, _height});
  _countryNameLabel->SetText(campaign.Name());
  _countryFlag->SetSprite(CampaignFlag(campaign));
  for (UnitData* unit : campaign.Units()) {
    // The click handler holds this group and the unit's address, so both must outlive the tile.
    _selectUnitButtons.emplace_back(
        SelectUnitButtonUI::Add(_selectUnitButtonPrefab, *unit, _unitsLayout->transform(), [this, unit] { OnClickSelectUnit(*unit); }));
  }
}

void UnitCountryContainerUI::OnClickSelectUnit(UnitData& unit) {
  if (MainMenuManagerUI::Instance && MainMenuManagerUI::Instance->UpgradeMenuUI())
    MainMenuManagerUI::Instance->UpgradeMenuUI()->Open(unit);
}

void UnitCountryContainerUI::OnDisable() {
  SelectUnitButtonUI::DestroyAll(_selectUnitButtons);
}

}  // namespace kw

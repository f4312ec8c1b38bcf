#include "menus/unit_country_container_ui.h"

#include "content/campaign_data.h"
#include "content/unit_data.h"
#include "menus/menu_art.h"
#include "menus/menu_audio.h"
#include "menus/menu_widgets.h"
#include "menus/select_unit_button_ui.h"
#include "menus/upgrade_menu_ui.h"
#include "platform/core/object_templates.h"
#include "platform/ui/layout_group.h"

namespace kw {

using namespace menu_style;
using namespace menu_widgets;

ObjectTemplate UnitCountryContainerUI::Template() {
  return [](GameObject& root) {
    root.SetLayer(ui::UILayer);
    auto& rect = root.AddComponent<ui::RectTransform>();
    rect.SetSizeDelta({1600, Height});
    auto& group = root.AddComponent<UnitCountryContainerUI>();
    ui::Image& flag = CreateIcon("Flag", root.transform(), Sprite{}, {104, 62});
    flag.rectTransform().Place({0, 1}, {104, 62}, {12, -14}, Vector2{0, 1});
    group._countryFlag = flag;
    ui::Text& name = CreateLabel("Name", root.transform(), "", 44, Parchment, ui::TextAnchor::MiddleLeft, {1000, 70}, true);
    name.rectTransform().Place({0, 1}, {1000, 70}, {136, -10}, Vector2{0, 1});
    name.SetShadow(Color(0, 0, 0, 0.6f), {2, -2});
    group._countryNameLabel = name;
    ui::RectTransform& row = ui::CreateRect("Units", root.transform(), {1600, SelectUnitButtonUI::Height});
    row.SetAnchors({0, 1}, {1, 1});
    row.SetPivot({0.5f, 1});
    row.SetSizeDelta({0, SelectUnitButtonUI::Height + 16});
    row.SetAnchoredPosition({0, -92});
    auto& layout = row.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
    layout.SetSpacing(16);
    layout.SetPadding({12, 12, 12, 4});
    group._unitsLayout = row;
    group._selectUnitButtonPrefab = SelectUnitButtonUI::Template();
  };
}

void UnitCountryContainerUI::SetupUI(CampaignData& campaign) {
  _campaign = &campaign;
  _countryNameLabel->SetText(campaign.Name());
  _countryFlag->SetSprite(CampaignFlag(campaign));
  for (UnitData* unit : campaign.Units()) {
    GameObject& go = Instantiate(_selectUnitButtonPrefab, "Unit " + unit->Name(), {}, {}, &_unitsLayout->transform());
    auto* tile = go.GetComponent<SelectUnitButtonUI>();
    tile->SetupUI(*unit);
    AddClickSound(*tile->Button(), MenuSound::ArmyUnitClick);
    (void)tile->Button()->OnClick().AddListener([this, unit] { OnClickSelectUnit(*unit); });
    _selectUnitButtons.emplace_back(tile);
  }
}

void UnitCountryContainerUI::OnClickSelectUnit(UnitData& unit) {
  if (MainMenuManagerUI::Instance && MainMenuManagerUI::Instance->UpgradeMenuUI())
    MainMenuManagerUI::Instance->UpgradeMenuUI()->Open(unit);
}

void UnitCountryContainerUI::OnDisable() {
  for (auto& tile : _selectUnitButtons) {
    if (SelectUnitButtonUI* t = tile.Get()) {
      t->Button()->OnClick().RemoveAllListeners();
      t->gameObject().SetActive(false);
      Destroy(t->gameObject());
    }
  }
  _selectUnitButtons.clear();
}

}  // namespace kw

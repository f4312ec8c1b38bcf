#include "menus/select_unit_button_ui.h"

#include "content/unit_data.h"
#include "core/game_manager.h"
#include "menus/menu_art.h"
#include "menus/menu_audio.h"
#include "menus/menu_widgets.h"
#include "menus/unit_menu_art.h"
#include "platform/core/object_templates.h"

namespace kw {

using namespace menu_style;
using namespace menu_widgets;

ObjectTemplate SelectUnitButtonUI::Template() {
  return [](GameObject& root) {
    root.SetLayer(ui::UILayer);
    auto& rect = root.AddComponent<ui::RectTransform>();
    rect.SetSizeDelta({Width, Height});
    ui::Image& face = root.AddComponent<ui::Image>();
    face.SetSprite(MenuSprite(menu_art::Tile));
    face.SetType(ui::ImageType::Sliced);
    auto& tile = root.AddComponent<SelectUnitButtonUI>();
    tile._button = root.AddComponent<ui::Button>();
    tile._button->SetTargetGraphic(&face);
    ui::Image& icon = CreateIcon("Icon", root.transform(), Sprite{}, {132, 132});
    icon.rectTransform().Place({0.5f, 1}, {132, 132}, {0, -8}, Vector2{0.5f, 1});
    tile._unitIcon = icon;
    ui::Text& name = CreateLabel("Name", root.transform(), "", 25, Ink, ui::TextAnchor::MiddleCenter, {190, 68}, true);
    name.rectTransform().Place({0.5f, 0}, {190, 68}, {0, 6}, Vector2{0.5f, 0});
    name.SetWrap(true);
    tile._unitNameLabel = name;
    ui::Image& badge = CreateIcon("Upgrade", root.transform(), menu_art::Badge, {60, 60});
    badge.rectTransform().Place({1, 1}, {60, 60}, {12, 12}, Vector2{1, 1});
    tile._upgradeAvaliableIcon = badge.gameObject();
  };
}

SelectUnitButtonUI& SelectUnitButtonUI::Add(const ObjectTemplate& tileTemplate, UnitData& unit, Transform& parent,
                                            std::function<void()> onClick) {
  GameObject& go = Instantiate(tileTemplate, "Unit " + unit.Name(), {}, {}, &parent);
  auto& tile = *go.GetComponent<SelectUnitButtonUI>();
  tile.SetupUI(unit);
  AddClickSound(*tile.Button(), MenuSound::ArmyUnitClick);
  (void)tile.Button()->OnClick().AddListener(std::move(onClick));
  return tile;
}

void SelectUnitButtonUI::DestroyAll(std::vector<Ref<SelectUnitButtonUI>>& tiles) {
  for (auto& tile : tiles) {
    if (SelectUnitButtonUI* t = tile.Get()) RemoveListItem(*t, t->Button());
  }
  tiles.clear();
}

void SelectUnitButtonUI::SetupUI(UnitData& unitData) {
  _unitData = &unitData;
  ui::Image& icon = *_unitIcon;
  icon.SetSprite(UnitMenuIcon(unitData));
  if (unitData.Unlocked) {
    icon.SetMaterial(Material::Default());
    icon.SetColor(Color::white());
  } else {
    icon.SetMaterial(Material::Grayscale());
    icon.SetColor(_lockedColor);
  }
  // Vehicle pictures are wider than soldiers': they sit a unit to the left.
  if (!IsSoldierUnit(unitData)) icon.rectTransform().SetAnchoredPositionX(-1);
  _unitNameLabel->SetText(TileName(unitData.Name()));
  UpdateUpgradeAvaliableUI();
  if (GameManager* game = GameManager::Instance)
    _onMoneyChanged = game->OnMoneyChanged.Subscribe([this] { UpdateUpgradeAvaliableUI(); });
}

std::string SelectUnitButtonUI::TileName(const std::string& name) {
  constexpr size_t LineLetters = 12;  // what a line of the tile holds at its size
  std::string out;
  size_t word = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] == ' ') word = i + 1;
    out += name[i];
    if (name[i] != '-') continue;
    size_t end = name.find(' ', i);
    if ((end == std::string::npos ? name.size() : end) - word > LineLetters) out += '\n';
  }
  return out;
}

void SelectUnitButtonUI::UpdateUpgradeAvaliableUI() {
  if (GameObject* badge = _upgradeAvaliableIcon.Get()) badge->SetActive(_unitData && _unitData->CanAffordUpgrade());
}

bool SelectUnitButtonUI::ShowsUpgradeBadge() const {
  GameObject* badge = _upgradeAvaliableIcon.Get();
  return badge && badge->ActiveSelf();
}

void SelectUnitButtonUI::OnDisable() { _onMoneyChanged.Disconnect(); }

}  // namespace kw

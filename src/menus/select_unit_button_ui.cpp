#include "menus/select_unit_button_ui.h"

#include "content/unit_data.h"
#include "core/game_manager.h"
#include "menus/menu_art.h"
#include "menus/menu_widgets.h"
#include "menus/unit_menu_art.h"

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
    ui::Image& icon = CreateIcon("Icon", root.transform(), Sprite{}, {128, 128});
    icon.rectTransform().Place({0.5f, 1}, {128, 128}, {0, -10}, Vector2{0.5f, 1});
    tile._unitIcon = icon;
    ui::Text& name = CreateLabel("Name", root.transform(), "", 23, Ink, ui::TextAnchor::MiddleCenter, {164, 64}, true);
    name.rectTransform().Place({0.5f, 0}, {164, 64}, {0, 6}, Vector2{0.5f, 0});
    name.SetWrap(true);
    tile._unitNameLabel = name;
    ui::Image& badge = CreateIcon("Upgrade", root.transform(), menu_art::Badge, {60, 60});
    badge.rectTransform().Place({1, 1}, {60, 60}, {12, 12}, Vector2{1, 1});
    tile._upgradeAvaliableIcon = badge.gameObject();
  };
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
  _unitNameLabel->SetText(unitData.Name());
  // A long single word ("Machine-Gunner") cannot wrap: it gets a smaller size to fit the tile.
  bool longWord = false;
  size_t run = 0;
  for (char c : unitData.Name()) {
    run = c == ' ' ? 0 : run + 1;
    longWord |= run > 11;
  }
  _unitNameLabel->SetFontSize(longWord ? 18.0f : 23.0f);
  UpdateUpgradeAvaliableUI();
  if (GameManager* game = GameManager::Instance)
    _onMoneyChanged = game->OnMoneyChanged.Subscribe([this] { UpdateUpgradeAvaliableUI(); });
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

#include "battle/level_button_unit_ui.h"

#include <string>

#include "battle/level_manager.h"
#include "content/unit_data.h"
#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "units/art/soldier_art.h"

namespace kw {

void LevelButtonUnitUI::SetupUI(UnitData* unitData) {
  _unitData = unitData;
  _onMoneyChanged.Disconnect();
  if (!unitData) {
    if (UnitButton) UnitButton->SetInteractable(false);
    if (Icon) Icon->gameObject().SetActive(false);
    if (PriceLabel) PriceLabel->gameObject().SetActive(false);
    if (LockedIcon) LockedIcon->SetActive(true);
    return;
  }
  if (LockedIcon) LockedIcon->SetActive(false);
  if (Icon) {
    Icon->gameObject().SetActive(true);
    Icon->SetSprite(UnitArt(unitData->Icon()));
  }
  if (PriceLabel) {
    PriceLabel->gameObject().SetActive(true);
    PriceLabel->SetText(std::to_string(unitData->LevelPrice()));
  }
  LevelManager* level = LevelManager::Instance;
  ApplyAffordability(level ? level->CurrentMoney() : 0);
  if (level) _onMoneyChanged = level->OnMoneyChanged.Subscribe([this](int, int money) { ApplyAffordability(money); });
}

void LevelButtonUnitUI::ApplyAffordability(int money) {
  if (!_unitData) return;
  const bool affordable = money >= _unitData->LevelPrice();
  if (UnitButton) UnitButton->SetInteractable(affordable);
  if (Icon) {
    Icon->SetColor(affordable ? Color::white() : UnaffordableIconColor);
    Icon->SetMaterial(affordable ? Material() : Material::Grayscale());
  }
}

}  // namespace kw

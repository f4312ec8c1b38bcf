/*
 * Binds a bar slot to a unit type and re-checks its price against the money at each change the
 * level manager announces, while an empty slot stays locked and unsubscribed.
 */
#include "battle/level_button_unit_ui.h"

#include "battle/level_manager.h"
#include "content/unit_data.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "units/art/soldier_art.h"

namespace kw {

void LevelButtonUnitUI::SetupUI(UnitData* unitData) {
  _unitData = unitData;
  // The old subscription goes before the null check, so unbinding also ends the updates.
  _onMoneyChanged.Disconnect();
  if (!unitData) {
    if (UnitButton) UnitButton->SetInteractable(false);
    SlotFace().ShowLocked();
    return;
  }
  SlotFace().ShowItem(UnitArt(unitData->Icon()), unitData->LevelPrice());
  LevelManager* level = LevelManager::Instance;
  ApplyAffordability(level ? level->CurrentMoney() : 0);
  if (level) _onMoneyChanged = level->OnMoneyChanged.Subscribe([this](int, int money) { ApplyAffordability(money); });
}

void LevelButtonUnitUI::ApplyAffordability(int money) {
  if (!_unitData) return;
  // Money equal to the price is enough: 50 buys a unit costing 50, 49 does not.
  const bool affordable = money >= _unitData->LevelPrice();
  if (UnitButton) UnitButton->SetInteractable(affordable);
  SlotFace().ShowAffordable(affordable, UnaffordableIconColor);
}

}  // namespace kw

#pragma once
// One button of the unit bar: a unit's icon and price, greyed out and inactive while the battle
// money does not cover the price; or an empty, locked slot when the level has no unit for it.
#include "battle/bar_slot_face.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/event/event.h"

namespace kw {

class GameObject;
class UnitData;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

class LevelButtonUnitUI : public Component {
 public:
  // Set by the builder.
  ui::Button* UnitButton = nullptr;
  ui::Image* Icon = nullptr;
  ui::Text* PriceLabel = nullptr;
  GameObject* LockedIcon = nullptr;
  Color UnaffordableIconColor = Color::Rgba8(204, 204, 204, 204);

  // Binds the button to a unit type, or to nothing (an empty slot). Once per level.
  void SetupUI(UnitData* unitData);
  UnitData* unitData() const { return _unitData; }

 private:
  void ApplyAffordability(int money);
  BarSlotFace SlotFace() const { return {Icon, PriceLabel, LockedIcon}; }

  UnitData* _unitData = nullptr;
  ScopedConnection _onMoneyChanged;
};

}  // namespace kw

#pragma once
// What a slot of the unit bar shows, shared by its unit and support-attack buttons: an icon and
// a price, or only a padlock when the level has nothing for the slot; the icon grey and dimmed
// while the battle money does not cover the price. Any part may be missing (null).
#include "platform/core/math.h"
#include "platform/sprite/sprite.h"

namespace kw {

class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui

struct BarSlotFace {
  ui::Image* icon = nullptr;
  ui::Text* price = nullptr;
  GameObject* lockedIcon = nullptr;

  void ShowLocked() const;
  void ShowItem(const Sprite& sprite, int levelPrice) const;
  void ShowAffordable(bool affordable, Color unaffordableIconColor) const;
};

}  // namespace kw

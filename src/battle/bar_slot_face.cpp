/*
 * Switches a slot between padlock and item, and tints the icon by affordability. ShowLocked and
 * ShowItem undo each other's visibility, so either may follow the other, while ShowAffordable
 * leaves visibility alone.
 */
#include "battle/bar_slot_face.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kw {

void BarSlotFace::ShowLocked() const {
  if (icon) icon->gameObject().SetActive(false);
  if (price) price->gameObject().SetActive(false);
  if (lockedIcon) lockedIcon->SetActive(true);
}

void BarSlotFace::ShowItem(const Sprite& sprite, int levelPrice) const {
  if (lockedIcon) lockedIcon->SetActive(false);
  if (icon) {
    icon->gameObject().SetActive(true);
    icon->SetSprite(sprite);
  }
  if (price) {
    price->gameObject().SetActive(true);
    price->SetText(std::to_string(levelPrice));
  }
}

// Sets both colour and material on each call, so becoming affordable again clears the grey look
// completely.
void BarSlotFace::ShowAffordable(bool affordable, Color unaffordableIconColor) const {
  if (!icon) return;
  icon->SetColor(affordable ? Color::white() : unaffordableIconColor);
  icon->SetMaterial(affordable ? Material() : Material::Grayscale());
}

}  // namespace kw

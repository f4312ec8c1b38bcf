#pragma once
// Swaps the picture of a destructible scenery object for its destroyed one at death; the object
// stays where it is.
#include "platform/core/component.h"
#include "platform/event/event.h"
#include "platform/sprite/sprite.h"

namespace kw {

class Health;
class SpriteRenderer;

class DestructibleItemSprite : public Component {
 public:
  // The picture of the destroyed object; set by the template.
  void SetDestructibleSprite(const Sprite& sprite) { _destructibleSprite = sprite; }

 protected:
  void Awake() override;

 private:
  Health* _health = nullptr;
  SpriteRenderer* _spriteRenderer = nullptr;
  Sprite _destructibleSprite;
  ScopedConnection _onDeath;  // ends with the component
};

}  // namespace kw

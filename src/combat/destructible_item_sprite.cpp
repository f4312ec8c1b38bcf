/*
 * Awake subscribes to the Health's death, and the handler then sets the destroyed sprite. Without
 * a Health nothing is subscribed; without a renderer the death changes no picture.
 */
#include "combat/destructible_item_sprite.h"

#include "combat/health.h"
#include "platform/core/game_object.h"
#include "platform/sprite/sprite_renderer.h"

namespace kw {

void DestructibleItemSprite::Awake() {
  _health = GetComponent<Health>();
  _spriteRenderer = GetComponent<SpriteRenderer>();
  if (!_health) return;
  _onDeath = _health->OnDeath.Subscribe([this](Damage::Type) {
    if (_spriteRenderer) _spriteRenderer->SetSprite(_destructibleSprite);
  });
}

}  // namespace kw

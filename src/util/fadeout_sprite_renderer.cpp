/*
 * Runs one delayed alpha tween on the object's sprite and destroys the object when it completes;
 * the kept handle lets a restart or the object's own destruction kill the tween first.
 */
#include "util/fadeout_sprite_renderer.h"

#include "platform/core/engine.h"
#include "platform/core/ref.h"
#include "platform/sprite/sprite_renderer.h"
#include "platform/sprite/sprite_tweens.h"

namespace kw {

void FadeoutSpriteRenderer::Awake() { _spriteRenderer = GetComponent<SpriteRenderer>(); }

void FadeoutSpriteRenderer::Start() {
  if (_fadeoutOnStart) Fadeout();
}

void FadeoutSpriteRenderer::Fadeout() {
  if (!_spriteRenderer) _spriteRenderer = GetComponent<SpriteRenderer>();
  if (!_spriteRenderer) return;
  _fadeoutTween.Kill();
  // The callback captures a handle, not this, and destroys the object only if the handle still
  // resolves.
  Ref<GameObject> self(gameObject());
  _fadeoutTween = TweenFade(*_spriteRenderer, 0.0f, _fadeoutDuration)
                      .SetDelay(_durationBeforeFadeout)
                      .OnComplete([self] {
                        if (GameObject* object = self.Get()) Destroy(*object);
                      });
}

void FadeoutSpriteRenderer::OnDestroy() { _fadeoutTween.Kill(); }

}  // namespace kw

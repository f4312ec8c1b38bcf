/*
 * Builds tweens by giving TweenOf a getter and a setter for one property of the renderer. The
 * lambdas take the renderer as an argument instead of capturing a reference to it.
 */
#include "platform/sprite/sprite_tweens.h"

#include "platform/core/game_object.h"
#include "platform/tween/target_tween.h"

namespace kw {

Tween TweenFade(SpriteRenderer& sr, float endAlpha, float duration) {
  return TweenOf(sr, sr.gameObject(), endAlpha, duration, [](SpriteRenderer& r) { return r.Alpha(); },
                 [](SpriteRenderer& r, float a) { r.SetAlpha(a); });
}

// Writes alpha along with the colour, so running it beside TweenFade on one renderer makes both
// set the same alpha.
Tween TweenColor(SpriteRenderer& sr, Color end, float duration) {
  return TweenOf(sr, sr.gameObject(), end, duration, [](SpriteRenderer& r) { return r.GetColor(); },
                 [](SpriteRenderer& r, Color c) { r.SetColor(c); });
}

Tween TweenMaterialFloat(SpriteRenderer& sr, const std::string& property, float end, float duration) {
  // Both lambdas hold their own copy of the name, since the caller's string may be gone while the
  // tween runs.
  return TweenOf(
      sr, sr.gameObject(), end, duration, [property](SpriteRenderer& r) { return r.Material().GetFloat(property); },
      [property](SpriteRenderer& r, float v) { r.Material().SetFloat(property, v); });
}

}  // namespace kw

#include "platform/sprite/sprite_tweens.h"

#include "platform/core/game_object.h"

namespace kw {

Tween TweenFade(SpriteRenderer& sr, float endAlpha, float duration) {
  return Tweens::To([&sr] { return sr.Alpha(); }, [&sr](float a) { sr.SetAlpha(a); }, endAlpha, duration)
      .SetLink(sr.gameObject());
}

Tween TweenColor(SpriteRenderer& sr, Color end, float duration) {
  return Tweens::To([&sr] { return sr.GetColor(); }, [&sr](Color c) { sr.SetColor(c); }, end, duration)
      .SetLink(sr.gameObject());
}

Tween TweenMaterialFloat(SpriteRenderer& sr, const std::string& property, float end, float duration) {
  return Tweens::To([&sr, property] { return sr.Material().GetFloat(property); },
                    [&sr, property](float v) { sr.Material().SetFloat(property, v); }, end, duration)
      .SetLink(sr.gameObject());
}

}  // namespace kw

#pragma once
// Tweens of a SpriteRenderer: fades, colours and material floats. Each is linked to the
// renderer's object and ends silently when the object or the renderer alone is destroyed.
#include <string>

#include "platform/sprite/sprite_renderer.h"
#include "platform/tween/tween.h"

namespace kw {

Tween TweenFade(SpriteRenderer& sr, float endAlpha, float duration);
Tween TweenColor(SpriteRenderer& sr, Color end, float duration);
// A named float of the renderer's material ("_FlashAmount").
Tween TweenMaterialFloat(SpriteRenderer& sr, const std::string& property, float end, float duration);

}  // namespace kw

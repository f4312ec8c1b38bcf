#pragma once
// Tweens of UI elements, each linked to the element's object; it ends silently when the object or
// the element alone is destroyed:
//   TweenAnchorPosY(rect, y + 25, 0.2f);  TweenFade(label, 0, 0.8f);  TweenFillAmount(clock, 1, 5);
// Scale and rotation are the Transform's: TweenScale(rect.transform(), 1.2f, 0.1f).
#include <string>
#include <string_view>

#include "platform/tween/tween.h"

namespace kw::ui {

class RectTransform;
class Graphic;
class Image;

Tween TweenAnchorPos(RectTransform& rect, Vector2 end, float duration);
Tween TweenAnchorPosX(RectTransform& rect, float endX, float duration);
Tween TweenAnchorPosY(RectTransform& rect, float endY, float duration);
Tween TweenSizeDelta(RectTransform& rect, Vector2 end, float duration);
// Images and texts alike.
Tween TweenColor(Graphic& graphic, Color end, float duration);
Tween TweenFade(Graphic& graphic, float endAlpha, float duration);
Tween TweenFillAmount(Image& image, float end, float duration);
// A named float of the graphic's material ("_FlashAmount").
Tween TweenMaterialFloat(Graphic& graphic, std::string_view property, float end, float duration);

}  // namespace kw::ui

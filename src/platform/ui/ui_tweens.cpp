/*
 * Builds ready-made tweens that carry one property of a UI element to an end value. Nearly all of
 * them hand Make a getter and a setter, and Make passes these to TweenOf with the element and its
 * game object. TweenFade goes through Tweens::ToAlpha instead, so it guards and binds its target
 * itself.
 */
#include "platform/ui/ui_tweens.h"

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/tween/target_tween.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace kw::ui {

namespace {
// V is deduced from the end value and is also what the setter receives, so an end of the wrong
// type fails to compile or selects another tweened type.
template <class T, class V, class Get, class Set>
Tween Make(T& target, V end, float duration, Get get, Set set) {
  return TweenOf(target, target.gameObject(), end, duration, get, set);
}
}  // namespace

Tween TweenAnchorPos(RectTransform& rect, Vector2 end, float duration) {
  return Make(rect, end, duration, [](RectTransform& r) { return r.AnchoredPosition(); },
              [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); });
}

Tween TweenAnchorPosX(RectTransform& rect, float endX, float duration) {
  return Make(rect, endX, duration, [](RectTransform& r) { return r.AnchoredPositionX(); },
              [](RectTransform& r, float v) { r.SetAnchoredPositionX(v); });
}

Tween TweenAnchorPosY(RectTransform& rect, float endY, float duration) {
  return Make(rect, endY, duration, [](RectTransform& r) { return r.AnchoredPositionY(); },
              [](RectTransform& r, float v) { r.SetAnchoredPositionY(v); });
}

Tween TweenSizeDelta(RectTransform& rect, Vector2 end, float duration) {
  return Make(rect, end, duration, [](RectTransform& r) { return r.SizeDelta(); },
              [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); });
}

Tween TweenColor(Graphic& graphic, Color end, float duration) {
  return Make(graphic, end, duration, [](Graphic& g) { return g.GetColor(); },
              [](Graphic& g, Color c) { g.SetColor(c); });
}

Tween TweenFade(Graphic& graphic, float endAlpha, float duration) {
  // These callbacks receive no target argument, so they hold a Ref and test it on every call. Once
  // the graphic is gone, reading gives clear and writing does nothing.
  Ref<Graphic> ref(graphic);
  Tween t = Tweens::ToAlpha(
      [ref]() { return ref ? ref->GetColor() : Color::clear(); },
      [ref](Color c) {
        if (Graphic* g = ref.Get()) g->SetColor(c);
      },
      endAlpha, duration);
  // ToAlpha has seen only the callbacks, so the tie to the graphic and its object has to be added
  // here.
  BindTarget(t, graphic, graphic.gameObject());
  return t;
}

Tween TweenFillAmount(Image& image, float end, float duration) {
  return Make(image, end, duration, [](Image& i) { return i.FillAmount(); },
              [](Image& i, float v) { i.SetFillAmount(v); });
}

Tween TweenMaterialFloat(Graphic& graphic, std::string_view property, float end, float duration) {
  // The view may refer to text that is gone while the tween still runs, so each callback captures
  // its own string.
  std::string name(property);
  return Make(graphic, end, duration, [name](Graphic& g) { return g.Material().GetFloat(name); },
              [name](Graphic& g, float v) { g.Material().SetFloat(name, v); });
}

}  // namespace kw::ui

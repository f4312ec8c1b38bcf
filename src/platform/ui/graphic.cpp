/*
 * Ties a graphic to the RectTransform of its object, adding one if needed and caching it, and
 * hit-tests points in local space.
 */
#include "platform/ui/graphic.h"

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace kw::ui {

void Graphic::Awake() { rectTransform(); }

RectTransform& Graphic::rectTransform() const {
  if (!_rect) {
    _rect = GetComponent<RectTransform>();
    if (!_rect) _rect = &gameObject().AddComponent<RectTransform>();
  }
  return *_rect;
}

bool Graphic::HitTest(Vector2 local) const { return rectTransform().GetRect().Contains(local); }

}  // namespace kw::ui

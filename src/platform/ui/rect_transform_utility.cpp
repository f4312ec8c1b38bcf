#include "platform/ui/rect_transform_utility.h"

#include <algorithm>

#include "platform/core/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace kw::ui {

Rect ScreenRectOf(const RectTransform& rect) {
  Canvas* canvas = rect.RootCanvas();
  if (!canvas) return {};
  Affine2D toScreen = canvas->WorldToScreen();
  Vector2 c[4];
  rect.GetWorldCorners(c);
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (Vector2 w : c) {
    Vector2 p = toScreen.Apply(w);
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool ScreenPointToLocal(const RectTransform& rect, Vector2 screen, Vector2& local) {
  Canvas* canvas = rect.RootCanvas();
  if (!canvas) return false;
  rect.SyncUp();
  Vector2 world = canvas->ScreenToWorld(screen);
  Vector3 p = rect.transform().InverseTransformPoint({world.x, world.y, 0});
  local = {p.x, p.y};
  return true;
}

bool ContainsScreenPoint(const RectTransform& rect, Vector2 screen) {
  Vector2 local;
  return ScreenPointToLocal(rect, screen, local) && rect.GetRect().Contains(local);
}

}  // namespace kw::ui

/*
 * Maps between screen and rectangle space by way of the root canvas and the world, syncing the
 * rectangle and its ancestors before their transforms are read.
 */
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
  rect.SyncUp();
  return (toScreen * rect.transform().WorldAffine2D()).ApplyBounds(rect.GetRect());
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

// Tests in local space, so a rotated rectangle is judged by its real shape and not by its bounding
// box. Without a canvas the answer is false.
bool ContainsScreenPoint(const RectTransform& rect, Vector2 screen) {
  Vector2 local;
  return ScreenPointToLocal(rect, screen, local) && rect.GetRect().Contains(local);
}

}  // namespace kw::ui

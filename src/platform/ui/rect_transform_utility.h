#pragma once
// Between output pixels (the pointer's space: origin top-left, y down) and UI rectangles, for
// code that mixes the two (the top of a bar in world units, a drag's start).
#include "platform/core/math.h"

namespace kw::ui {

class RectTransform;

// The rectangle's box on the output, in pixels (y down); empty when not under a canvas.
Rect ScreenRectOf(const RectTransform& rect);
// The screen point in the rectangle's local space (origin at its pivot, y up).
bool ScreenPointToLocal(const RectTransform& rect, Vector2 screen, Vector2& local);
bool ContainsScreenPoint(const RectTransform& rect, Vector2 screen);

}  // namespace kw::ui

/*
 * Moves the content's anchored position in answer to drags, the wheel, a glide and direct
 * requests. Content and view are compared as boxes in the viewport's local space, and ClampOffset
 * gives the correction that keeps a planned move within the ends. Most moves then go through
 * SetContentPosition, which respects the locked axes and reports the change. While dragging,
 * LateUpdate measures the speed; after the release it spends that speed as the glide.
 */
#include "platform/ui/scroll_rect.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/time/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace kw::ui {

namespace {
Vector2 ToLocal(const RectTransform& space, Vector2 world) {
  Vector3 p = space.transform().InverseTransformPoint({world.x, world.y, 0});
  return {p.x, p.y};
}
}  // namespace

RectTransform* ScrollRect::Viewport() const {
  if (RectTransform* v = _viewport.Get()) return v;
  return GetComponent<RectTransform>();
}

ScrollRect::Box ScrollRect::ViewBounds() const {
  RectTransform* v = Viewport();
  if (!v) return {};
  Rect r = v->GetRect();
  return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
}

ScrollRect::Box ScrollRect::ContentBounds() const {
  RectTransform* c = _content.Get();
  RectTransform* v = Viewport();
  if (!c || !v) return ViewBounds();
  Vector2 corners[4];
  c->GetWorldCorners(corners);
  // Starts inside out, so the first corner sets both ends.
  Box b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
  for (Vector2 w : corners) {
    Vector2 p = ToLocal(*v, w);
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  // Content smaller than the view cannot move: grow it to the view's size about its pivot.
  Box view = ViewBounds();
  // Content 60 wide in a view of 100 has an excess of 40: pivot 0.5 adds 20 to either side, while
  // pivot 0 adds the whole 40 on the right. ClampOffset relies on the box being no smaller than
  // the view.
  Vector2 excess{(view.max.x - view.min.x) - (b.max.x - b.min.x), (view.max.y - view.min.y) - (b.max.y - b.min.y)};
  Vector2 pivot = c->Pivot();
  if (excess.x > 0) {
    b.min.x -= excess.x * pivot.x;
    b.max.x += excess.x * (1 - pivot.x);
  }
  if (excess.y > 0) {
    b.min.y -= excess.y * pivot.y;
    b.max.y += excess.y * (1 - pivot.y);
  }
  return b;
}

// Returns what to add to delta, zero where the move fits or the axis is locked. With a view of 0
// to 100 and content from -50 to 150, a delta of 70 would put the left edge at 20, so the offset
// is -20 and the net move 50.
Vector2 ScrollRect::ClampOffset(Vector2 delta) const {
  Box view = ViewBounds(), content = ContentBounds();
  Vector2 offset;
  if (_horizontal) {
    float min = content.min.x + delta.x, max = content.max.x + delta.x;
    if (min > view.min.x) {
      offset.x = view.min.x - min;
    } else if (max < view.max.x) {
      offset.x = view.max.x - max;
    }
  }
  if (_vertical) {
    float min = content.min.y + delta.y, max = content.max.y + delta.y;
    if (max < view.max.y) {
      offset.y = view.max.y - max;
    } else if (min > view.min.y) {
      offset.y = view.min.y - min;
    }
  }
  return offset;
}

Vector2 ScrollRect::ScreenToViewport(Vector2 screen) const {
  RectTransform* v = Viewport();
  Canvas* canvas = v ? v->RootCanvas() : nullptr;
  if (!canvas) return screen;
  return ToLocal(*v, canvas->ScreenToWorld(screen));
}

Vector2 ScrollRect::ContentPosition() const {
  RectTransform* c = _content.Get();
  return c ? c->AnchoredPosition() : Vector2{};
}

void ScrollRect::SetContentPosition(Vector2 p) {
  RectTransform* c = _content.Get();
  if (!c) return;
  Vector2 old = c->AnchoredPosition();
  if (!_horizontal) p.x = old.x;
  if (!_vertical) p.y = old.y;
  // An unchanged position raises no event, so pushing against an end stays silent.
  if (p == old) return;
  c->SetAnchoredPosition(p);
  OnValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
  if (!IsActiveAndEnabled()) return;
  // Stops a glide under way before the drag itself begins.
  _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!IsActiveAndEnabled() || !_content) return;
  _pointerStart = ScreenToViewport(e.position);
  _contentStart = ContentPosition();
  _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!_dragging || !IsActiveAndEnabled() || !_content) return;
  // Measured from the drag's start and not from the last event, so clamping doesn't add up to a
  // drift: a pointer 30 units past an end must come back those 30 before the content follows
  // again.
  Vector2 delta = ScreenToViewport(e.position) - _pointerStart;
  Vector2 target = _contentStart + delta;
  Vector2 current = ContentPosition();
  Vector2 move = target - current;
  if (!_horizontal) move.x = 0;
  if (!_vertical) move.y = 0;
  SetContentPosition(current + move + ClampOffset(move));
}

void ScrollRect::OnEndDrag(PointerEventData&) {
  if (!IsActiveAndEnabled()) return;
  // The velocity stays as it is; LateUpdate glides on with it.
  _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!IsActiveAndEnabled() || !_content || _dragging) return;
  Vector2 notches = e.scrollDelta;
  // The sign flip makes wheel up act as wheel left: y = 1 becomes x = -1, and at a sensitivity of
  // 100 the content moves 100 to the right, showing what lies left.
  if (_horizontal && !_vertical && notches.x == 0) notches = {-notches.y, 0};
  // Wheel up shows what lies above: the content moves down; wheel right shows what lies right.
  Vector2 move{-notches.x * _scrollSensitivity, -notches.y * _scrollSensitivity};
  if (!_horizontal) move.x = 0;
  if (!_vertical) move.y = 0;
  _velocity = {};
  SetContentPosition(ContentPosition() + move + ClampOffset(move));
}

void ScrollRect::OnDisable() {
  _dragging = false;
  _velocity = {};
  // Without this the first frame after enabling could take a move made meanwhile for drag speed.
  _hasPrevious = false;
}

void ScrollRect::LateUpdate() {
  if (!_content) return;
  // Unscaled time keeps the view gliding when game time is slowed or paused. The check below also
  // guards the division by dt.
  const float dt = Time::UnscaledDeltaTime();
  if (dt <= 0) return;
  Vector2 pos = ContentPosition();
  if (!_dragging && (_velocity.x != 0 || _velocity.y != 0)) {
    Vector2 step;
    for (int axis = 0; axis < 2; ++axis) {
      float& v = axis == 0 ? _velocity.x : _velocity.y;
      if (!_inertia) {
        v = 0;
        continue;
      }
      // The power makes the slowing independent of the frame rate: at a rate of 0.135, a speed of
      // 1000 is 135 after one second, however many frames that took. Below 1 unit per second it is
      // cut to zero, as the decay alone would hardly end.
      v *= std::pow(_deceleration, dt);
      if (std::fabs(v) < 1) v = 0;
      (axis == 0 ? step.x : step.y) = v * dt;
    }
    if (!_horizontal) step.x = 0;
    if (!_vertical) step.y = 0;
    Vector2 offset = ClampOffset(step);
    // Meeting an end stops the glide on that axis.
    if (offset.x != 0) _velocity.x = 0;
    if (offset.y != 0) _velocity.y = 0;
    SetContentPosition(pos + step + offset);
    pos = ContentPosition();
  }
  if (_dragging && _inertia && _hasPrevious) {
    Vector2 now = (pos - _previous) / dt;
    // Blends towards this frame's speed, by a fifth at dt = 0.02, which evens out jerky input.
    // Holding the pointer still pulls the velocity down towards zero, so a release after a pause
    // hardly glides.
    _velocity = Vector2::Lerp(_velocity, now, dt * 10);
  }
  // Kept up to date outside drags too, so a drag's first frame measures against a recent position.
  _previous = pos;
  _hasPrevious = true;
}

Vector2 ScrollRect::NormalizedPosition() const {
  Box view = ViewBounds(), content = ContentBounds();
  Vector2 out;
  float hiddenX = (content.max.x - content.min.x) - (view.max.x - view.min.x);
  float hiddenY = (content.max.y - content.min.y) - (view.max.y - view.min.y);
  // With a view of 0 to 100 and content from -50 to 150, 100 units are hidden and x is 50 / 100 =
  // 0.5. The threshold avoids dividing by a sliver.
  if (hiddenX > 0.01f) out.x = Mathf::Clamp01((view.min.x - content.min.x) / hiddenX);
  if (hiddenY > 0.01f) out.y = Mathf::Clamp01((view.min.y - content.min.y) / hiddenY);
  return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  SetHorizontalNormalizedPosition(p.x);
  SetVerticalNormalizedPosition(p.y);
}

// Finds where the content's left edge must lie and moves by the difference. It bypasses
// SetContentPosition, so it works on a locked axis too and raises the event even when the position
// is the same.
void ScrollRect::SetHorizontalNormalizedPosition(float x) {
  Box view = ViewBounds(), content = ContentBounds();
  float hidden = (content.max.x - content.min.x) - (view.max.x - view.min.x);
  if (hidden <= 0 || !_content) return;
  float wantMin = view.min.x - Mathf::Clamp01(x) * hidden;
  Vector2 pos = ContentPosition();
  _content->SetAnchoredPosition({pos.x + wantMin - content.min.x, pos.y});
  OnValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
  Box view = ViewBounds(), content = ContentBounds();
  float hidden = (content.max.y - content.min.y) - (view.max.y - view.min.y);
  if (hidden <= 0 || !_content) return;
  float wantMin = view.min.y - Mathf::Clamp01(y) * hidden;
  Vector2 pos = ContentPosition();
  _content->SetAnchoredPosition({pos.x, pos.y + wantMin - content.min.y});
  OnValueChanged.Invoke(NormalizedPosition());
}

// The viewport must exist; both callers check it first.
ScrollRect::Box ScrollRect::BoxInView(RectTransform& child) const {
  Vector2 corners[4];
  child.GetWorldCorners(corners);
  Box b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
  for (Vector2 w : corners) {
    Vector2 p = ToLocal(*Viewport(), w);
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  return b;
}

void ScrollRect::CenterOn(RectTransform& child) {
  if (!Viewport() || !_content) return;
  Box b = BoxInView(child), view = ViewBounds();
  // Half the difference of the edge sums is the distance between the centres: view 0 to 100 and
  // child 150 to 190 give (100 - 340) / 2 = -120.
  Vector2 delta{(view.min.x + view.max.x - b.min.x - b.max.x) / 2, (view.min.y + view.max.y - b.min.y - b.max.y) / 2};
  if (!_horizontal) delta.x = 0;
  if (!_vertical) delta.y = 0;
  _velocity = {};
  SetContentPosition(ContentPosition() + delta + ClampOffset(delta));
}

// When a child sticks out on both sides, its left and top edges win because they are tested first.
// With a margin of 10, a view of 0 to 100 and a child from 85 to 120, delta is 90 - 120 = -30. The
// clamp may still eat into the margin at an end.
void ScrollRect::BringIntoView(RectTransform& child, float margin) {
  if (!Viewport() || !_content) return;
  Box b = BoxInView(child);
  Box view = ViewBounds();
  Vector2 delta;
  if (_horizontal) {
    if (b.min.x < view.min.x + margin) {
      delta.x = view.min.x + margin - b.min.x;
    } else if (b.max.x > view.max.x - margin) {
      delta.x = view.max.x - margin - b.max.x;
    }
  }
  if (_vertical) {
    if (b.max.y > view.max.y - margin) {
      delta.y = view.max.y - margin - b.max.y;
    } else if (b.min.y < view.min.y + margin) {
      delta.y = view.min.y + margin - b.min.y;
    }
  }
  _velocity = {};
  SetContentPosition(ContentPosition() + delta + ClampOffset(delta));
}

}  // namespace kw::ui

#pragma once
// A scroll view: the content rectangle moves inside the viewport (which clips it, with a
// RectMask) when dragged, horizontally and/or vertically, and glides on after the release,
// slowing by DecelerationRate per second, until it stops or meets an end. It never passes the
// ends. Disabled, it ignores drags. Its drag handlers are public so a wrapper can forward to it.
// The mouse wheel scrolls it ScrollSensitivity canvas units a notch; a view that scrolls only
// across takes the ordinary up-down wheel as left-right.
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/event/event.h"
#include "platform/ui/pointer_events.h"

namespace kw::ui {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  RectTransform* Content() const { return _content.Get(); }
  void SetContent(RectTransform* content) { _content = content; }
  // The viewport; its own rectangle when none is set.
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* viewport) { _viewport = viewport; }

  bool Horizontal() const { return _horizontal; }
  void SetHorizontal(bool on) { _horizontal = on; }
  bool Vertical() const { return _vertical; }
  void SetVertical(bool on) { _vertical = on; }
  bool Inertia() const { return _inertia; }
  void SetInertia(bool on) { _inertia = on; }
  // Fraction of the speed left after one second of gliding.
  float DecelerationRate() const { return _deceleration; }
  void SetDecelerationRate(float rate) { _deceleration = rate; }
  // Canvas units per second.
  Vector2 Velocity() const { return _velocity; }
  void SetVelocity(Vector2 v) { _velocity = v; }
  void StopMovement() { _velocity = {}; }
  bool IsDragging() const { return _dragging; }
  float ScrollSensitivity() const { return _scrollSensitivity; }
  void SetScrollSensitivity(float units) { _scrollSensitivity = units; }

  // 0 shows the left or bottom end, 1 the right or top end (0 when nothing is hidden).
  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 p);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float x);
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float y);

  // Scrolls the least that shows the child (a descendant of the content) whole, with a margin.
  void BringIntoView(RectTransform& child, float margin = 0);
  // Scrolls so the child's centre is at the viewport's centre, as far as the ends allow.
  void CenterOn(RectTransform& child);

  // Off: the event system passes this component by, so a wrapper on the same object can take
  // the events and forward them.
  void SetReceivesPointerEvents(bool on) { _direct = on; }
  bool ReceivesPointerEvents() const override { return _direct; }

  Event<Vector2> OnValueChanged;

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Box {
    Vector2 min, max;
  };
  Box ViewBounds() const;
  Box ContentBounds() const;  // in viewport space, grown to at least the viewport's size
  Vector2 ClampOffset(Vector2 delta) const;
  Vector2 ScreenToViewport(Vector2 screen) const;
  Box BoxInView(RectTransform& child) const;
  Vector2 ContentPosition() const;
  void SetContentPosition(Vector2 p);

  Ref<RectTransform> _content, _viewport;
  bool _horizontal = true, _vertical = true, _inertia = true, _direct = true;
  float _deceleration = 0.135f;
  float _scrollSensitivity = 100;
  Vector2 _velocity;
  bool _dragging = false;
  Vector2 _pointerStart, _contentStart, _previous;
  bool _hasPrevious = false;
};

}  // namespace kw::ui

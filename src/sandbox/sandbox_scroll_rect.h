#pragma once
// Wraps the build bar's scroll view and tells a pull upward (an item taken out of the bar) from a
// sideways swipe (the bar scrolled). On the scroll view's own object, which passes its pointer
// events here (ScrollRect::SetReceivesPointerEvents(false)) and hears them forwarded.
//
// A drag more than 30 degrees above the horizontal, ending above where it began, switches the
// scroll view off until the drag ends: the editor reads a switched-off bar as "the finger is
// pulling an item out". A press held 0.1 s without a drag stops a gliding bar.
#include "platform/core/component.h"
#include "platform/routine/routine.h"
#include "platform/routine/routine_scheduler.h"
#include "platform/ui/pointer_events.h"

namespace kw {

namespace ui {
class ScrollRect;
}

class SandboxScrollRect final : public Component,
                                public ui::IBeginDragHandler,
                                public ui::IDragHandler,
                                public ui::IEndDragHandler,
                                public ui::IScrollHandler {
 public:
  // A press this long without a drag stops the glide.
  static constexpr float StopGlideAfterSeconds = 0.1f;
  // n.y of the drag's direction above which it pulls rather than scrolls (30 degrees).
  static constexpr float PullDirectionY = 0.5f;

  ui::ScrollRect* ScrollRect() const { return _scrollRect; }

  void OnBeginDrag(ui::PointerEventData& e) override;
  void OnDrag(ui::PointerEventData& e) override;
  void OnEndDrag(ui::PointerEventData& e) override;
  void OnScroll(ui::PointerEventData& e) override;
  // A press on an item button, forwarded by the button.
  void OnPointerDown(ui::PointerEventData& e);

 protected:
  void Awake() override;

 private:
  Routine StopGlide();

  ui::ScrollRect* _scrollRect = nullptr;  // on this object
  Vector2 _startPosition;
  RoutineHandle _stopGlide;
};

}  // namespace kw

/*
 * Relays pointer events to the scroll view on the same object and, as it does so, decides whether
 * a drag pulls or scrolls. A press starts a timer that ends the glide; the start of a drag cancels
 * that timer, turns inertia back on and notes the press position, against which OnDrag measures
 * its direction.
 */
#include "sandbox/sandbox_scroll_rect.h"

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace kw {

void SandboxScrollRect::Awake() {
  _scrollRect = GetComponent<ui::ScrollRect>();
  if (_scrollRect) _scrollRect->SetReceivesPointerEvents(false);
}

void SandboxScrollRect::OnBeginDrag(ui::PointerEventData& e) {
  StopAllRoutines();
  // From the press, so the drag's first event already tells which way it goes.
  _startPosition = e.pressPosition;
  if (!_scrollRect) return;
  _scrollRect->SetInertia(true);
  _scrollRect->OnBeginDrag(e);
}

void SandboxScrollRect::OnDrag(ui::PointerEventData& e) {
  if (!_scrollRect) return;
  // Screen y grows downward; the direction is taken with y up.
  const Vector2 d{e.position.x - _startPosition.x, _startPosition.y - e.position.y};
  const float length = d.Magnitude();
  const Vector2 n = length > 0.00001f ? d / length : Vector2{};
  // 40 right and 20 up gives an n.y of about 0.45 and scrolls; 30 right and 40 up gives 0.8 and
  // pulls. Once off, the view stays off until OnEndDrag, even if the finger turns back.
  if (n.y > PullDirectionY && e.position.y < _startPosition.y) _scrollRect->SetEnabled(false);
  _scrollRect->OnDrag(e);
}

void SandboxScrollRect::OnEndDrag(ui::PointerEventData& e) {
  if (!_scrollRect) return;
  _scrollRect->SetEnabled(true);
  _scrollRect->OnEndDrag(e);
}

void SandboxScrollRect::OnScroll(ui::PointerEventData& e) {
  if (_scrollRect) _scrollRect->OnScroll(e);
}

void SandboxScrollRect::OnPointerDown(ui::PointerEventData&) {
  StopAllRoutines();
  _stopGlide = StartRoutine(StopGlide());
}

Routine SandboxScrollRect::StopGlide() {
  co_await Wait(StopGlideAfterSeconds);
  if (!_scrollRect) co_return;
  _scrollRect->SetInertia(false);
  _scrollRect->StopMovement();
}

}  // namespace kw

/*
 * Turns pointer events into pressed and highlighted flags and shows the resulting state as a tint
 * on the target graphic. Each handler that changes a flag ends in ApplyTint, which works the
 * colour out afresh from all the flags.
 */
#include "platform/ui/button.h"

#include "platform/core/game_object.h"
#include "platform/ui/image.h"

namespace kw::ui {

Graphic* Button::TargetGraphic() const {
  // Once set, even to null, the target no longer falls back to the Graphic beside the button.
  if (_targetSet) return _target.Get();
  return GetComponent<Graphic>();
}

void Button::SetTargetGraphic(Graphic* g) {
  // The old graphic would otherwise keep the tint of the last state.
  if (Graphic* old = TargetGraphic(); old && old != g) old->SetTintColor(Color::white());
  _target = g;
  _targetSet = true;
  ApplyTint();
}

void Button::SetInteractable(bool on) {
  _interactable = on;
  if (!on) _pressed = false;
  ApplyTint();
}

void Button::SetColors(const ColorBlock& c) {
  _colors = c;
  ApplyTint();
}

void Button::ApplyTint() {
  Graphic* g = TargetGraphic();
  if (!g) return;
  // Disabled wins over pressed, and pressed over highlighted.
  g->SetTintColor(!_interactable ? _colors.disabled
                                  : _pressed     ? _colors.pressed
                                  : _highlighted ? _colors.highlighted
                                                 : _colors.normal);
}

void Button::OnEnable() { ApplyTint(); }

void Button::OnDisable() {
  // EventSystem skips disabled components, so the up and exit events that clear these flags would
  // not arrive.
  _pressed = false;
  _highlighted = false;
  ApplyTint();
}

void Button::OnPointerDown(PointerEventData&) {
  if (!_interactable) return;
  _pressed = true;
  ApplyTint();
}

void Button::OnPointerUp(PointerEventData&) {
  _pressed = false;
  ApplyTint();
}

void Button::OnPointerEnter(PointerEventData&) {
  _highlighted = true;
  ApplyTint();
}

void Button::OnPointerExit(PointerEventData&) {
  _highlighted = false;
  ApplyTint();
}

void Button::OnPointerClick(PointerEventData&) {
  if (!_interactable || !IsActiveAndEnabled()) return;
  _onClick.Invoke();
}

}  // namespace kw::ui

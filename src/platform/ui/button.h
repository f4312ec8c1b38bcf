#pragma once
// A button: click listeners run on press and release on it (a drag that takes the press away is
// no click), only while interactable. The target graphic (the Image beside it unless set) is
// tinted for the normal, highlighted (pointer over it), pressed and disabled states; the tint
// multiplies the graphic's own colour, which stays the game's to set.
#include <functional>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/event/event.h"
#include "platform/ui/pointer_events.h"

namespace kw::ui {

class Graphic;

class ButtonClickedEvent {
 public:
  Connection AddListener(std::function<void()> fn) { return _event.Subscribe(std::move(fn)); }
  void RemoveListener(Connection& c) { c.Disconnect(); }
  void RemoveAllListeners() { _event.Clear(); }
  void Invoke() const { _event.Invoke(); }
  size_t ListenerCount() const { return _event.Count(); }

 private:
  Event<> _event;
};

struct ColorBlock {
  Color normal = Color::white();
  Color highlighted{1.14f, 1.14f, 1.1f, 1};  // above 1 brightens: the product is clamped when drawn
  Color pressed{0.78f, 0.78f, 0.78f, 1};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
 public:
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool on);
  Graphic* TargetGraphic() const;
  void SetTargetGraphic(Graphic* g);
  const ColorBlock& Colors() const { return _colors; }
  void SetColors(const ColorBlock& c);
  bool IsPressed() const { return _pressed; }
  bool IsHighlighted() const { return _highlighted; }

  ButtonClickedEvent& OnClick() { return _onClick; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ApplyTint();
  bool _interactable = true;
  bool _pressed = false;
  bool _highlighted = false;
  ColorBlock _colors;
  Ref<Graphic> _target;
  bool _targetSet = false;
  ButtonClickedEvent _onClick;
};

}  // namespace kw::ui

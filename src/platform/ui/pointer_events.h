#pragma once
// Pointer events of the UI and the handler interfaces components implement to receive them.
// An event goes to the nearest object up the hierarchy from the element hit that has a handler
// of its kind (every such handler on that object gets it).
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace kw {
class GameObject;
}

namespace kw::ui {

class Graphic;
class Canvas;

struct RaycastResult {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
  Vector2 screenPosition;
  explicit operator bool() const { return gameObject != nullptr; }
};

class PointerEventData {
 public:
  Vector2 position;       // output pixels, origin top-left, y down
  Vector2 delta;          // since the last event
  Vector2 pressPosition;  // where the press began
  Vector2 scrollDelta;    // wheel notches of this frame (x right, y up), for scroll handlers
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Ref<GameObject> pointerPress;     // receives up and click
  Ref<GameObject> rawPointerPress;  // the element hit at the press
  Ref<GameObject> pointerDrag;      // receives the drag events
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;
  bool used = false;
  void Use() { used = true; }
};

struct IEventSystemHandler {
  virtual ~IEventSystemHandler() = default;
  // False makes the event system pass this component by (a wrapper forwards to it instead).
  virtual bool ReceivesPointerEvents() const { return true; }
};
struct IPointerDownHandler : virtual IEventSystemHandler {
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler : virtual IEventSystemHandler {
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
// Press and release on the same element, without a drag taking the press away.
struct IPointerClickHandler : virtual IEventSystemHandler {
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
// At the press, to whoever would receive a drag (a scroll view stops gliding here).
struct IInitializePotentialDragHandler : virtual IEventSystemHandler {
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler : virtual IEventSystemHandler {
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler : virtual IEventSystemHandler {
  virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler : virtual IEventSystemHandler {
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
// The pointer came over the object or left it (a mouse hovering; a touch only while it is down).
struct IPointerEnterHandler : virtual IEventSystemHandler {
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler : virtual IEventSystemHandler {
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
// The mouse wheel turned over the object.
struct IScrollHandler : virtual IEventSystemHandler {
  virtual void OnScroll(PointerEventData& e) = 0;
};
// The selected object: the one focused by the last press (an input field).
struct ISelectHandler : virtual IEventSystemHandler {
  virtual void OnSelected() = 0;
};
struct IDeselectHandler : virtual IEventSystemHandler {
  virtual void OnDeselected() = 0;
};

}  // namespace kw::ui

#pragma once
// Turns the pointer into UI events, once per frame after input is sampled (before Update):
// a ray cast of the elements under the pointer, top-most first; down, up, click, begin-drag,
// drag and end-drag (a drag begins once the pointer has moved DragThreshold pixels from the
// press). A drag that begins on something that does not take drags (a button in a scroll list)
// goes to the nearest drag handler above it, and the press then yields no click. When the pointer
// moves, the nearest enter/exit handler under it hears enter and the previous one exit; a wheel
// turn goes to the nearest scroll handler under the pointer.
//
// A press that comes within SceneChangeClickGuard seconds (real time) of the click that changed
// the scene is ignored: it is the same finger tapping twice, not a choice on the new screen (a
// double tap on a pop-up's Continue would otherwise press whatever the next scene has under it).
// Code that changes what lies under the finger within a scene asks for the same with
// GuardAgainstDoubleTap.
#include <functional>
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/ui/pointer_events.h"

namespace kw::ui {

class EventSystem final : public EngineSystem {
 public:
  static EventSystem& Current();

  static constexpr double SceneChangeClickGuard = 0.35;

  float DragThreshold() const { return _dragThreshold; }
  void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

  // Every raycast-target graphic under the point, top-most first: screen canvases above world
  // canvases, higher sorting order first, later in the hierarchy first; clipped by masks.
  std::vector<RaycastResult> RaycastAll(Vector2 screen) const;

  GameObject* SelectedGameObject() const { return _selected.Get(); }
  // The object that last heard OnPointerEnter and not yet OnPointerExit.
  GameObject* HoveredGameObject() const { return _hovered.Get(); }
  // Deselects the previous one (OnDeselect) and selects this one (OnSelect); null clears.
  void SetSelectedGameObject(GameObject* object);

  bool IsPointerDragging() const { return _pressed && _data.dragging; }
  const PointerEventData& CurrentPointer() const { return _data; }

  // Presses within SceneChangeClickGuard of the last click are ignored from now on, as after a
  // scene change: for a click that swaps one panel for another under the finger.
  void GuardAgainstDoubleTap() { _ignorePressesUntil = _lastClickTime + SceneChangeClickGuard; }

  void EarlyUpdate() override;
  void OnSceneLoaded() override;

  // The nearest object from start upward with a live handler of type H; null if none.
  template <class H>
  static GameObject* GetEventHandler(GameObject* start);
  // Calls fn on every live handler of type H on object; false if it has none.
  template <class H>
  static bool Execute(GameObject* object, const std::function<void(H&)>& fn);
  // Execute on the nearest object that has a handler; that object, or null.
  template <class H>
  static GameObject* ExecuteHierarchy(GameObject* start, const std::function<void(H&)>& fn);

 private:
  void Process();
  void ProcessDrag();
  void ProcessHoverAndWheel();

  PointerEventData _data;
  bool _pressed = false;
  Vector2 _lastPosition;
  float _dragThreshold = 10;
  Ref<GameObject> _selected;
  Ref<GameObject> _hovered;
  Vector2 _hoverPosition{-1e9f, -1e9f};
  double _lastClickTime = -1e9;
  double _ignorePressesUntil = -1e9;
};

// The ray cast at the pointer hits an element whose object is on a layer in mask ("UI" by
// default): the pointer is over the interface, not the field.
bool TouchesScreenSpaceUI(LayerMask mask = LayerMask::Layer(5));

template <class H>
bool EventSystem::Execute(GameObject* object, const std::function<void(H&)>& fn) {
  if (!object || !object->ActiveInHierarchy()) return false;
  bool any = false;
  for (H* h : object->GetComponents<H>()) {
    auto* c = dynamic_cast<Component*>(h);
    if (!c || !c->IsActiveAndEnabled() || !h->ReceivesPointerEvents()) continue;
    any = true;
    fn(*h);
  }
  return any;
}

template <class H>
GameObject* EventSystem::GetEventHandler(GameObject* start) {
  for (Transform* t = start ? &start->transform() : nullptr; t; t = t->Parent()) {
    for (H* h : t->gameObject().GetComponents<H>()) {
      auto* c = dynamic_cast<Component*>(h);
      if (c && c->IsActiveAndEnabled() && h->ReceivesPointerEvents()) return &t->gameObject();
    }
  }
  return nullptr;
}

template <class H>
GameObject* EventSystem::ExecuteHierarchy(GameObject* start, const std::function<void(H&)>& fn) {
  GameObject* target = GetEventHandler<H>(start);
  if (target) Execute<H>(target, fn);
  return target;
}

}  // namespace kw::ui

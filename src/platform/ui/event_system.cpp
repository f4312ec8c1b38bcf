/*
 * Follows one pointer through hover, press, drag and release, and calls the handlers of the UI
 * objects it meets. EarlyUpdate lays out the UI, then handles hover and wheel, then the press. A
 * press fills _data, which lives until the release and records the pressed object and the drag
 * target; ProcessDrag may take the press away in between. Objects are held through Ref, since
 * handlers may destroy them.
 */
#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace kw::ui {

namespace {
// Fails for a transform that flattens its element, such as a scale of 0, which then cannot be hit.
// For scale 2 and offset 10, the inverse has scale 0.5 and offset -5, so screen 30 maps back to
// local 10.
bool Invert(const Affine2D& m, Affine2D& out) {
  float det = m.Determinant();
  if (std::fabs(det) < 1e-12f) return false;
  float inv = 1.0f / det;
  out.a = m.d * inv;
  out.b = -m.b * inv;
  out.c = -m.c * inv;
  out.d = m.a * inv;
  out.tx = -(out.a * m.tx + out.c * m.ty);
  out.ty = -(out.b * m.tx + out.d * m.ty);
  return true;
}
}  // namespace

EventSystem& EventSystem::Current() { return Engine::Current().System<EventSystem>(); }

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen) const {
  std::vector<RaycastResult> hits;
  std::vector<Canvas*> canvases = UI().CanvasesInDrawOrder();
  // Canvases are walked last drawn first. Within one canvas the walk meets lower elements first,
  // so its hits are gathered apart and appended in reverse.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    Canvas* canvas = *it;
    std::vector<RaycastResult> inCanvas;
    UISystem::Walk(*canvas, [&](const UISystem::Visit& v) {
      if (v.clip && !v.clip->Contains(screen)) return;
      for (Graphic* g : v.rect.UIComponents().graphics) {
        if (!g->IsActiveAndEnabled() || g->IsDestroying() || !g->RaycastTarget()) continue;
        Affine2D inv;
        if (!Invert(v.localToScreen, inv)) continue;
        // The test runs in the element's own space, so rotated and scaled elements are hit by
        // their true shape.
        if (!g->HitTest(inv.Apply(screen))) continue;
        inCanvas.push_back({&g->gameObject(), g, canvas, screen});
      }
    }, &screen);
    hits.insert(hits.end(), inCanvas.rbegin(), inCanvas.rend());
  }
  return hits;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  GameObject* previous = _selected.Get();
  if (previous == object) return;
  // Stored before the handlers run, so they see the new selection. If a deselect handler selects
  // something else, the check below keeps this object from hearing a stale OnSelected.
  _selected = object;
  if (previous) Execute<IDeselectHandler>(previous, [](IDeselectHandler& h) { h.OnDeselected(); });
  if (object && _selected.Get() == object) Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelected(); });
}

void EventSystem::OnSceneLoaded() {
  // With the last click at 10.0 s, presses are ignored until 10.35 s.
  GuardAgainstDoubleTap();
  _data = PointerEventData{};
  // A press held across the load is forgotten, so its release does nothing in the new scene.
  _pressed = false;
  _selected.Reset();
  _hovered.Reset();
  // A position the pointer cannot have makes the next frame count as a move, so hover is worked
  // out anew.
  _hoverPosition = {-1e9f, -1e9f};
}

void EventSystem::EarlyUpdate() {
  // Layout comes first so that ray casts see this frame's rectangles. Hover precedes the press, so
  // a pointer that arrives and presses in one frame sends enter before down.
  UI().UpdateLayout();
  ProcessHoverAndWheel();
  Process();
}

void EventSystem::ProcessHoverAndWheel() {
  InputState& input = Engine::Current().Input();
  const Vector2 pos = input.PointerPosition();
  const Vector2 wheel = input.WheelDelta();
  const bool moved = pos != _hoverPosition;
  // A still pointer over a still screen needs no ray cast.
  if (!moved && wheel == Vector2{}) return;
  _hoverPosition = pos;
  std::vector<RaycastResult> hits = RaycastAll(pos);
  GameObject* top = hits.empty() ? nullptr : hits.front().gameObject;
  PointerEventData e;
  e.position = pos;
  e.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
  if (moved) {
    // Handlers are compared, not the graphics hit: moving from a button's label to its image sends
    // no events.
    GameObject* entered = GetEventHandler<IPointerEnterHandler>(top);
    GameObject* previous = _hovered.Get();
    if (entered != previous) {
      _hovered = entered;
      // Either object may be null; Execute then does nothing.
      Execute<IPointerExitHandler>(previous, [&e](IPointerExitHandler& h) { h.OnPointerExit(e); });
      Execute<IPointerEnterHandler>(entered, [&e](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
    }
  }
  if (wheel != Vector2{}) {
    e.scrollDelta = wheel;
    ExecuteHierarchy<IScrollHandler>(top, [&e](IScrollHandler& h) { h.OnScroll(e); });
  }
}

void EventSystem::Process() {
  InputState& input = Engine::Current().Input();
  const Vector2 pos = input.PointerPosition();
  // Only a press or a release needs to know what lies under the pointer.
  if (!input.PointerDown() && !(input.PointerUp() && _pressed) && !_pressed) return;
  RaycastResult current;
  if (input.PointerDown() || input.PointerUp()) {
    std::vector<RaycastResult> hits = RaycastAll(pos);
    if (!hits.empty()) current = hits.front();
  }
  GameObject* currentObject = current.gameObject;

  // Returning before _pressed is set makes the release of an ignored press do nothing as well.
  if (input.PointerDown() && Time::UnscaledTime() < _ignorePressesUntil) return;
  if (input.PointerDown()) {
    _data = PointerEventData{};
    _data.position = _data.pressPosition = pos;
    _data.eligibleForClick = true;
    _data.pointerCurrentRaycast = _data.pointerPressRaycast = current;
    _lastPosition = pos;
    _pressed = true;

    // Focus follows the press: whatever can be selected under it, or nothing.
    SetSelectedGameObject(GetEventHandler<ISelectHandler>(currentObject));

    GameObject* pressed =
        ExecuteHierarchy<IPointerDownHandler>(currentObject, [this](IPointerDownHandler& h) { h.OnPointerDown(_data); });
    // An object that takes clicks but not presses still has to be remembered for the release. When
    // a down handler was found, that object is the press, even if only a parent takes clicks; the
    // parent then gets no click.
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(currentObject);
    _data.pointerPress = pressed;
    _data.rawPointerPress = currentObject;
    GameObject* drag = GetEventHandler<IDragHandler>(currentObject);
    _data.pointerDrag = drag;
    if (drag)
      Execute<IInitializePotentialDragHandler>(
          drag, [this](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(_data); });
  }

  if (!_pressed) return;
  // Between press and release no ray is cast, so the last known hit stays.
  if (current) _data.pointerCurrentRaycast = current;
  // Zero in the frame of the press, which set _lastPosition to pos.
  _data.delta = pos - _lastPosition;
  _data.position = pos;
  _lastPosition = pos;
  // Runs before the release is handled, so a move that passes the threshold in the release frame
  // still cancels the click.
  ProcessDrag();

  if (input.PointerUp()) {
    _pressed = false;
    GameObject* press = _data.pointerPress.Get();
    Execute<IPointerUpHandler>(press, [this](IPointerUpHandler& h) { h.OnPointerUp(_data); });
    GameObject* clickTarget = GetEventHandler<IPointerClickHandler>(currentObject);
    // A click needs the release to be over the object that was pressed, or over a child whose
    // nearest click handler it is.
    if (press && press == clickTarget && _data.eligibleForClick) {
      // Stamped before the handlers run, so a handler that asks for the double-tap guard gets it.
      const double previousClick = _lastClickTime;
      _lastClickTime = Time::UnscaledTime();
      if (!Execute<IPointerClickHandler>(press, [this](IPointerClickHandler& h) { h.OnPointerClick(_data); }))
        _lastClickTime = previousClick;
    }
    // The dragged object hears the end of the drag after any up and click.
    if (_data.dragging)
      Execute<IEndDragHandler>(_data.pointerDrag.Get(), [this](IEndDragHandler& h) { h.OnEndDrag(_data); });
    _data.dragging = false;
    _data.pointerPress.Reset();
    _data.rawPointerPress.Reset();
    _data.pointerDrag.Reset();
  }
}

void EventSystem::ProcessDrag() {
  GameObject* drag = _data.pointerDrag.Get();
  if (!drag) return;
  bool began = false;
  if (!_data.dragging) {
    Vector2 moved = _data.position - _data.pressPosition;
    // Squares are compared: with a threshold of 10, a move of (6, 8) gives 100, which is not below
    // 100, so the drag begins.
    if (_data.useDragThreshold && moved.SqrMagnitude() < _dragThreshold * _dragThreshold) return;
    _data.dragging = true;
    began = true;
    Execute<IBeginDragHandler>(drag, [this](IBeginDragHandler& h) { h.OnBeginDrag(_data); });
  }
  // The drag takes the press away from whatever was pressed, so it will not click.
  if (GameObject* press = _data.pointerPress.Get(); press && press != drag) {
    // An object that is both pressed and dragged skips this and can still be clicked on release.
    Execute<IPointerUpHandler>(press, [this](IPointerUpHandler& h) { h.OnPointerUp(_data); });
    _data.eligibleForClick = false;
    _data.pointerPress.Reset();
    _data.rawPointerPress.Reset();
  }
  // The first OnDrag follows OnBeginDrag in the same frame; later ones need movement. The target
  // is read again because OnBeginDrag may have changed or destroyed it.
  if (began || _data.delta.SqrMagnitude() > 0)
    Execute<IDragHandler>(_data.pointerDrag.Get(), [this](IDragHandler& h) { h.OnDrag(_data); });
}

// World canvases count too, as RaycastAll covers both kinds. Every hit is checked, so an element
// in mask is found even beneath one on another layer.
bool TouchesScreenSpaceUI(LayerMask mask) {
  for (const RaycastResult& hit : EventSystem::Current().RaycastAll(Input::PointerPosition())) {
    if (mask.Contains(hit.gameObject->Layer())) return true;
  }
  return false;
}

}  // namespace kw::ui

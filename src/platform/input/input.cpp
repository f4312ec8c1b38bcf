/*
 * Collects input between frames and publishes it once per frame, so reads within a frame agree.
 * The Queue calls only add to what is waiting; BeginFrame replays the pointer events in order,
 * puts the rest in place of the last frame's values and empties the queues. The static Input
 * functions forward to the current engine's state.
 */
#include "platform/input/input.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace kw {

void InputState::QueuePointerMove(Vector2 p) { _queue.push_back({PointerEvent::Move, p}); }
void InputState::QueuePointerDown(Vector2 p) { _queue.push_back({PointerEvent::Down, p}); }
void InputState::QueuePointerUp(Vector2 p) { _queue.push_back({PointerEvent::Up, p}); }
void InputState::QueueText(const std::string& utf8) { _queuedText += utf8; }
void InputState::QueueKey(Key key) { _queuedKeys.push_back(key); }
void InputState::QueueWheel(Vector2 notches) { _queuedWheel = _queuedWheel + notches; }

void InputState::QueueDroppedFile(std::filesystem::path file) { _queuedDropped.push_back(std::move(file)); }

void InputState::BeginFrame() {
  _down = _up = false;
  for (const auto& e : _queue) {
    _position = e.position;
    // A press and release queued in one frame set both flags and leave _held false, so a short tap
    // is not lost. A second Down while held moves the pointer but reports no new press.
    if (e.kind == PointerEvent::Down && !_held) {
      _down = true;
      _held = true;
    } else if (e.kind == PointerEvent::Up && _held) {
      _up = true;
      _held = false;
    }
  }
  _queue.clear();
  _text = std::move(_queuedText);
  // A moved-from string has unspecified contents, so it is cleared before new text is appended.
  _queuedText.clear();
  _keys = std::move(_queuedKeys);
  _queuedKeys.clear();
  _wheel = _queuedWheel;
  _queuedWheel = {};
  _dropped = std::move(_queuedDropped);
  _queuedDropped.clear();
}

bool InputState::KeyPressed(Key key) const { return std::find(_keys.begin(), _keys.end(), key) != _keys.end(); }

Vector2 Input::PointerPosition() { return Engine::Current().Input().PointerPosition(); }
const std::vector<std::filesystem::path>& Input::FilesDropped() { return Engine::Current().Input().FilesDropped(); }
bool Input::PointerDown() { return Engine::Current().Input().PointerDown(); }
bool Input::PointerHeld() { return Engine::Current().Input().PointerHeld(); }
bool Input::PointerUp() { return Engine::Current().Input().PointerUp(); }
const std::string& Input::TextEntered() { return Engine::Current().Input().TextEntered(); }
bool Input::KeyPressed(Key key) { return Engine::Current().Input().KeyPressed(key); }
Vector2 Input::WheelDelta() { return Engine::Current().Input().WheelDelta(); }

}  // namespace kw

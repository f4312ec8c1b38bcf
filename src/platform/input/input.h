#pragma once
// One pointer (the finger; the mouse on desktop), the mouse wheel, plus the few keys and typed
// text that input fields and menus need, and files dropped on the window. Positions are screen
// pixels, origin top-left, y down.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace kw {

enum class Key { Backspace, Return, Escape, Left, Right, Delete, Home, End };

class InputState {
 public:
  // Queued by back-ends and tests; applied at the start of the next frame.
  void QueuePointerMove(Vector2 position);
  void QueuePointerDown(Vector2 position);
  void QueuePointerUp(Vector2 position);
  void QueueText(const std::string& utf8);
  void QueueKey(Key key);
  // Wheel notches: x to the right, y away from the user (up); summed until the next frame.
  void QueueWheel(Vector2 notches);
  // A file dropped on the window (its path as the system gave it); nothing is opened here.
  void QueueDroppedFile(std::filesystem::path file);

  void BeginFrame();

  Vector2 PointerPosition() const { return _position; }
  bool PointerDown() const { return _down; }
  bool PointerHeld() const { return _held; }
  bool PointerUp() const { return _up; }
  const std::string& TextEntered() const { return _text; }
  bool KeyPressed(Key key) const;
  const std::vector<Key>& KeysPressed() const { return _keys; }
  Vector2 WheelDelta() const { return _wheel; }
  // Files dropped this frame, in the order dropped.
  const std::vector<std::filesystem::path>& FilesDropped() const { return _dropped; }

 private:
  struct PointerEvent {
    enum Kind { Move, Down, Up } kind;
    Vector2 position;
  };
  std::vector<PointerEvent> _queue;
  std::string _queuedText;
  std::vector<Key> _queuedKeys;
  Vector2 _queuedWheel;
  Vector2 _wheel;
  Vector2 _position;
  bool _down = false, _held = false, _up = false;
  std::string _text;
  std::vector<Key> _keys;
  std::vector<std::filesystem::path> _queuedDropped;
  std::vector<std::filesystem::path> _dropped;
};

// The current engine's input, as game code reads it.
class Input {
 public:
  static Vector2 PointerPosition();
  static bool PointerDown();  // pressed this frame
  static bool PointerHeld();
  static bool PointerUp();    // released this frame
  static const std::string& TextEntered();
  static bool KeyPressed(Key key);
  static Vector2 WheelDelta();
  static const std::vector<std::filesystem::path>& FilesDropped();
};

}  // namespace kw

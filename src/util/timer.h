#pragma once
// A countdown its owner ticks once a frame in game time, so it stands still while the game is
// paused. Owners start it by setting TimeRemaining. It reads finished only at exactly 0: a tick
// that takes it below 0 leaves it there, and the next tick sets it to 0.
namespace kw {

class Timer {
 public:
  float TimeRemaining = 0;

  // Steps by the frame's scaled delta time.
  void Tick();
  void Tick(float deltaTime);
  bool IsFinished() const { return TimeRemaining == 0; }
};

}  // namespace kw

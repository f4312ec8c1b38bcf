#pragma once
// A module that the frame calls at fixed points (physics, rendering, audio, UI events).
// Get or create one with Engine::Current().System<T>().

namespace kw {

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // After input is sampled, before the frame's game time is reckoned (only the real-time clock
  // is up to date) and before fixed steps.
  virtual void EarlyUpdate() {}
  // Each fixed step, after every FixedUpdate.
  virtual void FixedStep() {}
  // After LateUpdate and tweens.
  virtual void Render() {}
  // After a scene was built and woken.
  virtual void OnSceneLoaded() {}
};

}  // namespace kw

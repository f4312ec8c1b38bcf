#pragma once
// The unit of behaviour attached to a GameObject. Every step is optional; the frame calls them in
// the order of the frame (see Engine). Enabled() switches the steps off without stopping the
// component's routines; deactivating or destroying the object stops them.
//
// The frame steps (FixedUpdate, Update, LateUpdate) reach only the components whose class
// overrides them: the engine learns that a class does not when the base step is first reached,
// and from then on skips every component of that class. The base steps are private for that
// reason: an override cannot call them (there is nothing in them to call).
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/object.h"
#include "platform/routine/routine.h"

namespace kw {

class GameObject;
class Transform;
class Collider2D;
class Engine;
class StepList;

// The frame steps that are dispatched only to the classes that override them.
enum class FrameStep : uint8_t { FixedUpdate, Update, LateUpdate };
inline constexpr int FrameStepCount = 3;

namespace detail {
// Per class, a bit for each frame step it may override; cleared when the base step is reached.
uint8_t& FrameStepsOfClass(const std::type_info& type);
template <class T>
uint8_t ClassFrameSteps() {
  static uint8_t& steps = FrameStepsOfClass(typeid(T));
  return steps;
}
}  // namespace detail

class Component : public Object {
 public:
  Component() = default;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *_gameObject; }
  // Kept beside the object: the frame reads a component's transform more than anything else.
  Transform& transform() const { return *_transform; }

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, awake and on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const { return _live; }
  bool IsDestroying() const { return _destroying; }

  template <class T>
  T* GetComponent() const;

  // Starts at once and runs up to the first wait. Refused (empty handle, logged) on an
  // inactive object, as such a routine could never run.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();

  // Trigger callbacks from the physics step; they reach only components whose class overrides them.
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  // Which of them this component's class overrides (TriggerCallback bits).
  uint8_t TriggerCallbacks() const { return _triggerCallbacks; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Engine;
  friend class GameObject;
  friend class RoutineScheduler;
  friend class StepList;

  virtual void FixedUpdate();
  virtual void Update();
  virtual void LateUpdate();
  // Reached only by classes that do not override the step.
  void StepNotOverridden(FrameStep step);
  bool ClassMayOverride(FrameStep step) const { return (_frameSteps >> static_cast<int>(step)) & 1u; }

  static constexpr uint32_t NotListed = ~0u;

  GameObject* _gameObject = nullptr;
  Transform* _transform = nullptr;
  uint32_t _registryIndex = 0;
  uint32_t _stepSlot[FrameStepCount] = {NotListed, NotListed, NotListed};  // index in the engine's step lists
  uint8_t _frameSteps = 0;  // the class's, when attached
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _live = false;
  bool _pendingStart = false;
  bool _destroying = false;
  uint8_t _triggerCallbacks = 0x7;  // set by AddComponent from the class
  std::vector<uint64_t> _routines;
};

enum TriggerCallback : uint8_t { TriggerEnterCallback = 1, TriggerStayCallback = 2, TriggerExitCallback = 4 };

// The trigger callbacks T or a class between it and Component declares. A callback T cannot
// name plainly (hidden, overloaded) counts as declared, so none is ever dropped.
template <class T>
constexpr uint8_t TriggerCallbacksOf() {
  using Base = void (Component::*)(Collider2D&);
  uint8_t bits = 0;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::OnTriggerEnter2D), Base>; }) bits |= TriggerEnterCallback;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::OnTriggerStay2D), Base>; }) bits |= TriggerStayCallback;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::OnTriggerExit2D), Base>; }) bits |= TriggerExitCallback;
  return bits;
}

}  // namespace kw

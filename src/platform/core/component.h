#pragma once
// The unit of behaviour attached to a GameObject. Every step is optional; the frame calls them in
// the order of the frame (see Engine). Enabled() switches the steps off without stopping the
// component's routines; deactivating or destroying the object stops them.
#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/core/object.h"
#include "platform/routine/routine.h"

namespace kw {

class GameObject;
class Transform;
class Collider2D;
class Engine;

class Component : public Object {
 public:
  Component() = default;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *_gameObject; }
  Transform& transform() const;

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
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Engine;
  friend class GameObject;
  friend class RoutineScheduler;

  GameObject* _gameObject = nullptr;
  size_t _registryIndex = 0;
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

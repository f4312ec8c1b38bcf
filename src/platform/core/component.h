#pragma once
// The unit of behaviour attached to a GameObject. Every step is optional; the frame calls them in
// the order of the frame (see Engine). Enabled() switches the steps off without stopping the
// component's routines; deactivating or destroying the object stops them.
#include <cstdint>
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

  // Trigger callbacks from the physics step.
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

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
  std::vector<uint64_t> _routines;
};

}  // namespace kw

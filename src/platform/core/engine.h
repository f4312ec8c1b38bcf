#pragma once
// The engine: owns every object, the clock, routines, tweens, input, scenes and systems, and runs
// the frame. One exists at a time (the app's, or a test's); Engine::Current() reaches it.
//
// The frame (Tick):
//   1. input is sampled; systems' EarlyUpdate (real time only); OnFrameStart. The frame's game
//      time is then the real time, scaled,
//      but no more than its fixed steps can cover (maxFixedStepsPerFrame x fixedDeltaTime)
//   2. fixed steps from scaled time (none at time scale 0, at most maxFixedStepsPerFrame), each:
//      pending Starts, FixedUpdate, pending Starts again, then systems' FixedStep (physics), so
//      nothing hears a trigger callback before its Start, wherever it was created
//   3. Start of components that have not started, then Update
//   4. routines waiting for a time, the next frame or a condition
//   5. LateUpdate
//   6. tweens
//   7. systems' Render
//   8. routines waiting for the end of the frame
//   9. deferred destroys
// Scene loads asked for during a frame happen between frames.
//
// A frame's times: Tick(seconds) takes the real time since the last frame as both its game and
// real time; Tick(FrameTimes) lets the caller run game frames of a fixed length (a battle in
// 1/60 s frames, several to a drawn frame), with the real time split among them and the drawing
// left out of all but the last. OnFrameStart is raised after input and systems' EarlyUpdate (the
// UI's clicks), before the frame's game time is reckoned and its fixed steps run: what must land
// at the start of a frame (a player's orders; a pause holding this very frame) lands there.
//
// FixedUpdate, Update and LateUpdate reach, in creation order, only the components that are live
// (enabled, on an active object), have started, and whose class overrides the step. One switched
// off or destroyed during a pass is not called later in it; one switched on during a pass joins
// the step from its next pass.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/step_list.h"
#include "platform/event/event.h"
#include "platform/routine/routine_scheduler.h"
#include "platform/time/time.h"

namespace kw {

class TweenManager;
class InputState;
class SceneManagerState;
using ObjectTemplate = std::function<void(GameObject&)>;

// One frame's clock: `game` is the frame's length before the time scale, `unscaled` the real
// time it stands for; `draw` false leaves the render step out (layout still runs).
struct FrameTimes {
  double game = 0;
  double unscaled = 0;
  bool draw = true;
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  // --- objects ---
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  // Builds an object tree with the template, places it at the world position, then runs Awake and
  // OnEnable. Without a rotation (nullopt, or {}) the root keeps the rotation the template gave it;
  // a rotation given, zero included, is set in world space.
  GameObject& Instantiate(const ObjectTemplate& objectTemplate, std::string name, Vector3 position = {},
                          std::optional<Vector3> eulerAngles = std::nullopt, Transform* parent = nullptr);
  // At the end of the frame (or at a scene load, whichever comes first), once. Deactivating what
  // is to be destroyed still runs OnDisable and stops its routines at once.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  // Now, with OnDisable/OnDestroy; for the engine itself and tests.
  void DestroyImmediate(GameObject& object);
  void DontDestroyOnLoad(GameObject& object);

  // Components of type T on objects active in the hierarchy, in creation order.
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Component* c : _components) {
      if (!c || c->_destroying) continue;
      if (!includeInactive && !c->gameObject().ActiveInHierarchy()) continue;
      if (auto* t = detail::ComponentAs<T>(c)) out.push_back(t);
    }
    return out;
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Component* c : _components) {
      if (!c || c->_destroying) continue;
      if (!includeInactive && !c->gameObject().ActiveInHierarchy()) continue;
      if (auto* t = detail::ComponentAs<T>(c)) return t;
    }
    return nullptr;
  }
  size_t ObjectCount() const { return _objectCount; }

  // Objects created between BeginBuild and EndBuild wake (Awake, OnEnable) when the outermost
  // build ends, so a template or scene builder can set fields before any component runs.
  void BeginBuild();
  void EndBuild();

  // --- the frame ---
  void Tick(double realDeltaSeconds) { Tick(FrameTimes{realDeltaSeconds, realDeltaSeconds, true}); }
  void Tick(const FrameTimes& times);
  // False inside a frame whose drawing is left out.
  bool DrawsThisFrame() const { return _drawsThisFrame; }
  Event<>& OnFrameStart() { return _onFrameStart; }
  TimeState& Clock() { return _time; }
  const TimeState& Clock() const { return _time; }
  RoutineScheduler& Routines() { return _routines; }
  TweenManager& Tweens() { return *_tweens; }
  InputState& Input() { return *_input; }
  SceneManagerState& Scenes() { return *_scenes; }

  template <class T>
  T& System() {
    auto it = _systemIndex.find(std::type_index(typeid(T)));
    if (it != _systemIndex.end()) return static_cast<T&>(*it->second);
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    _systemIndex[std::type_index(typeid(T))] = owned.get();
    _systems.push_back(std::move(owned));
    return ref;
  }
  template <class T>
  T* FindSystem() const {
    auto it = _systemIndex.find(std::type_index(typeid(T)));
    return it == _systemIndex.end() ? nullptr : static_cast<T*>(it->second);
  }
  template <class T, class... A>
  T& InstallSystem(A&&... args) {
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *owned;
    _systemIndex[std::type_index(typeid(T))] = owned.get();
    _systems.push_back(std::move(owned));
    return ref;
  }

  // A headless run: nothing it does is ever drawn or heard. Work done only for the eye or the ear
  // (particles, making and playing sounds) skips itself; nothing the game's logic reads differs.
  void SetHeadless(bool headless) { _headless = headless; }
  bool Headless() const { return _headless; }

  // Scene switching, used by SceneManager.
  void UnloadSceneObjects();
  // A loaded scene's fixed steps fall at the same times after its load whatever ran before, so
  // a battle plays the same on its own as after another.
  void RestartFixedSteps();
  void NotifySceneLoaded();

 private:
  friend class GameObject;
  friend class Component;

  void Register(Component& c);
  void WakeComponent(Component& c);    // the object became active, or the build ended
  void SleepComponent(Component& c);   // the object became inactive
  void ProcessDestroys();
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& c);
  // Closes the gaps destroys left in the registries: always, or once they are many.
  void CompactRegistries(bool always = false);
  void RunStarts();
  void RunFixedSteps();
  // Calls the step on its list's members, in creation order.
  template <class Call>
  void RunStep(FrameStep step, Call call);
  // Membership of the step lists: live, started, and of a class that may override the step.
  void ListSteps(Component& c);
  void UnlistSteps(Component& c);
  void UnlistStep(Component& c, FrameStep step);
  float GameDeltaTime(float realDeltaSeconds) const;

  static Engine* s_current;
  Engine* _previous = nullptr;

  TimeState _time;
  RoutineScheduler _routines{_time};
  std::unique_ptr<TweenManager> _tweens;
  std::unique_ptr<InputState> _input;
  std::unique_ptr<SceneManagerState> _scenes;

  std::vector<std::unique_ptr<GameObject>> _objects;  // creation order; null after destroy
  std::vector<Component*> _components;                // creation order; null after destroy
  StepList _steps[FrameStepCount] = {StepList(FrameStep::FixedUpdate), StepList(FrameStep::Update),
                                     StepList(FrameStep::LateUpdate)};
  std::vector<Ref<Component>> _pendingStarts;
  std::vector<Ref<GameObject>> _destroyQueue;
  std::vector<Ref<Component>> _componentDestroyQueue;
  std::vector<Ref<GameObject>> _building;
  std::vector<std::unique_ptr<EngineSystem>> _systems;
  std::unordered_map<std::type_index, EngineSystem*> _systemIndex;
  Event<> _onFrameStart;
  bool _drawsThisFrame = true;
  int _buildDepth = 0;
  size_t _objectCount = 0;
  bool _headless = false;
  size_t _holes = 0;
  double _fixedAccumulator = 0;
  uint64_t _nextInstanceId = 1;
};

// Shorthands for the current engine, as game code writes them.
GameObject& CreateObject(std::string name, Transform* parent = nullptr);
void Destroy(GameObject& object);
void Destroy(Component& component);
void DontDestroyOnLoad(GameObject& object);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return Engine::Current().FindObjectsOfType<T>(includeInactive);
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return Engine::Current().FindObjectOfType<T>(includeInactive);
}

}  // namespace kw

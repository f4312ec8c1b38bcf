/*
 * Owns the game objects and drives each frame from input through fixed steps, updates, routines,
 * tweens and rendering to destruction. A component goes from Register to WakeComponent, which runs
 * Awake and OnEnable and queues it for RunStarts; it enters the step lists only after Start.
 * Destroy just marks and queues, and ProcessDestroys does the freeing late in Tick. Freed entries
 * leave null slots in the registries until CompactRegistries closes them. Because callbacks can
 * destroy things, the queues hold Refs, which read empty once their target is gone.
 */
#include "platform/core/engine.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/core/scene_manager.h"
#include "platform/input/input.h"
#include "platform/tween/tween_manager.h"

namespace kw {

Engine* Engine::s_current = nullptr;

namespace {
// This object and everything below it, parents before children.
void ForEachInTree(GameObject& root, const std::function<void(GameObject&)>& fn) {
  fn(root);
  for (Transform* child : root.transform().Children()) ForEachInTree(child->gameObject(), fn);
}
}  // namespace

Engine::Engine()
    : _tweens(std::make_unique<TweenManager>()),
      _input(std::make_unique<InputState>()),
      _scenes(std::make_unique<SceneManagerState>()) {
  // Engines nest: the newest is current until it dies, then the one before it again.
  _previous = s_current;
  s_current = this;
}

Engine::~Engine() {
  // Everything is destroyed with its callbacks while this engine is still current.
  for (auto& obj : _objects) {
    // Roots are enough, as DestroyNow takes the whole subtree. It nulls slots instead of erasing
    // them, hence the null test.
    if (obj && !obj->transform().Parent()) DestroyNow(*obj);
  }
  _objects.clear();
  _tweens->KillAll();
  _systems.clear();
  if (s_current == this) s_current = _previous;
}

Engine& Engine::Current() {
  assert(s_current && "no Engine exists");
  return *s_current;
}
bool Engine::HasCurrent() { return s_current != nullptr; }

GameObject& Engine::CreateObject(std::string name, Transform* parent) {
  auto owned = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& obj = *owned;
  obj._instanceId = _nextInstanceId++;
  obj._storeIndex = _objects.size();
  _objects.push_back(std::move(owned));
  ++_objectCount;
  // While a build is open, a new object is held back: Register and WakeComponent leave its
  // components asleep until EndBuild clears the flag.
  if (_buildDepth > 0) {
    obj._buildPending = true;
    _building.emplace_back(obj);
  }
  if (parent) {
    obj._transform.SetParent(parent, false);
    if (parent->gameObject()._persistent) obj._persistent = true;
  }
  return obj;
}

GameObject& Engine::Instantiate(const ObjectTemplate& objectTemplate, std::string name, Vector3 position,
                                std::optional<Vector3> eulerAngles, Transform* parent) {
  // The build stays open until the pose is set, so Awake and OnEnable already see the final
  // position and everything the template added.
  BeginBuild();
  GameObject& root = CreateObject(std::move(name), parent);
  if (objectTemplate) objectTemplate(root);
  if (eulerAngles) root.transform().SetEulerAngles(*eulerAngles);
  root.transform().SetPosition(position);
  EndBuild();
  return root;
}

void Engine::BeginBuild() { ++_buildDepth; }

void Engine::EndBuild() {
  assert(_buildDepth > 0);
  // Only the outermost build wakes anything. A template that instantiates a child takes the depth
  // to 2; the child's EndBuild brings it to 1 and returns, and the parent's reaches 0 and wakes
  // both.
  if (--_buildDepth > 0) return;
  // Taken out first, because a waking component may open a build of its own and refill _building.
  auto built = std::move(_building);
  _building.clear();
  // All flags are cleared before the first wake. In a single pass, an Awake that activates or
  // enables something later in the list would find it still pending, and WakeComponent would
  // ignore it.
  for (auto& ref : built) {
    if (GameObject* obj = ref.Get()) obj->_buildPending = false;
  }
  for (auto& ref : built) {
    GameObject* obj = ref.Get();
    if (!obj || !obj->_activeInHierarchy || obj->_destroying) continue;
    // Components added by a waking component are woken by Attach itself.
    for (size_t i = 0; i < obj->_components.size(); ++i) WakeComponent(*obj->_components[i]);
  }
}

void Engine::Register(Component& c) {
  c._registryIndex = static_cast<uint32_t>(_components.size());
  _components.push_back(&c);
  if (!c._gameObject->_buildPending && c._gameObject->_activeInHierarchy) WakeComponent(c);
}

void Engine::WakeComponent(Component& c) {
  if (c._destroying) return;
  GameObject& obj = *c._gameObject;
  if (!obj._activeInHierarchy || obj._buildPending) return;
  if (!c._awoken) {
    // Set before the call, so that a nested wake from inside Awake cannot run it a second time.
    c._awoken = true;
    c.Awake();
    // Awake may have destroyed the component or deactivated its object; OnEnable must not follow
    // then.
    if (c._destroying || !obj._activeInHierarchy) return;
  }
  if (c._enabled && !c._live) {
    c._live = true;
    // A component enabled again returns to the step lists here. On its first wake it is left out,
    // and RunStarts lists it after Start, so no step comes before Start.
    if (c._started) ListSteps(c);
    c.OnEnable();
    // _pendingStart keeps a component switched off and on before its Start from being queued
    // twice.
    if (!c._started && !c._pendingStart) {
      c._pendingStart = true;
      _pendingStarts.emplace_back(c);
    }
  }
}

// Used when the object goes away or the component is destroyed. SetEnabled(false) does the first
// two parts itself and leaves the routines running.
void Engine::SleepComponent(Component& c) {
  UnlistSteps(c);
  if (c._live) {
    c._live = false;
    c.OnDisable();
  }
  _routines.StopAll(c);
}

void Engine::ListSteps(Component& c) {
  for (int s = 0; s < FrameStepCount; ++s) {
    if (c.ClassMayOverride(static_cast<FrameStep>(s))) _steps[s].Add(c);
  }
}

void Engine::UnlistSteps(Component& c) {
  for (StepList& list : _steps) list.Remove(c);
}

void Engine::UnlistStep(Component& c, FrameStep step) { _steps[static_cast<int>(step)].Remove(c); }

template <class Call>
void Engine::RunStep(FrameStep step, Call call) {
  StepList& list = _steps[static_cast<int>(step)];
  list.Prepare();
  list.ForEach(call);
}

void Engine::RunFixedSteps() {
  int steps = 0;
  // The small tolerance lets a step that falls short only by rounding run now instead of a frame
  // late. With a step of 0.02 and 0.05 accumulated, two steps run and about 0.01 is carried over.
  while (_fixedAccumulator + 1e-7 >= _time.fixedDeltaTime && _time.fixedDeltaTime > 0) {
    if (steps == _time.maxFixedStepsPerFrame) {
      // Only if the step length changed under a backlog: drop whole steps, keep the part.
      _fixedAccumulator = std::fmod(_fixedAccumulator, static_cast<double>(_time.fixedDeltaTime));
      break;
    }
    _fixedAccumulator -= _time.fixedDeltaTime;
    _time.fixedTime += _time.fixedDeltaTime;
    // Whatever was created before this step, or in the previous one, starts before its
    // FixedUpdate and before physics can report its first contacts.
    RunStarts();
    _time.inFixedStep = true;
    RunStep(FrameStep::FixedUpdate, [](Component& c) { c.FixedUpdate(); });
    // Lowered around RunStarts, so Start sees inFixedStep false even between FixedUpdate and the
    // systems' step.
    _time.inFixedStep = false;
    RunStarts();  // created by a FixedUpdate: its collider is in this step's physics
    _time.inFixedStep = true;
    for (size_t si = 0; si < _systems.size(); ++si) _systems[si]->FixedStep();
    _time.inFixedStep = false;
    ++steps;
  }
}

void Engine::RunStarts() {
  // Repeats until the queue is empty, since a Start can create components that need their own
  // Start in the same pass.
  while (!_pendingStarts.empty()) {
    auto batch = std::move(_pendingStarts);
    _pendingStarts.clear();
    for (auto& ref : batch) {
      Component* c = ref.Get();
      if (!c) continue;
      // Cleared even when Start is skipped: a component disabled meanwhile is dropped here, and
      // WakeComponent queues it again once it is enabled.
      c->_pendingStart = false;
      if (c->_live && !c->_started && !c->_destroying) {
        c->_started = true;
        c->Start();
        // Start may have disabled or destroyed its own component, which must then stay off the
        // lists.
        if (c->_live) ListSteps(*c);
      }
    }
  }
}

void Engine::Destroy(GameObject& object) {
  if (object._destroying) return;
  // The whole subtree is marked at once but only its top is queued. Destroying a child afterwards
  // does nothing, and a child queued earlier is simply gone when its turn or its parent's comes.
  ForEachInTree(object, [](GameObject& o) { o._destroying = true; });
  _destroyQueue.emplace_back(object);
}

void Engine::Destroy(Component& component) {
  if (component._destroying) return;
  component._destroying = true;
  _componentDestroyQueue.emplace_back(component);
}

void Engine::DestroyImmediate(GameObject& object) {
  object._destroying = true;
  DestroyNow(object);
}

void Engine::DontDestroyOnLoad(GameObject& object) {
  GameObject& root = object.transform().Root().gameObject();
  // Marks from the root down, because UnloadSceneObjects looks at the flag of roots only.
  ForEachInTree(root, [](GameObject& o) { o._persistent = true; });
}

// Works in three passes: put every component to sleep, call every OnDestroy, then free. No object
// of the tree is freed by this call while its callbacks still run, so they can reach one another.
// A callback may itself destroy part of the tree, so the passes go through Refs.
void Engine::DestroyNow(GameObject& root) {
  std::vector<GameObject*> tree;
  ForEachInTree(root, [&](GameObject& o) {
    o._destroying = true;
    tree.push_back(&o);
  });
  std::vector<Ref<GameObject>> refs(tree.begin(), tree.end());
  for (auto& ref : refs) {
    if (GameObject* o = ref.Get()) {
      for (size_t i = 0; i < o->_components.size(); ++i) {
        Component& c = *o->_components[i];
        c._destroying = true;
        SleepComponent(c);
      }
    }
  }
  for (auto& ref : refs) {
    if (GameObject* o = ref.Get()) {
      for (size_t i = 0; i < o->_components.size(); ++i) {
        Component& c = *o->_components[i];
        if (c._awoken) {
          // Cleared first, so a nested destroy cannot call OnDestroy twice; a component that never
          // woke gets no OnDestroy.
          c._awoken = false;
          c.OnDestroy();
        }
      }
    }
  }
  GameObject* top = refs.front().Get();
  if (!top) return;
  top->_transform.DetachFromParent();
  // Children before parents, so no transform points at a freed parent.
  for (auto it = refs.rbegin(); it != refs.rend(); ++it) {
    GameObject* o = it->Get();
    if (!o) continue;
    for (auto& c : o->_components) {
      // The slot is checked against the pointer before it is nulled. Nulling leaves the other
      // entries' indices valid; erasing would shift them.
      if (c->_registryIndex < _components.size() && _components[c->_registryIndex] == c.get()) {
        _components[c->_registryIndex] = nullptr;
        ++_holes;
      }
    }
    o->_transform._children.clear();
    o->_transform._parent = nullptr;
    const size_t index = o->_storeIndex;
    if (index < _objects.size() && _objects[index].get() == o) {
      --_objectCount;
      ++_holes;
      // Frees the object together with its components, so `o` must not be used after this.
      _objects[index].reset();
    }
  }
}

void Engine::DestroyComponentNow(Component& c) {
  c._destroying = true;
  SleepComponent(c);
  if (c._awoken) {
    c._awoken = false;
    c.OnDestroy();
  }
  if (c._registryIndex < _components.size() && _components[c._registryIndex] == &c) {
    _components[c._registryIndex] = nullptr;
    ++_holes;
  }
  auto& list = c._gameObject->_components;
  auto& types = c._gameObject->_componentTypes;
  // The component and type lists run in parallel, so the same index leaves both. After the erase
  // `c` is only compared by address.
  for (size_t i = list.size(); i-- > 0;) {
    if (list[i].get() != &c) continue;
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    types.erase(types.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void Engine::ProcessDestroys() {
  // OnDisable and OnDestroy may queue further destroys, so both queues are drained until neither
  // has anything left.
  while (!_destroyQueue.empty() || !_componentDestroyQueue.empty()) {
    auto components = std::move(_componentDestroyQueue);
    _componentDestroyQueue.clear();
    for (auto& ref : components) {
      if (Component* c = ref.Get()) DestroyComponentNow(*c);
    }
    auto objects = std::move(_destroyQueue);
    _destroyQueue.clear();
    for (auto& ref : objects) {
      if (GameObject* o = ref.Get()) DestroyNow(*o);
    }
  }
}

void Engine::CompactRegistries(bool always) {
  if (_holes == 0) return;
  // Every frame destroys a few traces and blasts: closing the gaps each time would move the
  // whole registry for them. Waiting until a quarter is gaps keeps the cost per destroy fixed.
  if (!always && _holes * 4 < _components.size() + _objects.size()) return;
  std::erase(_components, nullptr);
  // Indices must be renewed after the erase: with a stale one, the check in DestroyNow would fail
  // and leave a dangling pointer in the registry.
  for (size_t i = 0; i < _components.size(); ++i) _components[i]->_registryIndex = static_cast<uint32_t>(i);
  std::erase_if(_objects, [](const std::unique_ptr<GameObject>& o) { return !o; });
  for (size_t i = 0; i < _objects.size(); ++i) _objects[i]->_storeIndex = i;
  _holes = 0;
}

void Engine::UnloadSceneObjects() {
  // Roots are collected before any is destroyed, since the callbacks can create or destroy objects
  // and so change _objects.
  std::vector<Ref<GameObject>> roots;
  for (auto& obj : _objects) {
    if (obj && !obj->_persistent && !obj->transform().Parent()) roots.emplace_back(*obj);
  }
  for (auto& ref : roots) {
    if (GameObject* o = ref.Get()) DestroyNow(*o);
  }
  // Destroys asked for before the load, or by the OnDisable / OnDestroy just run, still happen;
  // those of objects already gone read empty.
  ProcessDestroys();
  CompactRegistries(true);
}

void Engine::RestartFixedSteps() {
  // Drops the unused part of a step and sets the fixed clock level with the game clock.
  _fixedAccumulator = 0;
  _time.fixedTime = _time.time;
  _time.fixedStepFraction = 0;
}

void Engine::NotifySceneLoaded() {
  for (size_t si = 0; si < _systems.size(); ++si) _systems[si]->OnSceneLoaded();
}

float Engine::GameDeltaTime(float realDeltaSeconds) const {
  // The first limit applies to real time, before scaling; the second to scaled time. With a step
  // of 0.02, at most 5 steps and a scale of 2, a frame of 0.08 gives 0.16 and is cut to 0.1.
  float dt = std::min(realDeltaSeconds, _time.maximumDeltaTime) * _time.timeScale;
  // No more game time than the fixed steps can walk, or timers would run ahead of movement.
  if (_time.fixedDeltaTime > 0 && _time.maxFixedStepsPerFrame > 0)
    dt = std::min(dt, _time.fixedDeltaTime * static_cast<float>(_time.maxFixedStepsPerFrame));
  return dt;
}

void Engine::Tick(const FrameTimes& times) {
  _scenes->ProcessPendingLoad(*this);

  // 1. input and the clock
  _input->BeginFrame();
  const float real = static_cast<float>(std::max(0.0, times.unscaled));
  _time.frameCount++;
  _time.unscaledDeltaTime = real;
  _time.unscaledTime += real;
  _drawsThisFrame = times.draw;
  for (size_t si = 0; si < _systems.size(); ++si) _systems[si]->EarlyUpdate();
  // Before the game clock is read: an order landing here (a pause) already holds this frame.
  _onFrameStart.Invoke();
  _time.deltaTime = GameDeltaTime(static_cast<float>(std::max(0.0, times.game)));
  _time.time += _time.deltaTime;
  _time.timeSinceLevelLoad += _time.deltaTime;

  // 2. fixed steps, from scaled time only
  _fixedAccumulator += _time.deltaTime;
  RunFixedSteps();
  // How far the game clock stands into the next step: 0.01 left of a 0.02 step gives 0.5. The
  // clamp covers the slightly negative rest that the tolerance in RunFixedSteps can leave.
  _time.fixedStepFraction =
      _time.fixedDeltaTime > 0 ? static_cast<float>(std::clamp(_fixedAccumulator / _time.fixedDeltaTime, 0.0, 1.0)) : 0;

  // 3. Start, then Update
  RunStarts();
  RunStep(FrameStep::Update, [](Component& c) { c.Update(); });

  // 4. routines
  _routines.ResumeTimed(_time.frameCount);

  // 5. LateUpdate
  RunStep(FrameStep::LateUpdate, [](Component& c) { c.LateUpdate(); });

  // 6. tweens
  _tweens->Update(_time.deltaTime, _time.unscaledDeltaTime);

  // 7. render
  for (size_t si = 0; si < _systems.size(); ++si) _systems[si]->Render();

  // 8. end of frame
  _routines.ResumeEndOfFrame(_time.frameCount);

  // 9. destroys
  ProcessDestroys();
  CompactRegistries();

  _scenes->ProcessPendingLoad(*this);
}

GameObject& CreateObject(std::string name, Transform* parent) {
  return Engine::Current().CreateObject(std::move(name), parent);
}
void Destroy(GameObject& object) { Engine::Current().Destroy(object); }
void Destroy(Component& component) { Engine::Current().Destroy(component); }
void DontDestroyOnLoad(GameObject& object) { Engine::Current().DontDestroyOnLoad(object); }

}  // namespace kw

/*
 * Records scene requests and carries them out later, when ProcessPendingLoad is called. The static
 * calls forward to the current engine's state or the current Registries. Direct and async requests
 * wait in separate slots, and both end in LoadNow, which swaps the old scene's objects for what
 * the builder makes.
 */
#include "platform/core/scene_manager.h"

#include <spdlog/spdlog.h>

#include "platform/core/engine.h"
#include "platform/core/registries.h"

namespace kw {

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
  Registries::Required(name).scenes.Register(std::move(name), std::move(builder));
}
bool SceneManager::HasScene(const std::string& name) {
  const Registries* r = Registries::Current();
  return r && r->scenes.Has(name);
}
std::vector<std::string> SceneManager::SceneNames() {
  const Registries* r = Registries::Current();
  return r ? r->scenes.Names() : std::vector<std::string>{};
}
void SceneManager::LoadScene(const std::string& name) { Engine::Current().Scenes().Request(name); }
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  return Engine::Current().Scenes().RequestAsync(name);
}
const std::string& SceneManager::ActiveSceneName() { return Engine::Current().Scenes().ActiveSceneName(); }
Event<std::string, std::string>& SceneManager::OnActiveSceneChanged() {
  return Engine::Current().Scenes().OnActiveSceneChanged;
}

void SceneManagerState::Request(const std::string& name) {
  if (!SceneManager::HasScene(name)) {
    spdlog::error("scene '{}' is not registered", name);
    return;
  }
  // One slot: a later request before the load replaces the earlier one.
  _pending = name;
}

std::shared_ptr<AsyncOperation> SceneManagerState::RequestAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  op->_scene = name;
  if (!SceneManager::HasScene(name)) {
    spdlog::error("scene '{}' is not registered", name);
    // The caller still gets a handle, but it is never queued, so its progress stays 0 and it never
    // completes.
    return op;
  }
  _async = op;
  return op;
}

void SceneManagerState::ProcessPendingLoad(Engine& engine) {
  if (_async && !_pending.empty()) _async.reset();  // a direct load wins
  if (_async) {
    // The "loading" part is instant; activation waits for permission.
    _async->_progress = 0.9f;
    if (_async->_allowActivation) {
      // Taken out of the slot before loading, so an async request made by the builder or a
      // completion handler is kept for a later call.
      auto op = std::move(_async);
      _async.reset();
      LoadNow(engine, op->_scene);
      op->_progress = 1.0f;
      op->_done = true;
      op->OnCompleted.Invoke();
    }
  }
  // Checked after the async load, so a direct request made during it is loaded in this same call.
  if (!_pending.empty()) {
    std::string name = std::move(_pending);
    // Emptied before the load, so a scene the builder requests stays pending for the next call.
    _pending.clear();
    LoadNow(engine, name);
  }
}

void SceneManagerState::LoadNow(Engine& engine, const std::string& name) {
  const Registries* registries = Registries::Current();
  const SceneBuilder* found = registries ? registries->scenes.Find(name) : nullptr;
  if (!found) {
    spdlog::error("scene '{}' is not registered", name);
    return;
  }
  // Copied because _active is overwritten before listeners are told the old name.
  const std::string previous = _active;
  engine.UnloadSceneObjects();
  _active = name;
  engine.Clock().timeSinceLevelLoad = 0;
  engine.RestartFixedSteps();
  SceneBuilder builder = *found;  // the builder may register scenes itself
  // Objects the builder creates wake at EndBuild, so scene-loaded and scene-changed listeners find
  // them awake.
  engine.BeginBuild();
  builder();
  engine.EndBuild();
  spdlog::info("scene '{}' loaded", name);
  engine.NotifySceneLoaded();
  OnActiveSceneChanged.Invoke(previous, name);
}

}  // namespace kw

/*
 * Keeps a process-wide map of scene builders and swaps the active scene by running one.
 * SceneManager's load calls forward to the current Engine's SceneManagerState, which notes the
 * request; ProcessPendingLoad carries it out later through LoadNow. The builders are shared by all
 * engines, while the active name and the waiting requests belong to one state object.
 */
#include "platform/core/scene_manager.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/core/engine.h"

namespace kw {

namespace {
std::unordered_map<std::string, SceneBuilder>& Registry() {
  static std::unordered_map<std::string, SceneBuilder> registry;
  return registry;
}
}  // namespace

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
  Registry()[std::move(name)] = std::move(builder);
}
bool SceneManager::HasScene(const std::string& name) { return Registry().count(name) != 0; }
std::vector<std::string> SceneManager::SceneNames() {
  std::vector<std::string> names;
  for (const auto& entry : Registry()) names.push_back(entry.first);
  // The hash map has no dependable order, so sorting keeps the list repeatable.
  std::sort(names.begin(), names.end());
  return names;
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
  // There is one slot, so a second request before the next ProcessPendingLoad replaces the first.
  _pending = name;
}

std::shared_ptr<AsyncOperation> SceneManagerState::RequestAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  op->_scene = name;
  if (!SceneManager::HasScene(name)) {
    spdlog::error("scene '{}' is not registered", name);
    // The caller still gets a non-null operation, but it is not stored, so it stays at progress 0
    // and never completes.
    return op;
  }
  _async = op;
  return op;
}

void SceneManagerState::ProcessPendingLoad(Engine& engine) {
  // The dropped operation never becomes done, and its OnCompleted is not invoked.
  if (_async && !_pending.empty()) _async.reset();  // a direct load wins
  if (_async) {
    // The "loading" part is instant; activation waits for permission.
    _async->_progress = 0.9f;
    if (_async->_allowActivation) {
      // Emptied before loading, so an operation that the builder or an OnCompleted handler
      // requests is kept for the next call.
      auto op = std::move(_async);
      _async.reset();
      LoadNow(engine, op->_scene);
      op->_progress = 1.0f;
      op->_done = true;
      op->OnCompleted.Invoke();
    }
  }
  if (!_pending.empty()) {
    // Taken out before loading, so a Request made by the builder waits for the next call.
    std::string name = std::move(_pending);
    _pending.clear();
    LoadNow(engine, name);
  }
}

void SceneManagerState::LoadNow(Engine& engine, const std::string& name) {
  auto it = Registry().find(name);
  if (it == Registry().end()) {
    spdlog::error("scene '{}' is not registered", name);
    return;
  }
  // Copied because _active is overwritten before the event reports the old name.
  const std::string previous = _active;
  engine.UnloadSceneObjects();
  _active = name;
  engine.Clock().timeSinceLevelLoad = 0;
  SceneBuilder builder = it->second;  // the builder may register scenes itself
  engine.BeginBuild();
  builder();
  engine.EndBuild();
  spdlog::info("scene '{}' loaded", name);
  engine.NotifySceneLoaded();
  // Comes last, so handlers find the new scene built and already active.
  OnActiveSceneChanged.Invoke(previous, name);
}

}  // namespace kw

#pragma once
// Scenes are builders registered by name in the current Registries (platform/core/registries.h),
// which the run owns; loading one destroys the current scene's objects (but
// not those kept with DontDestroyOnLoad) and runs the builder, between frames.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/event/event.h"

namespace kw {

class Engine;
using SceneBuilder = std::function<void()>;  // as in registries.h

// A background scene load. Its progress stops at 0.9 until activation is allowed.
class AsyncOperation {
 public:
  float Progress() const { return _progress; }
  bool IsDone() const { return _done; }
  bool AllowSceneActivation() const { return _allowActivation; }
  void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }
  const std::string& SceneName() const { return _scene; }
  Event<> OnCompleted;

 private:
  friend class SceneManagerState;
  std::string _scene;
  float _progress = 0;
  bool _allowActivation = true;
  bool _done = false;
};

class SceneManager {
 public:
  static void RegisterScene(std::string name, SceneBuilder builder);
  static bool HasScene(const std::string& name);
  // Every registered name, sorted.
  static std::vector<std::string> SceneNames();
  // Replaces the current scene between frames.
  static void LoadScene(const std::string& name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  static const std::string& ActiveSceneName();
  // (previous scene, new scene)
  static Event<std::string, std::string>& OnActiveSceneChanged();
};

// Per-engine scene state, driven by the frame.
class SceneManagerState {
 public:
  void Request(const std::string& name);
  std::shared_ptr<AsyncOperation> RequestAsync(const std::string& name);
  void ProcessPendingLoad(Engine& engine);
  // Loads now, outside any frame (start-up, tests).
  void LoadNow(Engine& engine, const std::string& name);
  const std::string& ActiveSceneName() const { return _active; }
  Event<std::string, std::string> OnActiveSceneChanged;

 private:
  std::string _active;
  std::string _pending;
  std::shared_ptr<AsyncOperation> _async;
};

}  // namespace kw

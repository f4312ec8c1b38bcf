#pragma once
// Runs the start-up: has the save file read, then loads the tutorial or the main menu in the
// background behind the loading bar, for at least _minLoadDuration seconds.
#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/event/event.h"

namespace kw {

class Bootstrapper : public Component {
 public:
  float MinLoadDuration() const { return _minLoadDuration; }
  void SetMinLoadDuration(float seconds) { _minLoadDuration = seconds; }
  // The loading bar's fill amount (0..1), read and written by the bar's tween.
  void SetLoadingBarFill(std::function<float()> get, std::function<void(float)> set) {
    _getFill = std::move(get);
    _setFill = std::move(set);
  }
  // The scene the start-up chose, once the save file was read.
  const std::string& SceneToLoad() const { return _sceneToLoad; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void SaveManager_OnLoadFinished();
  Routine LoadSceneRoutine(std::string sceneName);

  float _minLoadDuration = 1.0f;
  std::function<float()> _getFill;
  std::function<void(float)> _setFill;
  std::string _sceneToLoad;
  ScopedConnection _onLoadFinished;
};

}  // namespace kw

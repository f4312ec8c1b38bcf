#pragma once
// Runs the start-up: has the save file read, then loads the tutorial or the main menu in the
// background behind the loading bar, for at least _minLoadDuration seconds.
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/event/event.h"

namespace kw {

namespace ui {
class Image;
}

class Bootstrapper : public Component {
 public:
  float MinLoadDuration() const { return _minLoadDuration; }
  void SetMinLoadDuration(float seconds) { _minLoadDuration = seconds; }
  // The loading bar: an image whose fill amount (0..1) is the progress shown.
  void SetLoadingBarFill(ui::Image& fill);
  // The scene the start-up chose, once the save file was read.
  const std::string& SceneToLoad() const { return _sceneToLoad; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void SaveManager_OnLoadFinished();
  Routine LoadSceneRoutine(std::string sceneName);

  float _minLoadDuration = 1.0f;
  Ref<ui::Image> _loadingBarFill;
  std::string _sceneToLoad;
  ScopedConnection _onLoadFinished;
};

}  // namespace kw

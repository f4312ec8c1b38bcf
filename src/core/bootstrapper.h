#pragma once
// Runs the start-up: has the save file read, then loads the tutorial or the main menu in the
// background behind the loading bar, for at least _minLoadDuration seconds from the loading
// screen's first frame. Work the next scene needs (art painted ahead, sounds made) is started
// behind the loading screen as preparations, and the scene is shown once they are ready.
#include <functional>
#include <string>
#include <vector>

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

  // begin runs once the loading screen has been drawn (so the screen's scale is known), with
  // the scene chosen. ready (if given) is asked once a frame from then on, until it holds, and
  // may do there what must be done on the main thread; the scene is shown once every one holds,
  // though never later than MaxPrepareWait seconds (real time) past the minimum, so a stuck
  // preparation costs a moment, never the game.
  void AddPreparation(std::function<void(const std::string& scene)> begin, std::function<bool()> ready = {});
  static constexpr double MaxPrepareWait = 2.0;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void SaveManager_OnLoadFinished();
  Routine LoadSceneRoutine(std::string sceneName);
  bool PreparationsReady() const;

  struct Preparation {
    std::function<void(const std::string&)> begin;
    std::function<bool()> ready;
  };

  float _minLoadDuration = 1.0f;
  double _shownAt = 0;  // game time of the loading screen's first frame
  double _shownAtRealtime = 0;
  std::vector<Preparation> _preparations;
  Ref<ui::Image> _loadingBarFill;
  std::string _sceneToLoad;
  ScopedConnection _onLoadFinished;
};

}  // namespace kw

#include "core/bootstrapper.h"

#include "core/game_manager.h"
#include "core/save_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/storage/player_prefs.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"

namespace kw {

void Bootstrapper::Start() {
  if (SaveManager::Instance) {
    _onLoadFinished = SaveManager::Instance->OnLoadFinished.Subscribe([this] { SaveManager_OnLoadFinished(); });
    SaveManager::Instance->Load();
  } else {
    SaveManager_OnLoadFinished();
  }
  if (ui::Image* bar = _loadingBarFill.Get()) {
    // Real time: the bar keeps moving while the terms prompt holds the game at time scale 0.
    ui::TweenFillAmount(*bar, 0.95f, _minLoadDuration).SetUpdate(true);
  }
}

void Bootstrapper::SetLoadingBarFill(ui::Image& fill) { _loadingBarFill = fill; }

void Bootstrapper::OnDestroy() { _onLoadFinished.Disconnect(); }

void Bootstrapper::SaveManager_OnLoadFinished() {
  _sceneToLoad = PlayerPrefs::GetInt(GameManager::TutorialCompletedKey, 0) != 0 ? GameManager::MainMenuSceneName
                                                                                : GameManager::TutorialSceneName;
  StartRoutine(LoadSceneRoutine(_sceneToLoad));
}

Routine Bootstrapper::LoadSceneRoutine(std::string sceneName) {
  co_await NextFrame();
  // Game time: it stands still under the terms prompt, so the whole wait then runs in real time.
  const double start = Time::Now();
  auto load = SceneManager::LoadSceneAsync(sceneName);
  load->SetAllowSceneActivation(false);
  while (!load->IsDone()) {
    if (load->Progress() >= 0.9f) {
      const double remaining = _minLoadDuration - (Time::Now() - start);
      if (remaining > 0) co_await WaitRealtime(remaining);
      load->SetAllowSceneActivation(true);
    }
    co_await NextFrame();
  }
}

}  // namespace kw

/*
 * Takes the game from its loading screen to its first scene. Start subscribes to the save manager
 * and asks for a load; the finished event picks the scene and launches a coroutine, which begins
 * the preparations, loads with activation held back and lets the scene through when the waits are
 * over. Preparations have to be added before that coroutine resumes on its second frame: a later
 * one is never begun, though its ready may still be waited for.
 */
#include "core/bootstrapper.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <optional>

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
  _shownAt = Time::Now();
  _shownAtRealtime = Time::UnscaledTime();
  if (SaveManager::Instance) {
    // Subscribed before Load, so an event raised before Load returns is still heard.
    _onLoadFinished = SaveManager::Instance->OnLoadFinished.Subscribe([this] { SaveManager_OnLoadFinished(); });
    SaveManager::Instance->Load();
  } else {
    // With no save manager no event would come, and the loading screen would stay for good.
    SaveManager_OnLoadFinished();
  }
  if (ui::Image* bar = _loadingBarFill.Get()) {
    // Real time: the bar keeps moving while the terms prompt holds the game at time scale 0.
    ui::TweenFillAmount(*bar, 0.95f, _minLoadDuration).SetUpdate(true);
  }
}

void Bootstrapper::SetLoadingBarFill(ui::Image& fill) { _loadingBarFill = fill; }

void Bootstrapper::AddPreparation(std::function<void(const std::string&)> begin, std::function<bool()> ready) {
  _preparations.push_back({std::move(begin), std::move(ready)});
}

// A missing ready counts as holding, and so does an empty list. The search stops at the first one
// that does not hold, so those after it are not asked in that frame.
bool Bootstrapper::PreparationsReady() const {
  return std::all_of(_preparations.begin(), _preparations.end(),
                     [](const Preparation& p) { return !p.ready || p.ready(); });
}

void Bootstrapper::OnDestroy() { _onLoadFinished.Disconnect(); }

void Bootstrapper::SaveManager_OnLoadFinished() {
  // An absent key reads as 0, so a first run goes to the tutorial.
  _sceneToLoad = PlayerPrefs::GetInt(GameManager::TutorialCompletedKey, 0) != 0 ? GameManager::MainMenuSceneName
                                                                                : GameManager::TutorialSceneName;
  StartRoutine(LoadSceneRoutine(_sceneToLoad));
}

Routine Bootstrapper::LoadSceneRoutine(std::string sceneName) {
  co_await NextFrame();
  for (const Preparation& p : _preparations)
    if (p.begin) p.begin(sceneName);
  auto load = SceneManager::LoadSceneAsync(sceneName);
  load->SetAllowSceneActivation(false);
  bool ready = false;
  // Set once: recomputed each frame while game time stands still, it would keep moving ahead of
  // the clock. With a 1.0 s minimum and 0.4 s of game time gone, it lies 0.6 s ahead.
  std::optional<double> shownUntil;  // real time
  while (!load->IsDone()) {
    // Once true it stays true, and the preparations are not asked again.
    ready = ready || PreparationsReady();
    if (load->Progress() >= 0.9f && !load->AllowSceneActivation()) {
      // Game time: it stands still under the terms prompt, so the whole wait then runs in real time.
      if (!shownUntil) shownUntil = Time::UnscaledTime() + std::max(0.0, _minLoadDuration - (Time::Now() - _shownAt));
      const double now = Time::UnscaledTime();
      const bool givenUp = now >= *shownUntil + MaxPrepareWait;
      if (now >= *shownUntil && (ready || givenUp)) {
        if (!ready) spdlog::warn("start-up: a preparation was not ready {:.1f} s after the minimum", MaxPrepareWait);
        spdlog::info("loading screen shown {:.2f} s (at least {:.2f} s)", now - _shownAtRealtime, _minLoadDuration);
        load->SetAllowSceneActivation(true);
      }
    }
    co_await NextFrame();
  }
}

}  // namespace kw

/*
 * Runs rewarded adverts from the accepted terms to the close of a viewing. The terms event passes
 * on consent and starts the service; a successful start subscribes to the service's events and
 * asks for the first advert. A show stores the placement, time scale and audio state, because the
 * service's later events carry none of them; those events then freeze the game, tell listeners the
 * placement and put back what was stored. Another advert is requested after each close, failed
 * opening and refused show.
 */
#include "services/ad_manager.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "audio/audio_manager.h"
#include "base/singleton.h"
#include "core/game_manager.h"
#include "platform/time/time.h"
#include "util/toast_ui.h"
#include "world/camera_controller.h"

namespace kw {

AdManager::AdManager(std::unique_ptr<RewardedAdService> service) : _service(std::move(service)) {}

AdManager::~AdManager() = default;

void AdManager::Awake() {
  // An object that does not get the instance slot stops here, so it neither subscribes nor
  // configures its service. Update tests the same slot before passing time on.
  if (!ClaimInstance(Instance, *this)) return;
  if (GameManager* game = GameManager::Instance)
    _gameConnections += game->OnTermsOfServiceAccepted.Subscribe([this](bool justAccepted) {
      // On a fresh acceptance the consent flags reach the service before Initialize starts it, so
      // keep this order.
      if (justAccepted) TermsOfServiceAccepted();
      Initialize();
    });
  // Here rather than at the first frame: the game manager may initialise us before our Start.
  _service->SetPrivacyDialogEnabled(false);
}

void AdManager::OnDestroy() {
  _gameConnections.Clear();
  ReleaseInstance(Instance, *this);
}

void AdManager::Update() {
  if (Instance == this) _service->Update(Time::UnscaledDeltaTime());
}

void AdManager::TermsOfServiceAccepted() {
  _consent = true;
  _service->SetPrivacyFlags({.consentGiven = true, .ageRestricted = false, .optedOutOfDataSale = false});
}

void AdManager::Initialize() {
  // A second initialisation would register every callback twice and pay rewards twice.
  if (_initialized) return;
  _initialized = true;
  _service->SetAutomaticRetry(true);
  // The answer may come after this manager is gone, so the callback holds a Ref and tests it
  // instead of capturing a bare pointer.
  Ref<AdManager> self = *this;
  _service->Initialize([self](bool success, const std::string& error) {
    if (self) self->OnInitialized(success, error);
  });
  _service->SetPausesGame(false);
}

void AdManager::OnInitialized(bool success, const std::string& error) {
  if (!success) {
    spdlog::warn("advert service failed to initialise: {}", error);
    // Here _serviceReady stays false, so load requests do nothing and a show ends in the failure
    // toast.
    return;
  }
  spdlog::info("advert service initialised");
  _serviceReady = true;
  RewardedAdService& s = *_service;
  _serviceConnections += s.OnLoaded.Subscribe([this] { _service_OnLoaded(); });
  _serviceConnections += s.OnLoadFailed.Subscribe([this](const std::string& e) { _service_OnLoadFailed(e); });
  _serviceConnections += s.OnOpened.Subscribe([this] { _service_OnOpened(); });
  _serviceConnections += s.OnOpenFailed.Subscribe([this](const std::string& e) { _service_OnOpenFailed(e); });
  _serviceConnections += s.OnRewardEarned.Subscribe([this] { _service_OnRewardEarned(); });
  _serviceConnections += s.OnClosed.Subscribe([this] { _service_OnClosed(); });
  // Comes after the subscriptions, so the result of this first load is already heard.
  RequestRewardedAds();
}

void AdManager::RequestRewardedAds() {
  // Before the service is up there is nothing to ask; it loads the first advert once it is.
  if (_serviceReady) _service->Load();
}

bool AdManager::IsRewardedAdReady() const { return _serviceReady && _service->IsLoaded(); }

void AdManager::ShowRewardedAds(const std::string& placement) {
  if (!IsRewardedAdReady()) {
    ShowFailedToast();
    RequestRewardedAds();
    return;
  }
  if (!GameManager::IsCurrentScene(GameManager::MainMenuSceneName) && CameraController::Instance) {
    CameraController::Instance->Velocity = 0;
  }
  // Must be read before Show, as the opening sets the time scale to 0 and pauses the audio. If a
  // screen had already set the scale to 0, an abandoned advert puts back 0, not 1.
  _currentPlacement = placement;
  _timeScaleBeforeAd = Time::TimeScale();
  _audioPausedBeforeAd = AudioManager::AudioPaused();
  _service->Show(placement);
}

void AdManager::Pause() {
  Time::SetTimeScale(0);
  AudioManager::SetAudioPaused(true);
}

void AdManager::Resume() {
  Time::SetTimeScale(1);
  AudioManager::SetAudioPaused(false);
}

void AdManager::ListenTo(std::vector<std::string> placements, PlacementHandlers handlers, ConnectionSet& into) {
  // The subscriptions share one copy of the list through this pointer, so it lives as long as the
  // last handler using it and the caller need not keep its own.
  auto mine = std::make_shared<const std::vector<std::string>>(std::move(placements));
  auto ours = [mine](const std::string& placement) {
    return std::find(mine->begin(), mine->end(), placement) != mine->end();
  };
  if (handlers.opened) {
    into += OnAdOpened.Subscribe([ours, fn = std::move(handlers.opened)](const std::string& placement) {
      if (ours(placement)) fn(placement);
    });
  }
  if (handlers.rewarded) {
    into += OnRewardAdEarnedSuccessful.Subscribe([ours, fn = std::move(handlers.rewarded)](const std::string& placement) {
      if (ours(placement)) fn(placement);
    });
  }
  if (handlers.closed) {
    into += OnAdClosed.Subscribe([ours, fn = std::move(handlers.closed)](bool watched, const std::string& placement) {
      if (ours(placement)) fn(watched, placement);
    });
  }
}

void AdManager::SetShowAdFailedToast(ToastUI& toast) { _showAdFailedToast = toast; }

void AdManager::ShowFailedToast() {
  // With no toast to reach, the failure passes without a message.
  if (ToastUI* toast = _showAdFailedToast.Get()) toast->StartToast();
}

void AdManager::_service_OnLoaded() { spdlog::debug("rewarded advert loaded"); }

void AdManager::_service_OnLoadFailed(const std::string& error) {
  spdlog::info("rewarded advert failed to load: {}", error);
}

void AdManager::_service_OnOpened() {
  _showingAd = true;
  Pause();
  OnAdOpened.Invoke(_currentPlacement);
}

void AdManager::_service_OnOpenFailed(const std::string& error) {
  spdlog::warn("rewarded advert failed to open: {}", error);
  // There is no time or audio to put back here: Pause runs only when an advert has opened.
  ShowFailedToast();
  RequestRewardedAds();
}

void AdManager::_service_OnRewardEarned() {
  // Stays set until the close, where it decides whether time remains frozen and what listeners are
  // told.
  _userWatchedAd = true;
  OnRewardAdEarnedSuccessful.Invoke(_currentPlacement);
}

void AdManager::_service_OnClosed() {
  _showingAd = false;
  // A watched advert keeps the game frozen until the listener's reward pop-up calls Resume.
  if (!_userWatchedAd) Time::SetTimeScale(_timeScaleBeforeAd);
  // Restored before listeners hear of the close, so a listener that calls Resume or changes the
  // audio itself has the last word.
  AudioManager::SetAudioPaused(_audioPausedBeforeAd);
  const bool watched = _userWatchedAd;
  OnAdClosed.Invoke(watched, _currentPlacement);
  // Cleared only after the listeners have run, so the next advert starts out as not watched.
  _userWatchedAd = false;
  RequestRewardedAds();
}

}  // namespace kw

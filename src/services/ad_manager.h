#pragma once
// Rewarded video adverts: the one wrapper around the advertising service. A persistent manager of
// the start-up scene, reached through Instance.
//
// It configures the service when it wakes, initialises it once the game manager says the terms
// of service are accepted, keeps one advert loading or loaded, shows it for a named placement,
// pauses the game while it plays and tells listeners which placement was opened, rewarded and
// closed. It grants nothing itself: every reward is paid by the listener of its placement.
//
// How a screen offers an advert (the victory pop-up, the in-level money offer, the daily panel):
//
//   // when the screen is set up; the connections end with the screen
//   _adConnections += AdManager::Instance->OnRewardAdEarnedSuccessful.Subscribe(
//       [this](const std::string& placement) { if (placement == MyPlacement) ShowRewardPopup(); });
//   _adConnections += AdManager::Instance->OnAdClosed.Subscribe(
//       [this](bool watched, const std::string& placement) { if (watched && placement == MyPlacement) ...; });
//   // or, for a set of placements at once, the same through ListenTo (below)
//
//   // the watch button
//   AdManager::Instance->ShowRewardedAds(MyPlacement);   // no advert: the failure toast, nothing else
//
//   // the reward pop-up's confirm: pay, then unfreeze the game
//   AdManager::Instance->Resume();
//
// IsRewardedAdReady() tells whether a show would play now (to dim a button, say); showing
// without asking is fine, the manager handles the failure.
//
// Time while an advert plays: the game's time scale is 0 and its audio paused from the opening.
// At the close, a viewing that earned the reward leaves the time scale at 0 until the listener's
// pop-up calls Resume(); an abandoned one puts time back at once. Audio comes back at every close.
// Both come back as they were before the advert, so an advert watched from a screen that had
// already paused the game (the victory pop-up) leaves it paused.
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/rewarded_ad_service.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/event/event.h"
#include "util/toast_ui.h"

namespace kw {

class AdManager : public Component {
 public:
  static inline AdManager* Instance = nullptr;

  static constexpr const char* LevelCoinsPlacement = "levelCoinsPlacement";
  static constexpr const char* LevelCoinsHardModePlacement = "levelCoinsHardModePlacement";
  static constexpr const char* LevelCoinsSandboxPlacement = "levelCoinsSandboxPlacement";
  static constexpr const char* LevelSpecialCurrencyPlacement = "levelSpecialCurrencyPlacement";
  static constexpr const char* LevelSpecialCurrencyHardModePlacement = "levelSpecialCurrencyHardModePlacement";
  static constexpr const char* IAPCoinsPlacement = "IAPCoinsPlacement";
  // The failure toast's message.
  static constexpr const char* ShowAdFailedMessage = "No ad available right now. Try again later.";

  // The advertising service is handed in by whoever builds the managers (the desktop's is the
  // house advert).
  explicit AdManager(std::unique_ptr<RewardedAdService> service);
  ~AdManager() override;

  // Once the terms of service are (or have been) accepted, on the game manager's event; once.
  void Initialize();
  // When the player accepts the terms, on the same event.
  void TermsOfServiceAccepted();
  void RequestRewardedAds();
  void ShowRewardedAds(const std::string& placement);
  // Game time scale 0 and all audio paused.
  void Pause();
  // Game time scale 1 and audio resumed: what a reward pop-up calls when the player confirms.
  void Resume();

  // A show would play an advert now.
  bool IsRewardedAdReady() const;
  // Initialize was called (the service may still be coming up).
  bool IsInitialized() const { return _initialized; }
  // The service answered the initialisation with success.
  bool IsServiceReady() const { return _serviceReady; }
  bool HasConsent() const { return _consent; }
  // An advert is on the screen (between its opening and its close).
  bool IsShowingAd() const { return _showingAd; }
  const std::string& CurrentPlacement() const { return _currentPlacement; }

  Event<std::string> OnAdOpened;
  Event<std::string> OnRewardAdEarnedSuccessful;
  Event<bool, std::string> OnAdClosed;  // userWatchedAd, placement

  // Subscribes to the three events for these placements only; an empty handler is skipped.
  struct PlacementHandlers {
    std::function<void(const std::string& placement)> opened = {};
    std::function<void(const std::string& placement)> rewarded = {};
    std::function<void(bool userWatchedAd, const std::string& placement)> closed = {};
  };
  void ListenTo(std::vector<std::string> placements, PlacementHandlers handlers, ConnectionSet& into);

  void SetShowAdFailedToast(ToastUI& toast);
  ToastUI* ShowAdFailedToast() const { return _showAdFailedToast.Get(); }
  RewardedAdService& Service() const { return *_service; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnInitialized(bool success, const std::string& error);
  void ShowFailedToast();
  void _service_OnLoaded();
  void _service_OnLoadFailed(const std::string& error);
  void _service_OnOpened();
  void _service_OnOpenFailed(const std::string& error);
  void _service_OnRewardEarned();
  void _service_OnClosed();

  std::unique_ptr<RewardedAdService> _service;
  Ref<ToastUI> _showAdFailedToast;
  std::string _currentPlacement;
  bool _userWatchedAd = false;
  bool _initialized = false;
  bool _serviceReady = false;
  bool _consent = false;
  bool _showingAd = false;
  // The game's state before the advert, put back at its close.
  float _timeScaleBeforeAd = 1;
  bool _audioPausedBeforeAd = false;
  ConnectionSet _serviceConnections;
  ConnectionSet _gameConnections;
};

}  // namespace kw

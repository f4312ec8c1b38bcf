#pragma once
// A rewarded video advertising service, as the game needs one: a mediation SDK on a phone, a
// local house advert on the desktop, a scripted one in tests.
//
// Contract:
// - Everything runs on the main thread. The owner calls Update once a frame with the real time
//   that passed; the service raises its events only from inside Update, never from inside
//   Initialize, Load or Show, so a caller can finish what it was doing before it hears back.
// - Configure first (SetPrivacyDialogEnabled, SetPrivacyFlags, SetAutomaticRetry,
//   SetPausesGame), then Initialize; its callback says whether the service came up. Load and
//   Show before a successful initialisation fail (OnLoadFailed, OnOpenFailed).
// - One rewarded advert at a time: Load fetches it (OnLoaded or OnLoadFailed), IsLoaded says it
//   is ready, Show plays it under a placement name. Showing uses the advert up: IsLoaded is false
//   from Show until the next load succeeds.
// - A viewing raises OnOpened, then OnRewardEarned if and only if the player saw it to the end,
//   then OnClosed. A Show that cannot play raises OnOpenFailed instead, and nothing else.
// - Handlers may subscribe, unsubscribe and call the service (Load, Show) from inside events.
#include <functional>
#include <string>

#include "platform/event/event.h"

namespace kw {

// The player's privacy answers, passed on to the advertising networks.
struct AdPrivacyFlags {
  bool consentGiven = false;
  bool ageRestricted = false;
  bool optedOutOfDataSale = false;
};

class RewardedAdService {
 public:
  using InitializedCallback = std::function<void(bool success, const std::string& error)>;

  virtual ~RewardedAdService() = default;

  // The service's own privacy dialog, which a game that asks for consent itself switches off.
  virtual void SetPrivacyDialogEnabled(bool enabled) = 0;
  virtual void SetPrivacyFlags(const AdPrivacyFlags& flags) = 0;
  // Whether a failed load is retried by the service on its own, after a delay of its choosing.
  virtual void SetAutomaticRetry(bool enabled) = 0;
  // Whether the service pauses the game itself while an advert plays.
  virtual void SetPausesGame(bool enabled) = 0;
  // done is called once, from a later Update.
  virtual void Initialize(InitializedCallback done) = 0;

  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show(const std::string& placement) = 0;

  // Drives loads, viewings and callbacks; realSeconds is unscaled time since the last call.
  virtual void Update(float realSeconds) = 0;

  Event<> OnLoaded;
  Event<std::string> OnLoadFailed;  // the error
  Event<> OnOpened;
  Event<std::string> OnOpenFailed;  // the error
  Event<> OnRewardEarned;
  Event<> OnClosed;
};

}  // namespace kw

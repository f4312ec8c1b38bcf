/*
 * Plays adverts for the game's own campaigns behind the rewarded advert interface, with Update's
 * real seconds as its only clock. Answers to Initialize and Show are queued for an Update, so they
 * do not run inside the caller's own call. Load starts a timer that ends in success or failure,
 * Show uses up the loaded advert, and Update then advances the screen, raises the reward and
 * closes on request.
 */
#include "services/house_ad_service.h"

#include <utility>

#include "content/campaign_data.h"
#include "core/game_manager.h"
#include "platform/core/engine.h"
#include "platform/time/time.h"
#include "ui/art/country_flag.h"

namespace kw {

HouseAdSettings& HouseAdService::Defaults() {
  // One object shared by all callers: a change made through the reference is seen by whoever reads
  // the defaults afterwards.
  static HouseAdSettings defaults;
  return defaults;
}

HouseAdService::HouseAdService(HouseAdSettings settings, CampaignChooser chooser)
    : _settings(settings), _chooser(chooser ? std::move(chooser) : CampaignChooser(&NextGameCampaign)) {}

HouseAdService::~HouseAdService() {
  // The screen survives scene loads, so it is destroyed here, but only while an engine still
  // exists.
  if (Engine::HasCurrent()) {
    if (HouseAdScreen* screen = _screen.Get()) Destroy(screen->gameObject());
  }
}

void HouseAdService::Later(std::function<void()> raise) { _pending.push_back(std::move(raise)); }

void HouseAdService::Initialize(InitializedCallback done) {
  _initializedCallback = std::move(done);
  Later([this] {
    _initialized = true;
    // The callback is taken out of the member before it runs, so it is called once.
    if (auto done = std::exchange(_initializedCallback, {})) done(true, "");
  });
}

void HouseAdService::Load() {
  if (_loaded || _loadTimer) return;
  _retryTimer.reset();
  _loadTimer = _settings.loadSeconds;
}

void HouseAdService::FinishLoad() {
  _loadTimer.reset();
  std::string error;
  if (!_initialized) error = "not initialised";
  else if (!_settings.fill) error = "no fill";
  if (error.empty()) {
    _loaded = true;
    OnLoaded.Invoke();
    return;
  }
  // Set before the event is raised, so a handler that calls Load cancels this retry instead of
  // adding to it.
  if (_automaticRetry) _retryTimer = _settings.retrySeconds;
  OnLoadFailed.Invoke(error);
}

void HouseAdService::Show(const std::string& placement) {
  std::string error;
  if (!_initialized) error = "not initialised";
  else if (_opened || (Screen() && Screen()->IsPlaying())) error = "an advert is already showing";
  else if (!_loaded) error = "no advert loaded";
  if (!error.empty()) {
    Later([this, error] { OnOpenFailed.Invoke(error); });
    return;
  }
  _loaded = false;
  _placement = placement;
  _rewarded = false;
  // Set at once, although OnOpened waits for an Update, so a second Show in between is refused.
  _opened = true;
  if (!_screen) _screen = HouseAdScreen::Create();
  _screen->Play(_chooser(), _settings.advertSeconds);
  Later([this] {
    if (_pausesGame) Time::SetTimeScale(0);
    OnOpened.Invoke();
  });
}

void HouseAdService::FinishViewing() {
  // The state and time scale are settled before OnClosed, so a handler may change the time scale
  // or ask for another advert.
  _opened = false;
  if (HouseAdScreen* screen = Screen()) screen->Hide();
  if (_pausesGame) Time::SetTimeScale(1);
  OnClosed.Invoke();
}

void HouseAdService::Update(float realSeconds) {
  // Raised in the order asked; handlers may ask for more, which waits for the next frame.
  auto due = std::exchange(_pending, {});
  for (auto& raise : due) raise();

  if (_loadTimer && (*_loadTimer -= realSeconds) <= 0) FinishLoad();
  if (_retryTimer && (*_retryTimer -= realSeconds) <= 0) {
    _retryTimer.reset();
    Load();
  }

  HouseAdScreen* screen = Screen();
  if (!_opened || !screen) return;
  screen->Advance(realSeconds);
  if (!_rewarded && screen->Finished()) {
    _rewarded = true;
    OnRewardEarned.Invoke();
  }
  // Tested after the reward, so a close requested in the frame where the countdown ends still
  // earns it first.
  if (screen->CloseRequested()) FinishViewing();
}

HouseAdCampaign HouseAdService::NextGameCampaign() {
  static size_t next = 0;
  GameManager* game = GameManager::Instance;
  const std::vector<CampaignData*> none;
  const auto& campaigns = game ? game->Campaigns() : none;
  for (size_t tried = 0; tried < campaigns.size(); ++tried) {
    // The counter carries on between calls and skips the selected campaign unless it is the only
    // one. With three campaigns and the second selected, successive calls give the first, the
    // third, then the first again.
    const CampaignData* c = campaigns[next++ % campaigns.size()];
    if (c == game->SelectedCampaign && campaigns.size() > 1) continue;
    return CampaignOf(*c);
  }
  return {"aldmark", "Kingdom of Aldmark", HouseAdCampaign::Standing::Open};
}

HouseAdCampaign HouseAdService::CampaignOf(const CampaignData& c) {
  HouseAdCampaign out;
  out.country = CampaignCountry(c);
  out.name = c.Name();
  // Coming soon is tested first, so it wins even if the campaign is also marked unlocked.
  out.standing = c.ComingSoon() ? HouseAdCampaign::Standing::ComingSoon
                 : c.Unlocked   ? HouseAdCampaign::Standing::Open
                                : HouseAdCampaign::Standing::Locked;
  return out;
}

}  // namespace kw

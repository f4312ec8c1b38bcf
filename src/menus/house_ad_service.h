#pragma once
// The desktop's advertising service: a house advert made by the game itself. It "loads" an
// advert after a short real-time delay, plays it full screen (a poster of one of the game's
// campaigns, HouseAdScreen) with a countdown, and reports opened, rewarded only when the
// countdown ran out before the player closed it, and closed.
//
// No fill (every load fails) when the settings say so (--no-ads) or before it is initialised,
// which the advert manager does only once the terms of service are accepted. A failed load is
// retried after RetrySeconds when automatic retry is on. A show while an advert is already on
// the screen fails to open.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "menus/house_ad_screen.h"
#include "platform/ads/rewarded_ad_service.h"
#include "platform/core/ref.h"

namespace kw {

class CampaignData;

struct HouseAdSettings {
  bool fill = true;           // false: no advert ever loads
  float loadSeconds = 0.5f;   // from a load request to its answer
  float retrySeconds = 10;    // before a failed load is tried again (automatic retry)
  float advertSeconds = 5;    // the advert's length; the reward needs all of it
};

class HouseAdService final : public RewardedAdService {
 public:
  // Which campaign the next advert shows; by default the next of the game manager's campaigns
  // after the last one shown, never the one being played.
  using CampaignChooser = std::function<HouseAdCampaign()>;

  // What services made from now on start with: the app's --no-ads clears fill.
  static HouseAdSettings& Defaults();

  explicit HouseAdService(HouseAdSettings settings = Defaults(), CampaignChooser chooser = {});
  ~HouseAdService() override;

  void SetPrivacyDialogEnabled(bool enabled) override { _privacyDialog = enabled; }
  void SetPrivacyFlags(const AdPrivacyFlags& flags) override { _privacy = flags; }
  void SetAutomaticRetry(bool enabled) override { _automaticRetry = enabled; }
  void SetPausesGame(bool enabled) override { _pausesGame = enabled; }
  void Initialize(InitializedCallback done) override;
  void Load() override;
  bool IsLoaded() const override { return _loaded; }
  void Show(const std::string& placement) override;
  void Update(float realSeconds) override;

  HouseAdSettings& Settings() { return _settings; }
  const AdPrivacyFlags& PrivacyFlags() const { return _privacy; }
  bool PrivacyDialogEnabled() const { return _privacyDialog; }
  bool IsInitialized() const { return _initialized; }
  bool IsLoading() const { return _loadTimer.has_value(); }
  // The advert on the screen, if one is (made on the first show).
  HouseAdScreen* Screen() const { return _screen.Get(); }
  const std::string& ShownPlacement() const { return _placement; }

  // The game manager's campaigns in turn, skipping the selected one.
  static HouseAdCampaign NextGameCampaign();
  static HouseAdCampaign CampaignOf(const CampaignData& campaign);

 private:
  void Later(std::function<void()> raise);
  void FinishLoad();
  void FinishViewing();

  HouseAdSettings _settings;
  CampaignChooser _chooser;
  AdPrivacyFlags _privacy;
  bool _privacyDialog = true;
  bool _automaticRetry = false;
  bool _pausesGame = true;
  bool _initialized = false;
  InitializedCallback _initializedCallback;
  bool _loaded = false;
  std::optional<float> _loadTimer;   // real seconds until the pending load answers
  std::optional<float> _retryTimer;  // real seconds until a failed load is tried again
  bool _opened = false;
  bool _rewarded = false;
  std::string _placement;
  Ref<HouseAdScreen> _screen;
  std::vector<std::function<void()>> _pending;  // raised at the next Update
};

}  // namespace kw

#pragma once
// The daily reward panel: a reward film for medals, a few times a calendar day. Opened from the
// plus beside the medal counter over any menu; back returns to that menu.
//
// While shown it listens to the advert manager for its own placement (IAPCoinsPlacement) only. A
// film watched to the end opens the pop-up with the medals; Claim pays them, counts the claim in
// the save file's daily record, saves, and puts time and sound back (the advert manager left the
// game frozen for the pop-up). Once the day's films are used, the watch button is locked until
// the next local calendar day (DailyAdLimit). The way back waits while the pop-up is open, so a
// watched film is never left unpaid.
#include "menus/main_menu_manager_ui.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/event/event.h"
#include "services/daily_ad_limit.h"

namespace kw {

namespace ui {
class Button;
class Text;
}  // namespace ui

class RewardPanelUI : public Component, public IMenuBack {
 public:
  static constexpr int DefaultRewardAmount = 10;
  static constexpr int DefaultMaximumAdsPerDay = 3;

  // The objects it drives, set by the builder (BuildRewardPanel).
  struct Parts {
    ui::Text* watchAdRewardAmountLabel = nullptr;
    ui::Button* watchAdButton = nullptr;
    GameObject* watchAdButtonLockedOverlay = nullptr;
    ui::Text* filmsLeftLabel = nullptr;
    GameObject* adWatchedPopup = nullptr;
    ui::Text* adWatchedRewardAmountLabel = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  int WatchAdRewardAmount() const { return _watchAdRewardAmount; }
  void SetWatchAdRewardAmount(int amount) { _watchAdRewardAmount = amount; }
  int MaximumAdsPerDay() const { return _maximumAdsPerDay; }
  // The calendar the day is read from (the local clock unless a test gives another).
  void SetClock(DailyAdLimit::Clock clock) { _clock = std::move(clock); }

  void OnClickOpen();
  void OnClickBackButton() override;
  void OnClickWatchAd();
  void OnClickClaim();
  GameObject* FormerMenu() const { return _formerMenu.Get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();
  DailyAdLimit Limit();
  void _adManager_OnRewardAdEarnedSuccessful(const std::string& placement);
  void _adManager_OnAdClosed(bool userWatchedAd, const std::string& placement);

  Parts _parts;
  int _watchAdRewardAmount = DefaultRewardAmount;
  int _maximumAdsPerDay = DefaultMaximumAdsPerDay;
  DailyAdLimit::Clock _clock = DateTime::Now;
  // Without a save manager (a scene built on its own) the count lives here.
  FreeCoinsAdSaveData _ownRecord;
  bool _rewardWaiting = false;
  Ref<GameObject> _formerMenu;
  ConnectionSet _adConnections;
};

}  // namespace kw

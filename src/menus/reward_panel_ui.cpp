/*
 * Runs the free medals' page, where a film earns a reward that is paid only when claimed. The ad
 * manager's reward callback sets _rewardWaiting and shows the pop-up; OnClickClaim then pays,
 * counts the film and saves. While the flag is set, neither another film nor the way back is
 * taken. The day's record is the save's, or the panel's own when there is no save manager.
 */
#include "menus/reward_panel_ui.h"

#include <algorithm>
#include <string>

#include "core/game_manager.h"
#include "core/save_manager.h"
#include "menus/menu_audio.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "services/ad_manager.h"

namespace kw {

DailyAdLimit RewardPanelUI::Limit() {
  FreeCoinsAdSaveData& record = SaveManager::Instance ? SaveManager::Instance->TempSaveData.FreeCoinsAd : _ownRecord;
  return DailyAdLimit(record, _maximumAdsPerDay, _clock);
}

void RewardPanelUI::OnEnable() {
  // Old connections go first, so that a reward is not heard twice.
  _adConnections.Clear();
  if (AdManager::Instance) {
    AdManager::Instance->ListenTo(
        {AdManager::IAPCoinsPlacement},
        {.rewarded = [this](const std::string& p) { _adManager_OnRewardAdEarnedSuccessful(p); },
         .closed = [this](bool watched, const std::string& p) { _adManager_OnAdClosed(watched, p); }},
        _adConnections);
  }
  // A reward left unclaimed brings its pop-up back with the page.
  if (_parts.adWatchedPopup) _parts.adWatchedPopup->SetActive(_rewardWaiting);
  Refresh();
}

void RewardPanelUI::OnDisable() { _adConnections.Clear(); }

void RewardPanelUI::Refresh() {
  const std::string amount = "+" + std::to_string(_watchAdRewardAmount);
  if (_parts.watchAdRewardAmountLabel) _parts.watchAdRewardAmountLabel->SetText(amount);
  DailyAdLimit limit = Limit();
  const bool open = limit.CanWatch();
  const FreeCoinsAdSaveData& record =
      SaveManager::Instance ? SaveManager::Instance->TempSaveData.FreeCoinsAd : _ownRecord;
  if (_parts.watchAdButton) _parts.watchAdButton->SetInteractable(open);
  if (_parts.watchAdButtonLockedOverlay) _parts.watchAdButtonLockedOverlay->SetActive(!open);
  if (_parts.filmsLeftLabel) {
    // With a maximum of 5 and 2 watched, the label reads "Films left today: 3 of 5".
    const int left = std::max(0, _maximumAdsPerDay - record.AmountWatched);
    _parts.filmsLeftLabel->SetText(open ? "Films left today: " + std::to_string(left) + " of " +
                                              std::to_string(_maximumAdsPerDay)
                                        : "Today's films are all watched.");
  }
}

void RewardPanelUI::OnClickOpen() {
  MainMenuManagerUI* navigator = MainMenuManagerUI::Instance;
  // If the page is already open it must not be remembered as its own former menu, or Back would
  // lead to itself.
  if (!navigator || navigator->CurrentOpenMenu() == &gameObject()) return;
  _formerMenu = navigator->CurrentOpenMenu();
  navigator->OnClickNavigate(gameObject());
}

void RewardPanelUI::OnClickBackButton() {
  MainMenuManagerUI* navigator = MainMenuManagerUI::Instance;
  if (!navigator || _rewardWaiting) return;
  GameObject* back = _formerMenu.Get() ? _formerMenu.Get() : navigator->DefaultMenu();
  if (back) navigator->OnClickNavigate(*back);
}

void RewardPanelUI::OnClickWatchAd() {
  // The limit is checked again at the click, as the button may show an older state; Refresh then
  // corrects it.
  if (_rewardWaiting || !Limit().CanWatch()) {
    Refresh();
    return;
  }
  if (AdManager::Instance) AdManager::Instance->ShowRewardedAds(AdManager::IAPCoinsPlacement);
}

void RewardPanelUI::_adManager_OnRewardAdEarnedSuccessful(const std::string&) {
  _rewardWaiting = true;
  if (_parts.adWatchedRewardAmountLabel) _parts.adWatchedRewardAmountLabel->SetText("+" + std::to_string(_watchAdRewardAmount));
  if (_parts.adWatchedPopup) _parts.adWatchedPopup->SetActive(true);
  ui::EventSystem::Current().GuardAgainstDoubleTap();
}

// The sound waits until the film has closed, and a film broken off gets none.
void RewardPanelUI::_adManager_OnAdClosed(bool userWatchedAd, const std::string&) {
  if (userWatchedAd) PlayMenuSound(MenuSound::RewardRecieved);
}

void RewardPanelUI::OnClickClaim() {
  if (!_rewardWaiting) return;
  // Cleared before anything is paid, so a second click on Claim adds nothing.
  _rewardWaiting = false;
  if (GameManager* game = GameManager::Instance) game->AddSpecialCurrency(_watchAdRewardAmount);
  Limit().Claim();
  // Saved only after both the payment and the day's count are made.
  if (SaveManager::Instance) SaveManager::Instance->Save();
  if (AdManager::Instance) AdManager::Instance->Resume();
  // Runs after the count, so the last film of the day locks the button at once.
  Refresh();
  if (_parts.adWatchedPopup) _parts.adWatchedPopup->SetActive(false);
}

}  // namespace kw

/*
 * Offers one sum of battle money for a rewarded film, then locks the button for a while. A click
 * asks the advert manager for a film; the rewarded event opens the pop-up and sets _rewardWaiting,
 * the confirm turns that into an AdvertReward command, and PayReward adds the money and starts the
 * cooldown. _rewardWaiting and the running cooldown tween both refuse a new film. The advert
 * callbacks are dropped when the component is disabled.
 */
#include "battle/level_ad_ui.h"

#include <algorithm>
#include <cmath>

#include "audio/audio_manager.h"
#include "battle/battle_commands.h"
#include "battle/level_manager.h"
#include "content/campaign_level_data.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/time/time.h"
#include "platform/ui/ui_tweens.h"
#include "services/ad_manager.h"

namespace kw {

namespace {

void SetActive(GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

bool IsOurPlacement(const std::string& placement) {
  return placement == AdManager::LevelCoinsPlacement || placement == AdManager::LevelCoinsHardModePlacement ||
         placement == AdManager::LevelCoinsSandboxPlacement;
}

}  // namespace

// Working from the floor makes it hold below zero too: -2.5 has floor -3 and rest 0.5, and as -3
// is odd the result is -2.
double LevelAdUI::RoundHalfToEven(double value) {
  const double down = std::floor(value);
  const double rest = value - down;
  if (rest > 0.5) return down + 1;
  if (rest < 0.5) return down;
  return std::fmod(down, 2) == 0 ? down : down + 1;
}

// The divisions before the rounding are whole-number ones. A payment every 2 s means 30 a minute,
// so an income of 7 gives 210, which is 8.4 steps of 25, and pays 200. Without income, 500 money
// gives 83, or 3.32 steps, and pays 75. An interval below 1 s is taken as 1.
int LevelAdUI::RewardAmount(int moneyIncrease, int currentMoney, int secondsBetweenMoneyIncrease) {
  const long long perMinute = moneyIncrease != 0
                                  ? static_cast<long long>(60 / std::max(1, secondsBetweenMoneyIncrease)) * moneyIncrease
                                  : currentMoney / 6;
  const double rounded = RoundHalfToEven(static_cast<double>(perMinute) / 25) * 25;
  return static_cast<int>(std::clamp(rounded, 0.0, static_cast<double>(MaximumReward)));
}

const char* LevelAdUI::Placement(const LevelManager& level) {
  const CampaignLevelData* campaignLevel = level.CampaignLevelData();
  if (!campaignLevel) return AdManager::LevelCoinsSandboxPlacement;
  return campaignLevel->IsHardMode ? AdManager::LevelCoinsHardModePlacement : AdManager::LevelCoinsPlacement;
}

void LevelAdUI::Start() {
  _started = true;
  const LevelManager* level = LevelManager::Instance;
  _rewardAmount = level ? RewardAmount(level->MoneyIncrease(), level->CurrentMoney(), _secondsBetweenMoneyIncrease) : 0;
  if (_parts.watchAdButtonAmountLabel) _parts.watchAdButtonAmountLabel->SetText("+" + std::to_string(_rewardAmount));
  if (_parts.cooldownOverlay) _parts.cooldownOverlay->gameObject().SetActive(false);
  SetActive(_parts.darkenedBackground, false);
  SetActive(_parts.adRewardPopup, false);
  // A film for nothing is no offer (a level without income or money).
  if (_parts.adButton) _parts.adButton->gameObject().SetActive(_rewardAmount > 0);
  Listen();
}

// Does nothing before Start, which connects by itself; afterwards it restores the connections
// OnDisable dropped.
void LevelAdUI::OnEnable() {
  if (_started) Listen();
}

void LevelAdUI::Listen() {
  // Dropping the old connections first keeps a repeated call from handling each advert event
  // twice.
  _adConnections.Clear();
  if (!AdManager::Instance) return;
  AdManager::Instance->ListenTo(
      {AdManager::LevelCoinsPlacement, AdManager::LevelCoinsHardModePlacement, AdManager::LevelCoinsSandboxPlacement},
      {.opened = [this](const std::string& p) { _adManager_OnAdOpened(p); },
       .rewarded = [this](const std::string& p) { _adManager_OnRewardAdEarnedSuccessful(p); },
       .closed = [this](bool watched, const std::string& p) { _adManager_OnAdClosed(watched, p); }},
      _adConnections);
}

// The level has ended.
void LevelAdUI::OnDisable() {
  _adConnections.Clear();
  _cooldownFillTween.Kill();
}

void LevelAdUI::OnClickWatchAd() {
  LevelManager* level = LevelManager::Instance;
  // Refuses a film while a reward is uncollected or the cooldown runs, so a second reward cannot
  // pile onto the first.
  if (!level || _rewardAmount <= 0 || _rewardWaiting || CoolingDown()) return;
  if (_parts.adButton && !_parts.adButton->Interactable()) return;
  // A test level (the development skirmish) pays at once, without a film.
  if (level->TestMode()) {
    BattleCommands::Issue(BattleCommand::Of(BattleCommand::Kind::AdvertReward));
    return;
  }
  if (AdManager::Instance) AdManager::Instance->ShowRewardedAds(Placement(*level));
}

// Only offers the money; none is added until the confirm.
void LevelAdUI::_adManager_OnRewardAdEarnedSuccessful(const std::string& placement) {
  if (!IsOurPlacement(placement)) return;
  _rewardWaiting = true;
  if (_parts.adRewardPopupAmountLabel) _parts.adRewardPopupAmountLabel->SetText("+" + std::to_string(_rewardAmount));
  SetActive(_parts.darkenedBackground, true);
  SetActive(_parts.adRewardPopup, true);
  ui::EventSystem::Current().GuardAgainstDoubleTap();
}

void LevelAdUI::_adManager_OnAdOpened(const std::string& placement) {
  if (IsOurPlacement(placement)) BattleCommands::Note(BattleCommand::Of(BattleCommand::Kind::AdvertShown));
}

// The pop-up does not depend on this event: a watched film gets its sound here, a skipped one only
// a note.
void LevelAdUI::_adManager_OnAdClosed(bool userWatchedAd, const std::string& placement) {
  if (!IsOurPlacement(placement)) return;
  if (!userWatchedAd) {
    BattleCommands::Note(BattleCommand::Of(BattleCommand::Kind::AdvertSkipped));
    return;
  }
  if (AudioManager::Instance) AudioManager::Instance->PlayOneShotSoundManaged(AudioManager::SoundUI::Sound::RewardRecieved);
}

void LevelAdUI::OnClickConfirm() {
  if (!_rewardWaiting) return;
  // Cleared before the command goes out, so a second click on the confirm issues nothing.
  _rewardWaiting = false;
  SetActive(_parts.darkenedBackground, false);
  SetActive(_parts.adRewardPopup, false);
  BattleCommands::Issue(BattleCommand::Of(BattleCommand::Kind::AdvertReward));
}

void LevelAdUI::PayReward() {
  LevelManager* level = LevelManager::Instance;
  if (!level || _rewardAmount <= 0) return;
  level->SetCurrentMoney(level->CurrentMoney() + _rewardAmount);
  StartCooldown();
  // A film held the battle; the development skirmish pays without one.
  if (!level->TestMode()) {
    // With no advert manager to resume the battle, the time scale is set back directly.
    if (AdManager::Instance) AdManager::Instance->Resume();
    else Time::SetTimeScale(1);
  }
}

void LevelAdUI::StartCooldown() {
  if (_parts.adButton) _parts.adButton->SetInteractable(false);
  ui::Image* overlay = _parts.cooldownOverlay;
  if (!overlay) return;
  overlay->SetFillAmount(1);
  overlay->gameObject().SetActive(true);
  // The tween may finish after this component is gone, so its callback holds a Ref and checks it.
  Ref<LevelAdUI> self(*this);
  // Linear, so the sector shows the time left: 45 s into a cooldown of 180 s, three quarters of it
  // remain.
  _cooldownFillTween = ui::TweenFillAmount(*overlay, 0, _cooldownTime).SetEase(Ease::Linear).OnComplete([self] {
    LevelAdUI* ui = self.Get();
    if (!ui) return;
    if (ui->_parts.adButton) ui->_parts.adButton->SetInteractable(true);
    if (ui->_parts.cooldownOverlay) ui->_parts.cooldownOverlay->gameObject().SetActive(false);
  });
}

}  // namespace kw

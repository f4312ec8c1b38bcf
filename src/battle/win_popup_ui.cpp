/*
 * Runs the screens after a won level: the summary, the doubled reward after an ad, and the newly
 * unlocked item. Enabling it takes the level's results, listens for ads and shows the summary. An
 * earned ad reward leads to the reward popup; from there, or from Continue, the unlocked popup
 * comes next if there is one, before the return to level selection. _rewardAmount, _adRewardPaid
 * and UnlockedPopupValues carry the state between these steps.
 */
#include "battle/win_popup_ui.h"

#include "audio/audio_manager.h"
#include "battle/battle_commands.h"
#include "battle/level_end_texts.h"
#include "battle/level_manager.h"
#include "content/campaign_data.h"
#include "content/support_attack_data.h"
#include "core/game_manager.h"
#include "core/save_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/ad_manager.h"
#include "support/art/support_attack_art.h"
#include "units/art/soldier_art.h"

namespace kw {

namespace {

void SetText(ui::Text* label, const std::string& text) {
  if (label) label->SetText(text);
}

void SetActive(GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

bool IsOurPlacement(const std::string& placement) {
  return placement == AdManager::LevelSpecialCurrencyPlacement ||
         placement == AdManager::LevelSpecialCurrencyHardModePlacement;
}

}  // namespace

const char* WinPopupUI::Placement(bool hardMode) {
  return hardMode ? AdManager::LevelSpecialCurrencyHardModePlacement : AdManager::LevelSpecialCurrencyPlacement;
}

// A name containing "/unit/" goes to the unit art; any other is compared with the icons of the
// campaign's support attacks. With no campaign or no match the sprite is empty, and
// ShowUnlockedPopup then hides the portrait.
Sprite WinPopupUI::UnlockedArt(const std::string& name, const CampaignData* campaign) {
  if (name.find("/unit/") != std::string::npos) return UnitArt(name);
  if (campaign)
    for (const SupportAttackData* attack : campaign->SupportAttacks())
      if (attack->Icon() == name) return SupportAttackIcon(attack->SupportAttackPrefab());
  return {};
}

void WinPopupUI::OnEnable() {
  LevelManager* level = LevelManager::Instance;
  if (!level) return;
  // Dropped before listening again, so a second enable does not leave two listeners for one ad.
  _adConnections.Clear();
  if (AdManager::Instance) {
    AdManager::Instance->ListenTo(
        {AdManager::LevelSpecialCurrencyPlacement, AdManager::LevelSpecialCurrencyHardModePlacement},
        {.rewarded = [this](const std::string& p) { _adManager_OnRewardAdEarnedSuccessful(p); },
         .closed = [this](bool watched, const std::string& p) { _adManager_OnAdClosed(watched, p); }},
        _adConnections);
  }
  const auto& unlocked = level->WinPopupUnlockedValues;
  if (unlocked.Unlocked)
    UnlockedPopupValues = UnlockedPopupData{unlocked.Name, unlocked.Description, unlocked.LevelPrice,
                                            UnlockedArt(unlocked.Picture, level->CampaignData)};
  else
    UnlockedPopupValues.reset();
  FillTexts(*level);
  SetActive(_parts.winPopup, true);
  SetActive(_parts.adRewardPopup, false);
  SetActive(_parts.unlockedPopup, false);
  if (AudioManager::Instance) AudioManager::Instance->PlayOneShotSoundManaged(AudioManager::SoundUI::Sound::LevelVictory);
}

void WinPopupUI::FillTexts(const LevelManager& level) {
  _rewardAmount = level_end::ShowSummary(_parts, level);
  // Doubling nothing is no offer.
  SetActive(_parts.watchAdButton, _rewardAmount > 0 && !_adRewardPaid);
}

void WinPopupUI::OnClickWatchAd() {
  if (_adRewardPaid || _rewardAmount <= 0 || !AdManager::Instance) return;
  const LevelManager* level = LevelManager::Instance;
  AdManager::Instance->ShowRewardedAds(Placement(level && level->IsHardMode()));
}

void WinPopupUI::_adManager_OnRewardAdEarnedSuccessful(const std::string& placement) {
  if (!IsOurPlacement(placement) || _adRewardPaid || _rewardAmount <= 0) return;
  // Set before the payout, so a further reward callback finds it set and pays nothing. FillTexts
  // reads it too and keeps the offer hidden if the popup is enabled again.
  _adRewardPaid = true;
  if (GameManager* game = GameManager::Instance) {
    game->AddSpecialCurrency(_rewardAmount);
    if (SaveManager::Instance) SaveManager::Instance->Save();
  }
  SetActive(_parts.winPopup, false);
  // The label shows the doubled sum although only one share is added above: with 30, 30 is added
  // and 60 shown.
  SetText(_parts.adRewardPopupAmountLabel, std::to_string(2 * _rewardAmount));
  SetActive(_parts.adRewardPopup, true);
}

// Only plays the sound; the payout hangs on the rewarded callback, not on the ad closing.
void WinPopupUI::_adManager_OnAdClosed(bool userWatchedAd, const std::string& placement) {
  if (!userWatchedAd || !IsOurPlacement(placement)) return;
  if (AudioManager::Instance) AudioManager::Instance->PlayOneShotSoundManaged(AudioManager::SoundUI::Sound::RewardRecieved);
}

void WinPopupUI::OnClickAdRewardPopupConfirm() {
  // With something unlocked, the call to Resume and the way out both wait for the Claim button.
  if (UnlockedPopupValues) {
    ShowUnlockedPopup();
    return;
  }
  if (AdManager::Instance) AdManager::Instance->Resume();
  if (LevelManager::Instance) LevelManager::Instance->BackToLevelSelection();
}

// Expects UnlockedPopupValues to be set, as it is read unchecked; both callers test it first.
void WinPopupUI::ShowUnlockedPopup() {
  const UnlockedPopupData& data = *UnlockedPopupValues;
  SetText(_parts.unlockedLevelPriceLabel, std::to_string(data.LevelPrice));
  if (_parts.unlockedPortrait) {
    _parts.unlockedPortrait->SetSprite(data.Icon);
    _parts.unlockedPortrait->gameObject().SetActive(static_cast<bool>(data.Icon));
  }
  SetText(_parts.unlockedNameLabel, data.Name);
  SetText(_parts.unlockedDescriptionLabel, data.Description);
  SetActive(_parts.winPopup, false);
  SetActive(_parts.adRewardPopup, false);
  SetActive(_parts.unlockedPopup, true);
  // Its Claim lies partly under Continue and Collect: a double tap there would leave unseen.
  ui::EventSystem::Current().GuardAgainstDoubleTap();
}

void WinPopupUI::OnClickContinue() {
  LevelManager* level = LevelManager::Instance;
  if (!level) return;
  // The sandbox is tested first, so Continue shows no unlock there even if one was filled in.
  if (level->IsSandboxLevel()) {
    if (GameManager::Instance) GameManager::Instance->LoadSandboxScene();
  } else if (UnlockedPopupValues) {
    ShowUnlockedPopup();
  } else {
    level->BackToLevelSelection();
  }
}

void WinPopupUI::OnClickUnlockedPopupClaim() {
  if (AdManager::Instance) AdManager::Instance->Resume();
  if (LevelManager::Instance) LevelManager::Instance->BackToLevelSelection();
}

// Issued as a battle command, like the trench panel's orders, rather than carried out here.
void WinPopupUI::OnClickRestart() { BattleCommands::Issue(BattleCommand::Of(BattleCommand::Kind::Restart)); }

}  // namespace kw

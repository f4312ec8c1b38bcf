#include "battle/lose_popup_ui.h"

#include "audio/audio_manager.h"
#include "battle/level_end_texts.h"
#include "battle/level_manager.h"
#include "core/game_manager.h"
#include "platform/core/game_object.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"

namespace kw {

void DefeatPopupUI::OnEnable() {
  LevelManager* level = LevelManager::Instance;
  if (!level) return;
  const bool campaign = level->CampaignLevelData() && !level->IsSandboxLevel();
  if (_parts.rightSideCampaignLevelContainer) _parts.rightSideCampaignLevelContainer->SetActive(campaign);
  if (_parts.rightSideSandboxLevelContainer) _parts.rightSideSandboxLevelContainer->SetActive(!campaign);
  auto set = [](ui::Text* label, const std::string& text) {
    if (label) label->SetText(text);
  };
  set(_parts.levelLabel, level_end::LevelLabelText(*level));
  set(_parts.levelNameLabel, level_end::LevelTitleText(*level));
  set(_parts.killedLabel, level_end::KilledText(*level));
  set(_parts.lostLabel, level_end::LostText(*level));
  set(_parts.timePassedLabel, level_end::TimePassedText(Time::TimeSinceLevelLoad()));
  set(_parts.rewardAmountLabel, std::to_string(level_end::WinReward(*level)));
  if (AudioManager::Instance) AudioManager::Instance->PlayOneShotSoundManaged(AudioManager::SoundUI::Sound::LevelDefeat);
}

void DefeatPopupUI::OnClickRestart() {
  if (LevelManager::Instance) LevelManager::Instance->RestartLevel();
}

void DefeatPopupUI::OnClickContinue() {
  LevelManager* level = LevelManager::Instance;
  if (level && level->IsSandboxLevel()) {
    if (GameManager::Instance) GameManager::Instance->LoadSandboxScene();
  } else if (level) {
    level->BackToLevelSelection();
  }
}

}  // namespace kw

/*
 * Handles the defeat pop-up: activation fills the summary and plays the sound, and the buttons
 * issue a restart order or leave the battle.
 */
#include "battle/lose_popup_ui.h"

#include "audio/audio_manager.h"
#include "battle/battle_commands.h"
#include "battle/level_end_texts.h"
#include "battle/level_manager.h"
#include "core/game_manager.h"

namespace kw {

void DefeatPopupUI::OnEnable() {
  LevelManager* level = LevelManager::Instance;
  if (!level) return;
  level_end::ShowSummary(_parts, *level);
  if (AudioManager::Instance) AudioManager::Instance->PlayOneShotSoundManaged(AudioManager::SoundUI::Sound::LevelDefeat);
}

void DefeatPopupUI::OnClickRestart() { BattleCommands::Issue(BattleCommand::Of(BattleCommand::Kind::Restart)); }

void DefeatPopupUI::OnClickContinue() {
  LevelManager* level = LevelManager::Instance;
  // A sandbox battle returns to its editor scene, other battles to level selection; without a
  // level nothing happens.
  if (level && level->IsSandboxLevel()) {
    if (GameManager::Instance) GameManager::Instance->LoadSandboxScene();
  } else if (level) {
    level->BackToLevelSelection();
  }
}

}  // namespace kw

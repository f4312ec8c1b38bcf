/*
 * Runs the pause pop-up and the Escape key that opens and closes it. Resume and restart go out as
 * battle commands, while both ways out pass through AskToLeave, which remembers the destination
 * until the question is answered. PauseKeyUI calls the same handlers as the buttons, so key and
 * taps follow one path.
 */
#include "battle/pause_popup_ui.h"

#include "audio/audio_manager.h"
#include "battle/battle_commands.h"
#include "battle/level_end_texts.h"
#include "battle/level_manager.h"
#include "battle/level_manager_ui.h"
#include "content/campaign_data.h"
#include "core/game_manager.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/ui/text.h"
#include "services/ad_manager.h"

namespace kw {

void PausePopupUI::OnEnable() {
  // Comes before the level check so the sound icon is right even without a LevelManager.
  ShowAudioIcons();
  LevelManager* level = LevelManager::Instance;
  if (!level) return;
  auto set = [](ui::Text* label, const std::string& text) {
    if (label) label->SetText(text);
  };
  const bool sandbox = level->IsSandboxLevel();
  if (_parts.homeButton) _parts.homeButton->SetActive(!sandbox);
  if (_parts.sandboxButton) _parts.sandboxButton->SetActive(sandbox);
  // A battle that matches neither branch, such as one in test mode, keeps the texts the labels
  // already have.
  if (sandbox) {
    set(_parts.headlineLabel, "Sandbox");
    set(_parts.levelLabel, level_end::LevelLabelText(*level));
    set(_parts.levelNameLabel, "");
  } else if (level->CampaignLevelData() && level->CampaignData && !level->TestMode()) {
    set(_parts.headlineLabel, level->CampaignData->Name());
    set(_parts.levelLabel, level_end::LevelLabelText(*level));
    set(_parts.levelNameLabel, level_end::LevelTitleText(*level));
  }
}

void PausePopupUI::ShowAudioIcons() {
  // With no AudioManager the sound counts as on, so exactly one of the two icons is active.
  const bool enabled = !AudioManager::Instance || AudioManager::Instance->IsAudioEnabled();
  if (_parts.audioEnabledIcon) _parts.audioEnabledIcon->SetActive(enabled);
  if (_parts.audioDisabledIcon) _parts.audioDisabledIcon->SetActive(!enabled);
}

void PausePopupUI::OnClickResume() { BattleCommands::Issue(BattleCommand::Of(BattleCommand::Kind::Resume)); }

void PausePopupUI::OnClickRestart() { BattleCommands::Issue(BattleCommand::Of(BattleCommand::Kind::Restart)); }

void PausePopupUI::OnClickToggleSound() {
  if (AudioManager::Instance) AudioManager::Instance->ToggleAudio();
  ShowAudioIcons();
}

// Takes back an open question, so that the pop-up does not come up with it the next time.
void PausePopupUI::OnDisable() { OnClickCancelLeave(); }

void PausePopupUI::OnClickBackToLevelSelection() { AskToLeave(LeaveTo::LevelSelection); }

void PausePopupUI::OnClickCreative() { AskToLeave(LeaveTo::Sandbox); }

// The destination is stored first because, without a confirm panel, the answer is taken as yes and
// read within this same call.
void PausePopupUI::AskToLeave(LeaveTo where) {
  _leaveTo = where;
  if (_parts.leaveConfirm) _parts.leaveConfirm->SetActive(true);
  else OnClickConfirmLeave();
}

bool PausePopupUI::IsLeaveConfirmOpen() const { return _parts.leaveConfirm && _parts.leaveConfirm->ActiveSelf(); }

void PausePopupUI::OnClickConfirmLeave() {
  if (_leaveTo == LeaveTo::Sandbox) {
    if (GameManager::Instance) GameManager::Instance->LoadSandboxScene();
  } else if (LevelManager::Instance) {
    LevelManager::Instance->BackToLevelSelection();
  }
}

void PausePopupUI::OnClickCancelLeave() {
  if (_parts.leaveConfirm) _parts.leaveConfirm->SetActive(false);
}

void PauseKeyUI::Update() {
  if (!Input::KeyPressed(Key::Escape)) return;
  PausePopupUI* popup = _pausePopup.Get();
  if (!popup || (AdManager::Instance && AdManager::Instance->IsShowingAd())) return;
  // Escape undoes one layer per press: first the question, then the pause itself. The return keeps
  // the press that resumes from going on to pause again below.
  if (popup->gameObject().ActiveSelf()) {
    if (popup->IsLeaveConfirmOpen()) popup->OnClickCancelLeave();
    else popup->OnClickResume();
    return;
  }
  if (auto* ui = FindObjectOfType<LevelManagerUI>()) ui->OnClickPause();
}

}  // namespace kw

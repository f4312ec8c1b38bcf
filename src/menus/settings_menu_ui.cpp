/*
 * Keeps the two sound icons in step with the audio switch and starts the tutorial on request.
 */
#include "menus/settings_menu_ui.h"

#include "audio/audio_manager.h"
#include "core/game_manager.h"
#include "platform/core/game_object.h"

namespace kw {

void SettingsMenuUI::SetSoundIcons(GameObject& on, GameObject& off) {
  _soundOnIcon = on;
  _soundOffIcon = off;
}

// Reads the switch afresh at each enabling, so changes made elsewhere show up.
void SettingsMenuUI::OnEnable() {
  bool on = AudioManager::IsAudioEnabled();
  if (GameObject* icon = _soundOnIcon.Get()) icon->SetActive(on);
  if (GameObject* icon = _soundOffIcon.Get()) icon->SetActive(!on);
}

void SettingsMenuUI::OnClickToggleSound() {
  // The icons flip from what they show, then the stored switch follows.
  GameObject* on = _soundOnIcon.Get();
  GameObject* off = _soundOffIcon.Get();
  // With either icon gone neither flips, but the audio is still toggled below.
  if (on && off) {
    bool wasOn = on->ActiveSelf();
    on->SetActive(!wasOn);
    off->SetActive(wasOn);
  }
  AudioManager::ToggleAudio();
}

void SettingsMenuUI::OnClickPlayTutorial() {
  if (GameManager::Instance) GameManager::Instance->LoadTutorialScene();
}

}  // namespace kw

#include "menus/menu_audio.h"

#include "audio/button_on_click_sound_ui.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/game_object.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/button.h"

namespace kw {

namespace {
constexpr const char* AudioEnabledKey = "AudioEnabled";
}  // namespace

void PlayMenuSound(MenuSound sound) {
  if (AudioManager::Instance) AudioManager::Instance->PlayOneShotSoundManaged(sound);
}

void AddClickSound(ui::Button& button, MenuSound sound) {
  button.gameObject().AddComponent<ButtonOnClickSoundUI>().SetSound(sound);
}

bool MenuAudioEnabled() {
  if (AudioManager::Instance) return AudioManager::Instance->IsAudioEnabled();
  return PlayerPrefs::GetInt(AudioEnabledKey, 1) == 1;
}

void ToggleMenuAudio() {
  if (AudioManager::Instance) {
    AudioManager::Instance->ToggleAudio();
    return;
  }
  bool on = !MenuAudioEnabled();
  AudioListener::SetVolume(on ? 1.0f : 0.0f);
  PlayerPrefs::SetInt(AudioEnabledKey, on ? 1 : 0);
}

}  // namespace kw

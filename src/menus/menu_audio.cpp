#include "menus/menu_audio.h"

#include "platform/audio/audio_listener.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/button.h"

namespace kw {

namespace {
constexpr const char* AudioEnabledKey = "AudioEnabled";
}  // namespace

void PlayMenuSound(MenuSound) {}

void AddClickSound(ui::Button& button, MenuSound sound) {
  (void)button.OnClick().AddListener([sound] { PlayMenuSound(sound); });
}

bool MenuAudioEnabled() { return PlayerPrefs::GetInt(AudioEnabledKey, 1) == 1; }

void ToggleMenuAudio() {
  bool on = !MenuAudioEnabled();
  AudioListener::SetVolume(on ? 1.0f : 0.0f);
  PlayerPrefs::SetInt(AudioEnabledKey, on ? 1 : 0);
}

}  // namespace kw

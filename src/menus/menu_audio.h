#pragma once
// The menus' sounds and the sound switch, through the persistent audio manager (silent, and the
// switch the stored preference alone, when there is none, as in a scene started on its own in a
// test).
#include "audio/audio_manager.h"

namespace kw::ui {
class Button;
}

namespace kw {

using MenuSound = AudioManager::SoundUI::Sound;

void PlayMenuSound(MenuSound sound);
// Plays the sound at every click of the button (a ButtonOnClickSoundUI beside it).
void AddClickSound(ui::Button& button, MenuSound sound);

bool MenuAudioEnabled();
void ToggleMenuAudio();

}  // namespace kw

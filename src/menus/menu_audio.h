#pragma once
// The menus' sounds, through the persistent audio manager (silent when there is none, as in a
// scene started on its own in a test).
#include "audio/audio_manager.h"

namespace kw::ui {
class Button;
}

namespace kw {

using MenuSound = AudioManager::SoundUI::Sound;

void PlayMenuSound(MenuSound sound);
// Plays the sound at every click of the button (a ButtonOnClickSoundUI beside it).
void AddClickSound(ui::Button& button, MenuSound sound);

}  // namespace kw

/*
 * Plays the chosen sound once per enable, if an audio manager exists.
 */
#include "audio/play_sound_on_enable_ui.h"

namespace kw {

void PlaySoundOnEnableUI::OnEnable() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOneShotSoundManaged(_sound);
}

}  // namespace kw

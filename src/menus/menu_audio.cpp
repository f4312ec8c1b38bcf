/*
 * Plays a menu sound once through the audio manager, if one exists, or hands a button its own
 * click-sound component.
 */
#include "menus/menu_audio.h"

#include "audio/button_on_click_sound_ui.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"

namespace kw {

void PlayMenuSound(MenuSound sound) {
  if (AudioManager::Instance) AudioManager::Instance->PlayOneShotSoundManaged(sound);
}

void AddClickSound(ui::Button& button, MenuSound sound) {
  button.gameObject().AddComponent<ButtonOnClickSoundUI>().SetSound(sound);
}

}  // namespace kw

#pragma once
// The menus' sounds and the sound switch, in one place so the menus do not care where sound
// lives. Interface sounds play through the persistent audio manager once the game has one;
// until then a click is silent and the switch is the stored "AudioEnabled" preference and the
// listener's volume, which is what the manager keeps too.
namespace kw::ui {
class Button;
}

namespace kw {

enum class MenuSound { StandardClick, BackClick, ShopClick, UpgradeClick, ArmyClick, ArmyUnitClick, Error };

void PlayMenuSound(MenuSound sound);
// Plays the sound at every click of the button.
void AddClickSound(ui::Button& button, MenuSound sound);

bool MenuAudioEnabled();
// Flips the stored switch and the listener's volume.
void ToggleMenuAudio();

}  // namespace kw

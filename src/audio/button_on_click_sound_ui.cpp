/*
 * Listens for the button's clicks from enable to disable; with no button found, nothing is
 * connected until a later enable.
 */
#include "audio/button_on_click_sound_ui.h"

#include "platform/core/game_object.h"
#include "platform/ui/button.h"

namespace kw {

void ButtonOnClickSoundUI::Awake() { _button = GetComponent<ui::Button>(); }

void ButtonOnClickSoundUI::OnEnable() {
  if (!_button) _button = GetComponent<ui::Button>();  // added after this component
  // The listener captures this, so the connection must not outlive the component.
  if (_button) _onClick = _button->OnClick().AddListener([this] { PlaySound(); });
}

void ButtonOnClickSoundUI::OnDisable() { _onClick.Disconnect(); }

void ButtonOnClickSoundUI::PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOneShotSoundManaged(_sound);
}

}  // namespace kw

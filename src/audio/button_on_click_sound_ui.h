#pragma once
// Plays an interface sound whenever the button on the same object is clicked, while enabled.
#include "audio/audio_manager.h"
#include "platform/core/component.h"
#include "platform/event/event.h"

namespace kw {

namespace ui {
class Button;
}

class ButtonOnClickSoundUI : public Component {
 public:
  AudioManager::SoundUI::Sound Sound() const { return _sound; }
  void SetSound(AudioManager::SoundUI::Sound sound) { _sound = sound; }

  void PlaySound();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  AudioManager::SoundUI::Sound _sound = AudioManager::SoundUI::Sound::StandardClick;
  ui::Button* _button = nullptr;  // on this object
  ScopedConnection _onClick;
};

}  // namespace kw

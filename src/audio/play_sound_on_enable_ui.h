#pragma once
// Plays an interface sound each time its object is shown (a pop-up opening).
#include "audio/audio_manager.h"
#include "platform/core/component.h"

namespace kw {

class PlaySoundOnEnableUI : public Component {
 public:
  AudioManager::SoundUI::Sound Sound() const { return _sound; }
  void SetSound(AudioManager::SoundUI::Sound sound) { _sound = sound; }

 protected:
  void OnEnable() override;

 private:
  AudioManager::SoundUI::Sound _sound = AudioManager::SoundUI::Sound::StandardClick;
};

}  // namespace kw

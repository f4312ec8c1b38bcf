#pragma once
// A silent back-end for tests and --headless: it keeps what it was asked to play.
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace kw {

class NullAudioBackend final : public AudioBackend {
 public:
  struct Voice {
    VoiceId id = kNoVoice;
    AudioClipPtr clip;
    std::string clipName;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool paused = false;
    bool active = true;  // false once stopped
  };

  VoiceId Play(const AudioClipPtr& clip, const VoiceParams& params) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void StopAll() override;
  bool IsActive(VoiceId voice) const override;

  // Every voice started, in order, with its latest state (stopped ones are forgotten once the
  // history grows long).
  const std::vector<Voice>& History() const { return _voices; }
  std::vector<Voice> ActiveVoices() const;
  const Voice* Find(VoiceId voice) const;
  void ClearHistory();  // forgets stopped voices

 private:
  Voice* FindMutable(VoiceId voice);
  std::vector<Voice> _voices;
  VoiceId _nextId = 1;
};

}  // namespace kw

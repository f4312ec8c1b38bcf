#pragma once
// What the engine asks of a sound device: start, stop, pause and re-level voices. A voice is
// one clip sounding once or looping; ids are never reused within a back-end.
#include <cstdint>

#include "platform/audio/audio_clip.h"

namespace kw {

using VoiceId = uint64_t;
constexpr VoiceId kNoVoice = 0;

struct VoiceParams {
  float volume = 1.0f;  // 0..1, already including the listener's volume
  float pitch = 1.0f;   // playback speed; 1 plays the clip as made
  bool loop = false;
  bool paused = false;  // start held, e.g. while the listener is paused
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // kNoVoice when the device cannot take another voice (all channels busy) or is not open.
  virtual VoiceId Play(const AudioClipPtr& clip, const VoiceParams& params) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  virtual void StopAll() = 0;
  // Whether the device still sounds the voice (a finished one-shot reads false).
  virtual bool IsActive(VoiceId voice) const = 0;
};

}  // namespace kw

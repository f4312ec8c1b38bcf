#pragma once
// Owns the sound device for one engine and keeps the state of every voice: which source
// started it, its level, whether it is held, and how much of a one-shot is left. Voices end by
// the clock (unscaled time), so what the game sees does not depend on the device.
#include <memory>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/core/engine_system.h"

namespace kw {

class AudioSource;

class AudioSystem final : public EngineSystem {
 public:
  AudioSystem();  // on the null back-end until told otherwise
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Moves sounding voices onto the new back-end (loops carry on, one-shots restart).
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  // Opens the SDL2_mixer device; stays on the null back-end (and says so) when there is none.
  bool OpenDevice();
  AudioBackend& Backend() { return *_backend; }

  float ListenerVolume() const { return _listenerVolume; }
  void SetListenerVolume(float volume);
  bool ListenerPaused() const { return _listenerPaused; }
  void SetListenerPaused(bool paused);

  // Advances one-shots by unscaled time; the frame calls it right after input.
  void EarlyUpdate() override;
  void Advance(float unscaledSeconds);
  size_t VoiceCount() const { return _voices.size(); }

  // --- for AudioSource ---
  void Start(AudioSource& owner, const AudioClipPtr& clip, float volumeScale, bool loop, bool main);
  void StopMain(const AudioSource& owner);
  void StopAll(const AudioSource& owner);
  // The source's volume, pause or ignore-pause changed.
  void Refresh(const AudioSource& owner);
  bool IsSounding(const AudioSource& owner) const;

 private:
  struct Voice {
    const AudioSource* owner = nullptr;
    AudioClipPtr clip;
    VoiceId device = kNoVoice;
    float volumeScale = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool main = false;
    bool paused = false;
    double remaining = 0;  // seconds of the clip still to play, for one-shots
  };
  bool HeldFor(const AudioSource& owner) const;
  float LevelFor(const Voice& v) const;
  void Apply(Voice& v);
  template <class Pred>
  void StopWhere(Pred pred);

  std::unique_ptr<AudioBackend> _backend;
  std::vector<Voice> _voices;
  float _listenerVolume = 1.0f;
  bool _listenerPaused = false;
};

}  // namespace kw

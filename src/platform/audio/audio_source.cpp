/*
 * Holds a source's settings and turns its calls into voices of the engine's AudioSystem. The
 * system is looked up at the first start; until then the source has no voices, so the other calls
 * only touch fields. Setters that act at once store the value first, because Refresh reads it back
 * from the source.
 */
#include "platform/audio/audio_source.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace kw {

// Voices keep a raw pointer to their source, so they have to go before it does.
AudioSource::~AudioSource() {
  if (_system) _system->StopAll(*this);
}

AudioSystem* AudioSource::System() {
  if (!_system) _system = &gameObject().engine().System<AudioSystem>();
  return _system;
}

void AudioSource::SetClip(AudioClipPtr clip) {
  if (clip == _clip) return;
  if (_system) _system->StopMain(*this);
  _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.0f, 1.0f);
  if (_system) _system->Refresh(*this);
}

// The floor above zero keeps a one-shot's countdown moving, as AudioSystem multiplies elapsed time
// by the pitch.
void AudioSource::SetPitch(float pitch) { _pitch = std::clamp(pitch, 0.05f, 3.0f); }

void AudioSource::SetIgnoreListenerPause(bool ignore) {
  _ignoreListenerPause = ignore;
  if (_system) _system->Refresh(*this);
}

void AudioSource::Play() {
  if (!_clip) return;
  if (!IsActiveAndEnabled()) {
    spdlog::debug("audio: '{}' cannot play while disabled", gameObject().Name());
    return;
  }
  System()->StopMain(*this);
  System()->Start(*this, _clip, 1.0f, _loop, true);
}

void AudioSource::Stop() {
  if (_system) _system->StopAll(*this);
}

void AudioSource::Pause() {
  // Play and Stop leave this flag alone, so a clip started on a paused source begins held until
  // UnPause.
  _paused = true;
  if (_system) _system->Refresh(*this);
}

void AudioSource::UnPause() {
  _paused = false;
  if (_system) _system->Refresh(*this);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
  if (!clip) return;
  if (!IsActiveAndEnabled()) {
    spdlog::debug("audio: '{}' cannot play while disabled", gameObject().Name());
    return;
  }
  System()->Start(*this, clip, std::max(volumeScale, 0.0f), false, false);
}

bool AudioSource::IsPlaying() const { return !_paused && _system && _system->IsSounding(*this); }

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace kw

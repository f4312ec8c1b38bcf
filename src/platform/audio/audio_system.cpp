/*
 * Keeps one record per voice and mirrors its changes to the back-end. Start adds a record, Refresh
 * and the listener setters push level and hold through Apply, and StopWhere ends voices on request
 * or once Advance has used up a one-shot. These records, not the device, decide what counts as
 * sounding. They point to their sources without owning them, so a source must stop its voices
 * before it dies.
 */
#include "platform/audio/audio_system.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/audio/sdl_audio_backend.h"
#include "platform/core/engine.h"

namespace kw {

AudioSystem::AudioSystem() : _backend(std::make_unique<NullAudioBackend>()) {}

AudioSystem::~AudioSystem() { _backend->StopAll(); }

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  if (!backend) backend = std::make_unique<NullAudioBackend>();
  _backend->StopAll();
  _backend = std::move(backend);
  for (Voice& v : _voices) {
    // A one-shot starts over on the new device, so its countdown goes back to the full length to
    // match.
    if (!v.loop) v.remaining = v.clip->Length();
    v.device = _backend->Play(v.clip, {LevelFor(v), v.pitch, v.loop, v.paused});
  }
}

bool AudioSystem::OpenDevice() {
  auto device = std::make_unique<SdlAudioBackend>();
  if (!device->Open()) {
    spdlog::warn("audio: playing silently");
    return false;
  }
  SetBackend(std::move(device));
  return true;
}

bool AudioSystem::HeldFor(const AudioSource& owner) const {
  return owner.Paused() || (_listenerPaused && !owner.IgnoreListenerPause());
}

float AudioSystem::LevelFor(const Voice& v) const {
  // The cap comes before the listener's volume: 0.8 with scale 2 is held to 1, and a listener at
  // 0.5 then gives 0.5.
  return std::clamp(v.owner->Volume() * v.volumeScale, 0.0f, 1.0f) * _listenerVolume;
}

void AudioSystem::Apply(Voice& v) {
  const bool held = HeldFor(*v.owner);
  if (held != v.paused) {
    v.paused = held;
    _backend->SetPaused(v.device, held);
  }
  _backend->SetVolume(v.device, LevelFor(v));
}

void AudioSystem::SetListenerVolume(float volume) {
  _listenerVolume = std::clamp(volume, 0.0f, 1.0f);
  for (Voice& v : _voices) Apply(v);
}

void AudioSystem::SetListenerPaused(bool paused) {
  if (paused == _listenerPaused) return;
  _listenerPaused = paused;
  for (Voice& v : _voices) Apply(v);
}

void AudioSystem::EarlyUpdate() { Advance(Engine::Current().Clock().unscaledDeltaTime); }

void AudioSystem::Advance(float unscaledSeconds) {
  // Pitch shortens the wait: a 2 second one-shot at pitch 2 loses 1 second in a step of 0.5.
  for (Voice& v : _voices)
    if (!v.loop && !v.paused) v.remaining -= static_cast<double>(unscaledSeconds) * v.pitch;
  // The tolerance ends a voice whose countdown stops a rounding error above zero.
  StopWhere([](const Voice& v) { return !v.loop && v.remaining <= 1e-9; });
}

void AudioSystem::Start(AudioSource& owner, const AudioClipPtr& clip, float volumeScale, bool loop, bool main) {
  Voice v;
  v.owner = &owner;
  v.clip = clip;
  v.volumeScale = volumeScale;
  v.pitch = owner.Pitch();
  v.loop = loop;
  v.main = main;
  v.paused = HeldFor(owner);
  v.remaining = clip->Length();
  // No free channel leaves the voice silent but still timed, so the game sees the same thing
  // whatever the device can take.
  v.device = _backend->Play(clip, {LevelFor(v), v.pitch, loop, v.paused});
  _voices.push_back(std::move(v));
}

template <class Pred>
void AudioSystem::StopWhere(Pred pred) {
  // remove_if tests each voice exactly once, so the device is told once per removed voice. A voice
  // that got no channel passes kNoVoice, which the null and SDL back-ends ignore.
  auto end = std::remove_if(_voices.begin(), _voices.end(), [&](const Voice& v) {
    if (!pred(v)) return false;
    _backend->Stop(v.device);
    return true;
  });
  _voices.erase(end, _voices.end());
}

void AudioSystem::StopMain(const AudioSource& owner) {
  StopWhere([&](const Voice& v) { return v.owner == &owner && v.main; });
}

void AudioSystem::StopAll(const AudioSource& owner) {
  StopWhere([&](const Voice& v) { return v.owner == &owner; });
}

void AudioSystem::Refresh(const AudioSource& owner) {
  for (Voice& v : _voices)
    if (v.owner == &owner) Apply(v);
}

bool AudioSystem::IsSounding(const AudioSource& owner) const {
  return std::any_of(_voices.begin(), _voices.end(), [&](const Voice& v) { return v.owner == &owner; });
}

}  // namespace kw

/*
 * Forwards each static call to the audio system of the engine that is current at that moment, so
 * no volume or pause state is kept here.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"

namespace kw {

float AudioListener::Volume() { return Engine::Current().System<AudioSystem>().ListenerVolume(); }
void AudioListener::SetVolume(float volume) { Engine::Current().System<AudioSystem>().SetListenerVolume(volume); }
bool AudioListener::Pause() { return Engine::Current().System<AudioSystem>().ListenerPaused(); }
void AudioListener::SetPause(bool paused) { Engine::Current().System<AudioSystem>().SetListenerPaused(paused); }

}  // namespace kw

/*
 * Turns a weather on or off by switching prepared scene objects, choosing the picture's grade and
 * starting or stopping one looping sound. SetWeather and UnsetWeather mirror each other, so
 * whatever a case switches on needs its counterpart in the other. Scene objects are switched
 * through helpers that accept null, so content that was not supplied is simply skipped.
 * Thunderstorms add a routine that flashes the lightning until it is stopped; its handle is the
 * only state kept besides the content.
 */
#include "world/weather_system.h"

#include "audio/audio_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/particles/particle_system.h"
#include "platform/random/random.h"
#include "platform/render/screen_grade_volume.h"
#include "world/parallax_layers.h"

namespace kw {
namespace {

using Sound = AudioManager::SoundFX::Sound;

// Through the game's audio manager, which keeps the counts of sounding clips; a scene without
// one (a development scene opened on its own) is silent.
void PlayLoopingSound(AudioSource* source, Sound sound) {
  if (source && AudioManager::Instance) AudioManager::Instance->PlayLoopingSoundManaged(sound, *source);
}

void StopLoopingSound(AudioSource* source) {
  if (source && AudioManager::Instance) AudioManager::Instance->StopLoopingSoundManaged(*source);
}

void PlayOneShotSound(Sound sound) {
  if (AudioManager::Instance) AudioManager::Instance->PlayOneShotSoundManaged(sound);
}

void SetActive(GameObject* object, bool active) {
  if (object) object->SetActive(active);
}
// Switches the component's whole object, which also stops everything else on it and below it.
void SetActive(Component* component, bool active) {
  if (component) component->gameObject().SetActive(active);
}

}  // namespace

float WeatherSystem::NextValue() { return CosmeticRandom().Value(); }

void WeatherSystem::SwitchSky(WEATHER weather, bool on) {
  const int i = static_cast<int>(weather);
  // The range check guards the array against enum values that have no slot; a null slot is handled
  // by SetActive.
  if (i >= 0 && i < WeatherCount) SetActive(_content.skies[i], on);
}

void WeatherSystem::SetWeather(WEATHER nextWeather) {
  const Content& c = _content;
  auto profile = [&](const std::shared_ptr<const ScreenGrade>& grade) {
    if (c.globalVolume) c.globalVolume->SetProfile(grade);
  };
  switch (nextWeather) {
    case WEATHER::Cloudy: profile(c.cloudyVolumeProfile); break;
    case WEATHER::Night: profile(c.nightVolumeProfile); break;
    case WEATHER::Fog:
      profile(c.fogVolumeProfile);
      SetActive(c.fogShader, true);
      break;
    case WEATHER::Rain:
      profile(c.rainVolumeProfile);
      SetActive(c.rainParticleSystem, true);
      PlayLoopingSound(c.weatherAudioSource, Sound::Rain);
      break;
    case WEATHER::Thunderstorm:
      // The thunderstorm borrows Rain's grade, particles and sound; its own sky dressing and the
      // lightning set it apart.
      profile(c.rainVolumeProfile);
      SetActive(c.rainParticleSystem, true);
      // A second storm over the first would lose the first's handle and its lightning with it.
      if (_thunderCoroutine) StopRoutine(_thunderCoroutine);
      _thunderCoroutine = StartRoutine(Thunder());
      PlayLoopingSound(c.weatherAudioSource, Sound::Rain);
      break;
    case WEATHER::Snow:
      profile(c.snowVolumeProfile);
      SetActive(c.snowParticleSystem, true);
      break;
    case WEATHER::Snowstorm:
      profile(c.snowVolumeProfile);
      SetActive(c.snowstormParticleSystem, true);
      SetActive(c.snowstormShader, true);
      PlayLoopingSound(c.weatherAudioSource, Sound::Snowstorm);
      break;
    case WEATHER::Sandstorm:
      profile(c.sandstormVolumeProfile);
      SetActive(c.sandstormShader, true);
      PlayLoopingSound(c.weatherAudioSource, Sound::Sandstorm);
      break;
    // A value that is none of the cases changes nothing, not even a sky.
    default: return;
  }
  SwitchSky(nextWeather, true);
}

void WeatherSystem::UnsetWeather(WEATHER formerWeather) {
  const Content& c = _content;
  const int value = static_cast<int>(formerWeather);
  if (value >= 0 && value < WeatherCount && c.globalVolume) c.globalVolume->ClearProfile();
  switch (formerWeather) {
    case WEATHER::Fog: SetActive(c.fogShader, false); break;
    case WEATHER::Rain: SetActive(c.rainParticleSystem, false); break;
    case WEATHER::Thunderstorm:
      SetActive(c.rainParticleSystem, false);
      if (_thunderCoroutine) StopRoutine(_thunderCoroutine);
      // An empty handle is what makes IsThunderRunning() false again.
      _thunderCoroutine = {};
      // Stopped between a flash's on and off, the flash would stay lit.
      ShowFlash(false);
      break;
    case WEATHER::Snow: SetActive(c.snowParticleSystem, false); break;
    case WEATHER::Snowstorm:
      SetActive(c.snowstormParticleSystem, false);
      SetActive(c.snowstormShader, false);
      break;
    case WEATHER::Sandstorm: SetActive(c.sandstormShader, false); break;
    default: break;
  }
  SwitchSky(formerWeather, false);
  // Shared by all weathers: those without a sound find the source idle and skip it.
  if (c.weatherAudioSource && c.weatherAudioSource->IsPlaying()) StopLoopingSound(c.weatherAudioSource);
}

void WeatherSystem::ShowFlash(bool on) { SetActive(_content.thunderEffect, on); }

Routine WeatherSystem::Thunder() {
  for (;;) {
    // Drawn anew for each strike, and applied while the flash is off, so the change of side is not
    // seen.
    const bool flipX = NextValue() < 0.5f, flipY = NextValue() < 0.5f;
    if (_content.thunderEffect) {
      for (ParallaxLayer& layer : _content.thunderEffect->Layers()) {
        // The bolt strikes on one side or the other; the flash lights the sky from above or below.
        if (!layer.repeat && layer.flipX != flipX) layer.offsetX = -layer.offsetX;
        // Set after the comparison above, which needs the old value. With offsetX 3.5 and flipX
        // false, drawing true gives -3.5; drawing true again leaves it there, and false brings
        // back 3.5.
        layer.flipX = flipX;
        if (layer.repeat) layer.flipY = flipY;
      }
    }
    // A draw of 0.5 gives 7 + 4 x 0.5 = 9 seconds.
    const float timeBetweenThunder =
        MinTimeBetweenThunder + (MaxTimeBetweenThunder - MinTimeBetweenThunder) * NextValue();
    co_await Wait(FirstStrikeDelay);
    ShowFlash(true);
    PlayOneShotSound(Sound::Thunder);
    // The flash is already on, so even steps end a lit spell and odd ones a dark gap: off at 0.06,
    // on at 0.08, off at 0.14, on at 0.17, off at 0.23 seconds. FlashTimes needs an odd count, or
    // the flash would stay lit through the waits below.
    for (size_t i = 0; i < FlashTimes.size(); ++i) {
      co_await Wait(FlashTimes[i]);
      ShowFlash(i % 2 == 1);
    }
    co_await Wait(AfterStrike);
    // With the next round's FirstStrikeDelay, strikes start about 14.2 to 18.2 seconds apart.
    co_await Wait(timeBetweenThunder);
  }
}

void WeatherSystem::OnDestroy() { _thunderCoroutine = {}; }

}  // namespace kw

#pragma once
// The battlefield's weather: a whole-picture grade, particles (rain, snow, snowstorm), overlays
// (fog, snowstorm, sandstorm), a sky dressing, a looping sound, and for thunderstorms lightning
// with thunder. It is only seen and heard: nothing in the battle reads it, and its random draws
// come from the battle's cosmetic stream, never from its logic stream.
//
// To change the weather, unset the current one and then set the next; setting one over another
// leaves both running. Its callers hold the current weather; the system does not.
#include <array>
#include <cstdint>
#include <memory>

#include "content/level_data.h"
#include "platform/core/component.h"
#include "platform/core/transform.h"
#include "platform/render/screen_grade.h"

namespace kw {

class AudioSource;
class GameObject;
class ParallaxLayers;
class ParticleSystem;
class ScreenGradeVolume;

class WeatherSystem final : public Component {
 public:
  using WEATHER = LevelData::WEATHER;
  static constexpr int WeatherCount = 8;

  // The scene content the weathers switch; everything but the volume and the sound source
  // starts switched off.
  struct Content {
    ScreenGradeVolume* globalVolume = nullptr;
    std::shared_ptr<const ScreenGrade> cloudyVolumeProfile, nightVolumeProfile, fogVolumeProfile,
        rainVolumeProfile, snowVolumeProfile, sandstormVolumeProfile;
    GameObject* fogShader = nullptr;
    ParticleSystem* rainParticleSystem = nullptr;
    // The lightning: a flash over the view and a bolt in the sky.
    ParallaxLayers* thunderEffect = nullptr;
    ParticleSystem* snowParticleSystem = nullptr;
    ParticleSystem* snowstormParticleSystem = nullptr;
    GameObject* snowstormShader = nullptr;
    GameObject* sandstormShader = nullptr;
    AudioSource* weatherAudioSource = nullptr;
    // What each weather lays over the terrain's sky (clouds, the night sky); may be null. The
    // thunderstorm's also darkens the field and slants more rain across it, so that a storm
    // reads as a storm between its strikes.
    std::array<GameObject*, WeatherCount> skies{};
  };

  void SetContent(const Content& content) { _content = content; }
  const Content& GetContent() const { return _content; }

  void SetWeather(WEATHER nextWeather);
  void UnsetWeather(WEATHER formerWeather);

  bool IsThunderRunning() const { return static_cast<bool>(_thunderCoroutine); }
  // Seconds of game time from a thunderstorm's start to its first strike, and the flashes of a
  // strike: on, off, on, off, on (then off).
  static constexpr float FirstStrikeDelay = 2;
  static constexpr std::array<float, 5> FlashTimes{0.06f, 0.02f, 0.06f, 0.03f, 0.06f};
  static constexpr float AfterStrike = 5, MinTimeBetweenThunder = 7, MaxTimeBetweenThunder = 11;

 protected:
  void OnDestroy() override;

 private:
  Routine Thunder();
  float NextValue();
  void ShowFlash(bool on);
  void SwitchSky(WEATHER weather, bool on);

  Content _content;
  RoutineHandle _thunderCoroutine;
};

// Builds the weather of a battle scene on an object "WeatherSystem" under parent, with its
// grades, particles, overlays, sky dressings and sound source, all switched off. Particles
// live in the view, so build it where the parent sits at the world's origin (the scene root).
WeatherSystem& BuildWeatherSystem(Transform* parent = nullptr);

}  // namespace kw

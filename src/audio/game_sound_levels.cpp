#include "audio/game_sound_levels.h"

#include <array>
#include <utility>

#include "audio/game_sounds.h"

namespace kw {

namespace {

// Volume of each sound in the mix: gunfire sits under explosions, weather under everything,
// interface clicks clear but not loud.
float SoundLevel(std::string_view sound) {
  static constexpr std::array<std::pair<std::string_view, float>, 15> kLevels = {{
      {"StandardRifle", 0.55f},
      {"AssaultRifle", 0.5f},
      {"Machinegun", 0.45f},
      {"SniperRifle", 0.6f},
      {"SoldierDeath", 0.6f},
      {"SmallExplosion", 0.8f},
      {"StandardExplosion", 0.9f},
      {"VehicleExplosion", 1.0f},
      {"Gas", 0.5f},
      {"Flamethrower", 0.6f},
      {"VehicleEngine", 0.5f},
      {"Sandstorm", 0.45f},
      {"Snowstorm", 0.45f},
      {"Rain", 0.45f},
      {"Thunder", 0.85f},
  }};
  for (const auto& [name, level] : kLevels)
    if (name == sound) return level;
  return 0.8f;  // interface sounds
}

}  // namespace

std::vector<SoundVariant> LoadGameSound(std::string_view soundName) {
  std::vector<SoundVariant> variants;
  const float volume = SoundLevel(soundName);
  for (const AudioClipPtr& clip : GameSoundVariants(soundName)) variants.push_back({clip, volume, 1.0f});
  return variants;
}

}  // namespace kw

/*
 * Maps weather and AI difficulty values to string literals, which callers must not free.
 */
#include "content/level_data.h"

namespace kw {

const char* ToString(LevelData::WEATHER value) {
  switch (value) {
    case LevelData::WEATHER::Cloudy: return "Cloudy";
    case LevelData::WEATHER::Night: return "Night";
    case LevelData::WEATHER::Fog: return "Fog";
    case LevelData::WEATHER::Rain: return "Rain";
    case LevelData::WEATHER::Thunderstorm: return "Thunderstorm";
    case LevelData::WEATHER::Snow: return "Snow";
    case LevelData::WEATHER::Snowstorm: return "Snowstorm";
    case LevelData::WEATHER::Sandstorm: return "Sandstorm";
  }
  // Reached only by a value that matches no enumerator, such as one cast from an integer; leaving
  // out a default case lets compilers warn about an enumerator without a name.
  return "";
}

const char* ToString(LevelData::AIDIFFICULTY value) {
  switch (value) {
    case LevelData::AIDIFFICULTY::Defensive: return "Defensive";
    case LevelData::AIDIFFICULTY::Balanced: return "Balanced";
    case LevelData::AIDIFFICULTY::Aggresive: return "Aggresive";
  }
  return "";
}

}  // namespace kw

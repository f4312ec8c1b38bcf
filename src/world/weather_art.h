#pragma once
// The weather's pictures: sky dressings (cloud banks, the night sky, storm clouds), fog banks,
// haze, dust, the lightning bolt and the snowflake. Recipes at 64 pixels per world unit,
// painted the first time a weather needs them.
#include "platform/sprite/sprite_atlas.h"

namespace kw {

namespace weather_sprite {
inline const char* const Overcast = "overcast";        // light cloud bank, repeats across
inline const char* const RainClouds = "rain_clouds";   // low grey cloud, repeats across
inline const char* const StormClouds = "storm_clouds"; // dark, torn storm cloud
inline const char* const NightSky = "night_sky";       // deep blue with stars, repeats
inline const char* const Moon = "moon";
inline const char* const FogBank = "fog_bank";         // a soft band of mist, repeats
inline const char* const Haze = "haze";                // white, opaque; tinted by its layer
inline const char* const HazeFade = "haze_fade";       // white, fading out towards the top
inline const char* const DustCloud = "dust_cloud";     // billowing sand, repeats
inline const char* const SnowDrift = "snow_drift";     // blown snow in streaks, repeats
inline const char* const Bolt = "bolt";                // the lightning bolt with its glow
inline const char* const Flake = "flake";
}  // namespace weather_sprite

const SpriteAtlas& WeatherAtlas();

}  // namespace kw

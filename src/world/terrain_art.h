#pragma once
// The painted art of each terrain: ground cells, the surface edge, decals, the shade over the
// field and the backdrop. Every picture is a recipe at 64 pixels per world unit; a terrain's
// atlas is painted the first time that terrain is shown, never at start-up.
#include <string>

#include "content/sandbox_level_data.h"
#include "platform/sprite/sprite_atlas.h"

namespace kw {

inline constexpr int TerrainCount = 6;
inline constexpr int MapSizeCount = 4;

// Sprite names in every terrain's atlas.
namespace terrain_sprite {
inline constexpr int FillVariants = 4;
inline constexpr int EdgeVariants = 3;
inline constexpr int DecalVariants = 6;
inline constexpr int PatchVariants = 2;
inline const char* const Sky = "sky";
inline const char* const FarLand = "far_land";
inline const char* const Horizon = "horizon";
inline const char* const GroundShade = "ground_shade";
// "fill_0".., "edge_0".., "decal_0".. and "patch_0".., by variant.
std::string Fill(int variant);
std::string Edge(int variant);
std::string Decal(int variant);
std::string Patch(int variant);
}  // namespace terrain_sprite

const SpriteAtlas& TerrainAtlas(SandboxLevelData::TERRAIN terrain);
bool IsTerrainAtlasPainted(SandboxLevelData::TERRAIN terrain);

}  // namespace kw

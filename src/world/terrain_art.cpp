/*
 * Turns the painting recipes into one sprite atlas per terrain and keeps each in a function-local
 * table. Asking for an atlas paints it if its slot is still empty and then returns the stored one,
 * while the painted check looks at the slot and never fills it. The small naming functions make
 * the keys the recipes are added under, so code that looks a sprite up should use them too.
 */
#include "world/terrain_art.h"

#include <array>
#include <memory>

#include "world/terrain_paint.h"

namespace kw {
namespace {

using TERRAIN = SandboxLevelData::TERRAIN;
constexpr float kPpu = 64;

SpriteAtlas PaintTerrain(TERRAIN terrain) {
  namespace paint = terrain_paint;
  AtlasBuilder b;
  const SpriteSettings cell{{0.5f, 0.5f}, kPpu, {}};
  for (int v = 0; v < terrain_sprite::FillVariants; ++v)
    b.Add(terrain_sprite::Fill(v), {paint::CellPixels, paint::CellPixels},
          [terrain, v](Painter& p) { paint::Fill(p, terrain, v); }, cell);
  // The edge's cell is its lower 64 rows: the pivot sits at that cell's centre.
  const SpriteSettings edge{{0.5f, 32.0f / paint::EdgeHeight}, kPpu, {}};
  for (int v = 0; v < terrain_sprite::EdgeVariants; ++v)
    b.Add(terrain_sprite::Edge(v), {paint::CellPixels, paint::EdgeHeight},
          [terrain, v](Painter& p) { paint::Edge(p, terrain, v); }, edge);
  for (int v = 0; v < terrain_sprite::DecalVariants; ++v)
    b.Add(terrain_sprite::Decal(v), paint::DecalSize(terrain, v), [terrain, v](Painter& p) { paint::Decal(p, terrain, v); },
          cell);
  for (int v = 0; v < terrain_sprite::PatchVariants; ++v)
    b.Add(terrain_sprite::Patch(v), {256, 80}, [terrain, v](Painter& p) { paint::Patch(p, terrain, v); }, cell);
  // Pivot in the lower left corner, unlike the centred cells: these strips are placed by their
  // bottom edge.
  const SpriteSettings band{{0, 0}, kPpu, {}};
  b.Add(terrain_sprite::GroundShade, {8, 256}, [terrain](Painter& p) { paint::GroundShade(p, terrain); }, band);
  b.Add(terrain_sprite::Sky, {8, 128}, [terrain](Painter& p) { paint::Sky(p, terrain); }, band);
  // 1024 pixels at 64 per unit are 16 units, and 96 are 1.5; the backdrop's layers repeat these
  // numbers, so change both together.
  b.Add(terrain_sprite::FarLand, {1024, 96}, [terrain](Painter& p) { paint::FarLand(p, terrain); }, band);
  b.Add(terrain_sprite::Horizon, {768, 96}, [terrain](Painter& p) { paint::Horizon(p, terrain); }, band);
  return b.Build();
}

// Built on the first call and kept until the program ends, so references to an atlas stay good.
std::array<std::unique_ptr<SpriteAtlas>, TerrainCount>& Atlases() {
  static std::array<std::unique_ptr<SpriteAtlas>, TerrainCount> atlases;
  return atlases;
}

}  // namespace

namespace terrain_sprite {
std::string Fill(int variant) { return "fill_" + std::to_string(variant); }
std::string Edge(int variant) { return "edge_" + std::to_string(variant); }
std::string Decal(int variant) { return "decal_" + std::to_string(variant); }
std::string Patch(int variant) { return "patch_" + std::to_string(variant); }
}  // namespace terrain_sprite

const SpriteAtlas& TerrainAtlas(SandboxLevelData::TERRAIN terrain) {
  auto& slot = Atlases()[static_cast<int>(terrain)];
  if (!slot) slot = std::make_unique<SpriteAtlas>(PaintTerrain(terrain));
  return *slot;
}

bool IsTerrainAtlasPainted(SandboxLevelData::TERRAIN terrain) { return Atlases()[static_cast<int>(terrain)] != nullptr; }

}  // namespace kw

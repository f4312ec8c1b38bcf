#include "world/terrain_art.h"

#include <array>
#include <memory>
#include <string>

#include "platform/render/painter.h"

namespace kw {
namespace {

using TERRAIN = SandboxLevelData::TERRAIN;

constexpr float kPpu = 64;

struct Palette {
  Color ground, speck, sky, land;
};

Palette PaletteOf(TERRAIN terrain) {
  switch (terrain) {
    case TERRAIN::Mud: return {Color::Hex(0x4A3A28), Color::Hex(0x332619), Color::Hex(0x9A9C96), Color::Hex(0x4E5052)};
    case TERRAIN::Grass: return {Color::Hex(0x4F6630), Color::Hex(0x3D5024), Color::Hex(0x9DB4C4), Color::Hex(0x5E7048)};
    case TERRAIN::Snow: return {Color::Hex(0xDCE3E8), Color::Hex(0xB9C6D0), Color::Hex(0xB8C4CE), Color::Hex(0x8F9CA8)};
    case TERRAIN::Sand: return {Color::Hex(0xC9A56A), Color::Hex(0xA9864E), Color::Hex(0xD8C9A4), Color::Hex(0xB08A55)};
    case TERRAIN::Swamp: return {Color::Hex(0x41472C), Color::Hex(0x2E3A2C), Color::Hex(0x8E9688), Color::Hex(0x46503C)};
    case TERRAIN::Beach: return {Color::Hex(0xD8C79A), Color::Hex(0xBFAE80), Color::Hex(0xA8C0CC), Color::Hex(0x4D7182)};
  }
  return {};
}

SpriteAtlas PaintTerrain(TERRAIN terrain) {
  const Palette pal = PaletteOf(terrain);
  AtlasBuilder b;
  const SpriteSettings cell{{0.5f, 0.5f}, kPpu, {}};
  for (int v = 0; v < terrain_sprite::FillVariants; ++v) {
    b.Add(terrain_sprite::Fill(v), {64, 64}, [pal, v](Painter& p) {
      p.FillRect({0, 0, 64, 64}, pal.ground);
      for (int i = 0; i < 6; ++i) {
        float x = 6 + ((i * 23 + v * 17) % 52), y = 6 + ((i * 37 + v * 11) % 52);
        p.FillEllipse({x, y}, {3, 1.6f}, pal.speck);
      }
    }, cell);
  }
  for (int v = 0; v < terrain_sprite::EdgeVariants; ++v) {
    b.Add(terrain_sprite::Edge(v), {64, 64}, [pal](Painter& p) {
      p.FillRect({0, 6, 64, 58}, pal.ground);
      p.FillRect({0, 6, 64, 3}, pal.speck);
    }, cell);
  }
  b.Add(terrain_sprite::Sky, {8, 128}, [pal](Painter& p) {
    p.FillRect({0, 0, 8, 128}, Paint::Linear({0, 0}, {0, 128}, pal.sky * 0.8f, pal.sky));
  }, {{0.5f, 0}, 64, {}});
  b.Add(terrain_sprite::FarLand, {256, 48}, [pal](Painter& p) {
    p.FillRect({0, 24, 256, 24}, pal.land);
  }, {{0, 0}, kPpu, {}});
  return b.Build();
}

std::array<std::unique_ptr<SpriteAtlas>, TerrainCount>& Atlases() {
  static std::array<std::unique_ptr<SpriteAtlas>, TerrainCount> atlases;
  return atlases;
}

}  // namespace

namespace terrain_sprite {
std::string Fill(int variant) { return "fill_" + std::to_string(variant); }
std::string Edge(int variant) { return "edge_" + std::to_string(variant); }
}  // namespace terrain_sprite

const SpriteAtlas& TerrainAtlas(SandboxLevelData::TERRAIN terrain) {
  auto& slot = Atlases()[static_cast<int>(terrain)];
  if (!slot) slot = std::make_unique<SpriteAtlas>(PaintTerrain(terrain));
  return *slot;
}

bool IsTerrainAtlasPainted(SandboxLevelData::TERRAIN terrain) { return Atlases()[static_cast<int>(terrain)] != nullptr; }

}  // namespace kw

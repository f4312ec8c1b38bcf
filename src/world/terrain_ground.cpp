#include "world/terrain_ground.h"

#include <array>
#include <memory>
#include <string>

#include "content/battlefield_data.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "world/terrain_art.h"
#include "world/terrain_layout.h"

namespace kw {
namespace {

// A fixed scramble of a cell, so the pattern of tile variants is the same in every run.
uint32_t CellHash(int x, int y, uint32_t salt) {
  uint32_t h = static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(y) * 0xD8163841u ^ salt * 0xCB1AB31Fu;
  h ^= h >> 13;
  h *= 0x5BD1E995u;
  h ^= h >> 15;
  return h;
}

}  // namespace

void TerrainGround::Awake() {
  auto* map = GetComponent<Tilemap>();
  const SpriteAtlas& art = TerrainAtlas(_terrain);
  std::array<std::shared_ptr<const Tile>, terrain_sprite::FillVariants> fills;
  std::array<std::shared_ptr<const Tile>, terrain_sprite::EdgeVariants> edges;
  for (int v = 0; v < terrain_sprite::FillVariants; ++v)
    fills[v] = std::make_shared<const Tile>(Tile{art.Get(terrain_sprite::Fill(v))});
  for (int v = 0; v < terrain_sprite::EdgeVariants; ++v)
    edges[v] = std::make_shared<const Tile>(Tile{art.Get(terrain_sprite::Edge(v))});
  const CellBounds bounds = map->CellBounds();
  const auto salt = static_cast<uint32_t>(_terrain) + 1;
  for (int y = bounds.yMin(); y < bounds.yMax(); ++y) {
    for (int x = bounds.xMin(); x < bounds.xMax(); ++x) {
      const uint32_t h = CellHash(x, y, salt);
      map->SetTile({x, y}, y == terrain::TopRow ? edges[h % edges.size()] : fills[h % fills.size()]);
    }
  }
}

Tilemap& BuildTerrainTilemap(SandboxLevelData::TERRAIN terrain, SandboxLevelData::MAP_SIZE mapSize,
                             Transform* parent, bool active) {
  GameObject& go = CreateObject(std::string(ToString(terrain)) + " " + ToString(mapSize), parent);
  // Switched off before its components are added, so nothing wakes (and nothing is painted)
  // until the battle picks this ground.
  go.SetActive(false);
  Tilemap& map = go.AddComponent<Tilemap>();
  map.SetSortingOrder(terrain::order::Ground);
  // Laid out with blank cells: the bounds are right at once, the art comes on first use.
  auto blank = std::make_shared<const Tile>();
  const int half = static_cast<int>(MapHalfWidth(mapSize));
  for (int y = terrain::BottomRow; y <= terrain::TopRow; ++y)
    for (int x = -half; x < half; ++x) map.SetTile({x, y}, blank);
  map.CompressBounds();
  TerrainGround& ground = go.AddComponent<TerrainGround>();
  ground._terrain = terrain;
  ground._mapSize = mapSize;
  if (active) go.SetActive(true);
  return map;
}

}  // namespace kw

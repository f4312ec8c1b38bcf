#pragma once
// The ground tilemaps of every terrain and map size, all switched off as built; the battle and
// the sandbox editor switch on the one their level uses:
//
//   Tilemap& ground = *db.TilemapsDB()[int(terrain)].Tilemaps[int(mapSize)];
//   ground.gameObject().SetActive(true);   // its art is painted now
//
// The tilemaps are children of the database's object and live as long as it does.
#include <array>

#include "content/sandbox_level_data.h"
#include "platform/core/component.h"
#include "platform/core/transform.h"
#include "platform/tilemap/tilemap.h"
#include "world/terrain_art.h"

namespace kw {

class SandboxTilemapsDB final : public Component {
 public:
  struct TilemapDB {
    // Indexed by SandboxLevelData::MAP_SIZE.
    std::array<Tilemap*, MapSizeCount> Tilemaps{};
  };

  // Indexed by SandboxLevelData::TERRAIN.
  const std::array<TilemapDB, TerrainCount>& TilemapsDB() const { return _tilemapsDB; }
  Tilemap& Get(SandboxLevelData::TERRAIN terrain, SandboxLevelData::MAP_SIZE mapSize) const {
    return *_tilemapsDB[static_cast<int>(terrain)].Tilemaps[static_cast<int>(mapSize)];
  }

 private:
  friend SandboxTilemapsDB& BuildSandboxTilemapsDB(Transform* parent);
  std::array<TilemapDB, TerrainCount> _tilemapsDB{};
};

// Builds the database on a new object "SandboxTilemaps" under parent, with its 24 tilemaps
// switched off. The Level and Sandbox scene builders call this.
SandboxTilemapsDB& BuildSandboxTilemapsDB(Transform* parent = nullptr);

}  // namespace kw

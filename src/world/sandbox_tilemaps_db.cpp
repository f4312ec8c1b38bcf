/*
 * Fills a terrain-by-size table with pointers to tilemaps, building one for each pair of loop
 * indices under the database's own object.
 */
#include "world/sandbox_tilemaps_db.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "world/terrain_ground.h"

namespace kw {

SandboxTilemapsDB& BuildSandboxTilemapsDB(Transform* parent) {
  GameObject& root = CreateObject("SandboxTilemaps", parent);
  SandboxTilemapsDB& db = root.AddComponent<SandboxTilemapsDB>();
  for (int t = 0; t < TerrainCount; ++t) {
    for (int s = 0; s < MapSizeCount; ++s) {
      // The indices are cast straight to the enums, so both must number their values from 0
      // without gaps.
      db._tilemapsDB[t].Tilemaps[s] = &BuildTerrainTilemap(static_cast<SandboxLevelData::TERRAIN>(t),
                                                           static_cast<SandboxLevelData::MAP_SIZE>(s),
                                                           &root.transform(), false);
    }
  }
  return db;
}

}  // namespace kw

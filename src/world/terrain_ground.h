#pragma once
// The ground of one terrain and map size: a tilemap whose cells are laid out when it is built
// (so its bounds are known while it is still switched off) and whose art is painted when it is
// first switched on.
#include "content/sandbox_level_data.h"
#include "platform/core/component.h"
#include "platform/core/transform.h"
#include "platform/tilemap/tilemap.h"

namespace kw {

class TerrainGround final : public Component {
 public:
  SandboxLevelData::TERRAIN Terrain() const { return _terrain; }
  SandboxLevelData::MAP_SIZE MapSize() const { return _mapSize; }

 protected:
  void Awake() override;

 private:
  friend Tilemap& BuildTerrainTilemap(SandboxLevelData::TERRAIN, SandboxLevelData::MAP_SIZE, Transform*, bool);
  SandboxLevelData::TERRAIN _terrain = SandboxLevelData::TERRAIN::Mud;
  SandboxLevelData::MAP_SIZE _mapSize = SandboxLevelData::MAP_SIZE::Medium;
};

// A ground tilemap spanning x from -MapHalfWidth(mapSize) to +MapHalfWidth(mapSize) in its
// object's space, on an object named after the terrain and size under parent, with its
// backdrop as a child. Built switched off unless active.
Tilemap& BuildTerrainTilemap(SandboxLevelData::TERRAIN terrain, SandboxLevelData::MAP_SIZE mapSize,
                             Transform* parent = nullptr, bool active = true);

}  // namespace kw

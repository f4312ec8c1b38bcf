#pragma once
// The ground of one terrain and map size: a tilemap whose cells are laid out when it is built
// (so its bounds are known while it is still switched off) and whose art is painted when it is
// first switched on. Beside the cells it draws the field's decals, and a child "Backdrop"
// carries the sky, the far land and the horizon, which follow the camera.
#include <vector>

#include "content/sandbox_level_data.h"
#include "platform/core/component.h"
#include "platform/core/transform.h"
#include "platform/render/world_drawable.h"
#include "platform/sprite/sprite.h"
#include "platform/tilemap/tilemap.h"

namespace kw {

class TerrainGround final : public Component, public WorldDrawable {
 public:
  SandboxLevelData::TERRAIN Terrain() const { return _terrain; }
  SandboxLevelData::MAP_SIZE MapSize() const { return _mapSize; }
  size_t DecalCount() const { return _decals.size(); }

  void SubmitDraws(SpriteBatch& batch, const OrthoView& view) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend Tilemap& BuildTerrainTilemap(SandboxLevelData::TERRAIN, SandboxLevelData::MAP_SIZE, Transform*, bool);
  struct Decal {
    int variant = 0;
    Vector2 position;  // local to the ground
    float scale = 1;
    bool flip = false;
  };
  void PaintCells();
  void ScatterDecals();
  void BuildBackdrop();

  SandboxLevelData::TERRAIN _terrain = SandboxLevelData::TERRAIN::Mud;
  SandboxLevelData::MAP_SIZE _mapSize = SandboxLevelData::MAP_SIZE::Medium;
  std::vector<Sprite> _decalSprites;
  std::vector<Decal> _decals;
};

// A ground tilemap spanning x from -MapHalfWidth(mapSize) to +MapHalfWidth(mapSize) in its
// object's space, on an object named after the terrain and size ("Mud Medium") under parent.
// Built switched off unless active.
Tilemap& BuildTerrainTilemap(SandboxLevelData::TERRAIN terrain, SandboxLevelData::MAP_SIZE mapSize,
                             Transform* parent = nullptr, bool active = true);

}  // namespace kw

#pragma once
// A small painting of a terrain made from the battle's own ground art, so a terrain chooser shows
// what the field will look like: the terrain's sky, far land and horizon over a strip of its
// ground cells with their surface edge. Show repaints it for another terrain; a terrain's art is
// painted the first time it is shown.
#include <string>
#include <vector>

#include "content/sandbox_level_data.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/image.h"

namespace kw {

class TerrainPictureUI final : public Component {
 public:
  void Show(SandboxLevelData::TERRAIN terrain);
  SandboxLevelData::TERRAIN Terrain() const { return _terrain; }

 private:
  friend TerrainPictureUI& CreateTerrainPicture(const std::string&, Transform&, Vector2);
  SandboxLevelData::TERRAIN _terrain = SandboxLevelData::TERRAIN::Mud;
  Ref<ui::Image> _sky, _farLand, _horizon;
  std::vector<Ref<ui::Image>> _fills, _edges;
};

// Centred in parent, clipped to its size, showing Mud.
TerrainPictureUI& CreateTerrainPicture(const std::string& name, Transform& parent, Vector2 size);

}  // namespace kw

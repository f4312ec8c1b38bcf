#pragma once
// The colours of each terrain. Grounds are kept clearly darker (mud, grass, swamp) or clearly
// lighter (snow, sand, beach) than the uniforms that walk on them.
#include "content/sandbox_level_data.h"
#include "platform/core/math.h"

namespace kw {

struct TerrainStyle {
  Color ground;      // the field's base colour
  Color groundDark;  // marks, shadows, churned patches
  Color groundLight; // pebbles, highlights
  Color lip;         // the band just below the surface edge
  Color skyTop, skyHorizon;
  Color farLand;     // the farthest ridge
  Color nearLand;    // the horizon's props: trees, dunes, reeds
  Color accent;      // puddles, flowers, water, surf: the terrain's own note
  Color haze;        // the air over the far edge
};

const TerrainStyle& StyleOf(SandboxLevelData::TERRAIN terrain);

}  // namespace kw

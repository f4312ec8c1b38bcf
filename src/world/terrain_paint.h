#pragma once
// The recipes behind each terrain's atlas (terrain_art.cpp assembles them). Sizes are in
// pixels at 64 per world unit.
#include "content/sandbox_level_data.h"
#include "platform/render/painter.h"
#include "world/terrain_art.h"
#include "world/terrain_style.h"

namespace kw::terrain_paint {

using TERRAIN = SandboxLevelData::TERRAIN;

// Ground cells, 64 x 64; their borders are the plain ground colour, so any two variants meet
// without a seam.
inline constexpr int CellPixels = 64;
void Fill(Painter& p, TERRAIN terrain, int variant);
// The surface edge, 64 x 96: the cell is the lower 64 rows, the upper 32 are room for what
// stands on the edge (grass, reeds, surf). The edge line meets its neighbours at EdgeLineY.
inline constexpr int EdgeHeight = 96;
inline constexpr float EdgeLineY = 38;
void Edge(Painter& p, TERRAIN terrain, int variant);
// Darkens the near field and hazes the far one; 8 x 256, stretched over the ground.
void GroundShade(Painter& p, TERRAIN terrain);
// Marks scattered over the field (craters, puddles, tufts), as seen from the slant;
// terrain_sprite::DecalVariants of them.
PixelSize DecalSize(TERRAIN terrain, int variant);
void Decal(Painter& p, TERRAIN terrain, int variant);

// Broad soft blotches, darker (variant 0) or lighter (1), that break up the field; 256 x 80.
void Patch(Painter& p, TERRAIN terrain, int variant);

// Backdrop: the sky (8 x 128), the far land (1024 x 96) and the horizon's props (768 x 96),
// the last two repeating across and standing on their bottom BackdropFoot rows, which the
// ground's edge hides.
inline constexpr float BackdropFoot = 24;
void Sky(Painter& p, TERRAIN terrain);
void FarLand(Painter& p, TERRAIN terrain);
void Horizon(Painter& p, TERRAIN terrain);

// Paints fn at x and one width either side, so a picture repeats without a seam.
template <class Fn>
void Wrapped(float width, Fn fn) {
  for (float dx : {-width, 0.0f, width}) fn(dx);
}

}  // namespace kw::terrain_paint

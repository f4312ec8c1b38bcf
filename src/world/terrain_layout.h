#pragma once
// Where the battlefield's ground lies and in which order the world's layers draw. The field is
// seen from above at a slant: the ground fills the view from below the unit bar to its far edge
// near the top of the screen, and the backdrop (sky, far land) shows above that edge.
//
// The battle camera sits at y = CameraY with the default size of 5, so the view spans y -5 to 5
// and soldiers (feet up to one and a quarter units below the top of the screen) stand on the
// ground up to its far edge.

namespace kw::terrain {

inline constexpr float CameraY = 0;
// Ground cells cover rows BottomRow .. TopRow (cell y spans [row, row + 1)); the top row is the
// surface edge, whose top is the far edge of the field.
inline constexpr int BottomRow = -7;
inline constexpr int TopRow = 3;
inline constexpr float FarEdgeY = TopRow + 1;

// Sorting orders of the world's layers. Units, trenches and items draw at 0 and around it
// (within one order, lower y in front).
namespace order {
inline constexpr int Sky = -1000;
inline constexpr int FarLand = -950;
inline constexpr int Horizon = -900;
inline constexpr int Ground = -500;
inline constexpr int GroundDecals = -490;
inline constexpr int GroundShade = -480;
inline constexpr int WeatherParticles = 500;
inline constexpr int WeatherOverlay = 600;
inline constexpr int Lightning = 700;
}  // namespace order

}  // namespace kw::terrain

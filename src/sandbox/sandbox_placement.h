#pragma once
// Where the editor lets an item go: trenches keep their distance from each other, and every item
// stays on the map and below the top of the screen. Plain functions of positions, so the rules
// read and test apart from the gestures that use them.
#include <span>

#include "content/battlefield_data.h"
#include "platform/core/math.h"

namespace kw::sandbox {

// A trench may go down only where its x is further than this from every other trench's.
inline constexpr float TrenchSpacing = BattlefieldData::MinTrenchSpacing;
// Items stop this far inside the ground's ends...
inline constexpr float MapEdgeInset = 0.25f;
// ...and this far below the top of the screen.
inline constexpr float ScreenTopInset = 0.5f;

// True when x is more than TrenchSpacing from each of the others (always, with none).
bool CanPlaceTrench(float x, std::span<const float> otherTrenchesX);

struct PlacementBounds {
  float minX = 0;
  float maxX = 0;
  float maxY = 0;
};
// The limits for a ground running from groundLeftX to groundRightX under a screen whose top edge
// is at screenTopY.
PlacementBounds BoundsFor(float groundLeftX, float groundRightX, float screenTopY);
// x into [minX, maxX]; y no higher than maxY (there is no lower limit: the build bar is one).
Vector2 Clamp(Vector2 position, const PlacementBounds& bounds);

}  // namespace kw::sandbox

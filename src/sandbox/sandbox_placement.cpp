/*
 * Pure position arithmetic: a spacing test between trenches, limits worked out from the ground and
 * screen edges, and a clamp that applies those limits.
 */
#include "sandbox/sandbox_placement.h"

#include <algorithm>
#include <cmath>

namespace kw::sandbox {

bool CanPlaceTrench(float x, std::span<const float> otherTrenchesX) {
  return std::all_of(otherTrenchesX.begin(), otherTrenchesX.end(),
                     [x](float other) { return std::fabs(x - other) > TrenchSpacing; });
}

PlacementBounds BoundsFor(float groundLeftX, float groundRightX, float screenTopY) {
  return {groundLeftX + MapEdgeInset, groundRightX - MapEdgeInset, screenTopY - ScreenTopInset};
}

Vector2 Clamp(Vector2 position, const PlacementBounds& bounds) {
  // std::clamp needs minX no greater than maxX, so the ground must span at least 0.5, twice
  // MapEdgeInset.
  return {std::clamp(position.x, bounds.minX, bounds.maxX), std::min(position.y, bounds.maxY)};
}

}  // namespace kw::sandbox

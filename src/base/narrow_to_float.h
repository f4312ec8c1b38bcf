#pragma once
// Reading a number from a file into a float without it turning into infinity on the way.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace kw {

// The nearest float to d; none when d is not finite or rounds to infinity. Values up to halfway
// between the largest float and 2^128 round to the largest float, so they still count.
inline std::optional<float> NarrowToFloat(double d) {
  constexpr double RoundsToInfinity = 0x1.ffffffp127;
  if (!std::isfinite(d) || std::fabs(d) >= RoundsToInfinity) return std::nullopt;
  const double largest = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(d, -largest, largest));
}

}  // namespace kw

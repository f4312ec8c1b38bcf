/*
 * Turns a map size into the half-length of its ground.
 */
#include "content/battlefield_data.h"

namespace kw {

float MapHalfWidth(SandboxLevelData::MAP_SIZE mapSize) {
  switch (mapSize) {
    case SandboxLevelData::MAP_SIZE::Small: return 14;
    case SandboxLevelData::MAP_SIZE::Medium: return 20;
    case SandboxLevelData::MAP_SIZE::Large: return 28;
    case SandboxLevelData::MAP_SIZE::XL: return 36;
  }
  // Reached only by a value outside the enumerators, which gets Medium's length.
  return 20;
}

}  // namespace kw

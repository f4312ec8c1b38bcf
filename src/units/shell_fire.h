#pragma once
// A gun's shell on its way: after `delay` seconds a shell explosion goes off at a point drawn
// (logic stream) within maxOffset of where the range last saw its target, kept inside the level's
// vertical bounds, hitting the side opposing `isPlayer` with `damage`. The point is taken when
// the shell lands, so a shell fired at a target that died meanwhile lands where it was.
//
// Start it on the gun's own component; the range must live as long as that component (the same
// object or a child). A shell on its way still lands after the gun is destroyed in battle, since
// only the gun's per-frame step stops at its death.
#include <optional>
#include <string>

#include "platform/core/math.h"
#include "platform/routine/routine.h"

namespace kw {

class Range;

struct ShellShot {
  float delay = 0;
  Vector2 maxOffset;
  std::string explosionTemplate;
  bool isPlayer = true;
  // None: the explosion template's own.
  std::optional<float> damage;
};

Routine WaitBeforeExplosionSpawns(const Range& range, ShellShot shot);

}  // namespace kw

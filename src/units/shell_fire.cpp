/*
 * Waits out a shell's flight, then draws the landing point and spawns the explosion there; the
 * shot comes by value, so the suspended routine keeps its own copy.
 */
#include "units/shell_fire.h"

#include "combat/explosion.h"
#include "combat/range.h"
#include "platform/random/random.h"
#include "util/my_extensions.h"

namespace kw {

Routine WaitBeforeExplosionSpawns(const Range& range, ShellShot shot) {
  co_await Wait(shot.delay);
  const Vector2 at = MyExtensions::RandomPositionNearTarget(range.LastKnownTargetPosition(), shot.maxOffset, LogicRandom());
  SpawnExplosion(shot.explosionTemplate, at, OpposingBlastLayers(shot.isPlayer), shot.damage);
}

}  // namespace kw

#pragma once
// A shooter's reach, facing, side and accuracy. Targeting is coarse: a shooter only ever engages
// the opposing side's front-most target, which RangeManager names once per frame, and only the
// horizontal gap counts (the same behind the shooter as in front).
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace kw {

class RangeTarget;

class Range : public Component {
 public:
  // Horizontal reach in world units.
  float Distance = 0;
  // (1, 0) for the player's side, (-1, 0) for the enemy's; reversed while retreating. Effects
  // read it; the range test never does.
  Vector2 Direction{1, 0};
  bool IsPlayer = true;
  // Percent.
  float Accuracy = 0;
  // The result of the latest IsTargetInRange; reads empty once the target's object is gone.
  Ref<RangeTarget> CurrentTarget;

  // Asks RangeManager for the front-most opponent within reach; sets CurrentTarget and, on a
  // hit, the last known target position (where the target's Health object stood).
  bool IsTargetInRange();
  // One hit roll: always at 100 or more, else an integer draw r in 0..99 and Accuracy >= r.
  bool ShouldHitTarget() const;
  Vector2 LastKnownTargetPosition() const { return _lastKnownTargetPosition; }

 private:
  Vector2 _lastKnownTargetPosition;
};

// The roll of ShouldHitTarget, for shooters without a Range component.
bool RollHit(float accuracy);

}  // namespace kw

#pragma once
// The registry of living targets of both sides, and their front-most ones: the enemy with the
// smallest x and the player with the greatest, found once per frame after every Update (so each
// range test in a frame sees the previous frame's answer). Ties keep the earlier registration.
// One per battle scene; a second one removes itself.
#include <vector>

#include "platform/core/component.h"

namespace kw {

class Range;
class RangeTarget;

class RangeManager : public Component {
 public:
  static inline RangeManager* Instance = nullptr;

  // Called once per target when it starts fighting.
  void Add(RangeTarget& rangeTarget, bool IsPlayer);
  // The first occurrence, if there; called at death.
  void Remove(RangeTarget& rangeTarget, bool IsPlayer);
  // From both lists, for a target destroyed without dying.
  void Forget(RangeTarget& rangeTarget);

  // The opposing side's front-most target when within range.Distance of the shooter
  // horizontally; null otherwise.
  RangeTarget* GetNewTarget(const Range& range, bool IsPlayer) const;

  // Living targets of each side, in registration order.
  const std::vector<RangeTarget*>& Players() const { return _players; }
  const std::vector<RangeTarget*>& Enemies() const { return _enemies; }
  RangeTarget* ClosestPlayer() const { return _closestPlayer; }
  RangeTarget* ClosestEnemy() const { return _closestEnemy; }

  // The front-most search; LateUpdate runs it each frame.
  void FindClosestTargets();

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  std::vector<RangeTarget*> _players;
  RangeTarget* _closestPlayer = nullptr;
  std::vector<RangeTarget*> _enemies;
  RangeTarget* _closestEnemy = nullptr;
};

}  // namespace kw

#include "combat/range.h"

#include "combat/health.h"
#include "combat/range_manager.h"
#include "combat/range_target.h"
#include "platform/core/game_object.h"
#include "platform/random/random.h"

namespace kw {

bool RollHit(float accuracy) {
  if (accuracy >= 100) return true;
  return accuracy >= static_cast<float>(LogicRandom().Range(0, 100));
}

bool Range::IsTargetInRange() {
  RangeTarget* target = RangeManager::Instance ? RangeManager::Instance->GetNewTarget(*this, IsPlayer) : nullptr;
  // Assigned only on change: most frames keep the same target, and a Ref copy is not free.
  if (CurrentTarget.Get() != target) CurrentTarget = target;
  if (!target) return false;
  const kw::Health* health = target->Health();
  const Vector3 p = health ? health->transform().Position() : target->transform().Position();
  _lastKnownTargetPosition = {p.x, p.y};
  return true;
}

bool Range::ShouldHitTarget() const { return RollHit(Accuracy); }

}  // namespace kw

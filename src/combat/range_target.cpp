/*
 * Looks up the Health once on waking, and on destruction withdraws the target's pointers from the
 * manager, if one still exists.
 */
#include "combat/range_target.h"

#include "combat/health.h"
#include "combat/range_manager.h"
#include "platform/core/game_object.h"

namespace kw {

void RangeTarget::Awake() { _health = gameObject().GetComponentInParent<kw::Health>(); }

void RangeTarget::OnDestroy() {
  if (RangeManager::Instance) RangeManager::Instance->Forget(*this);
}

}  // namespace kw

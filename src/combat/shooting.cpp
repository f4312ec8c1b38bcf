/*
 * Resolves a shot in one call: roll, damage to the chosen target, then the event. The sibling
 * components are looked up once on waking, and without a Range a call does nothing, not even raise
 * the event.
 */
#include "combat/shooting.h"

#include "combat/damage.h"
#include "combat/health.h"
#include "combat/range.h"
#include "combat/range_target.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"

namespace kw {

void Shooting::Awake() {
  _range = GetComponent<Range>();
  _damage = GetComponent<Damage>();
  if (auto* animator = GetComponent<Animator>()) _onShootEvent = animator->AddEventHandler("OnShoot", [this] { OnShoot(); });
}

void Shooting::OnShoot() {
  if (!_range) return;
  // Rolled before the target is looked at, so the event has a result even when there is nobody to
  // hit.
  const bool shouldHitTarget = _range->ShouldHitTarget();
  RangeTarget* target = _range->CurrentTarget.Get();
  if (shouldHitTarget && target && _damage) {
    if (Health* health = target->Health())
      health->TakeDamage(_damage->CurrentDamage, _damage->DamageType);
  }
  OnShotFired.Invoke(shouldHitTarget);
}

}  // namespace kw

/*
 * Turns the barrel's death into a delayed blast: the death handler starts a routine that waits,
 * sets off the blast child and finally switches it off.
 */
#include "combat/explosive_barrel.h"

#include "combat/explosion.h"
#include "combat/health.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"

namespace kw {

void ExplosiveBarrel::Awake() {
  _health = GetComponent<Health>();
  _animator = GetComponent<Animator>();
  // Keeps the blast animation from playing until SetOffCharge enables the animator.
  if (_animator) _animator->SetEnabled(false);
  _onDeath = _health->OnDeath.Subscribe([this](Damage::Type type) { _health_OnDeath(type); });
}

void ExplosiveBarrel::_health_OnDeath(Damage::Type) {
  // One death starts one routine.
  _onDeath.Disconnect();
  StartRoutine(Explode());
}

Routine ExplosiveBarrel::Explode() {
  co_await Wait(DelayBeforeExplosion);
  _exploded = true;
  SetOffCharge(_areaDamage, _animator);
  co_await SpendBlast(_areaDamage, _animator);
}

void ExplosiveBarrel::OnDestroy() { _onDeath.Disconnect(); }

}  // namespace kw

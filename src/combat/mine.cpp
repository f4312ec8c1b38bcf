#include "combat/mine.h"

#include "combat/explosion.h"
#include "combat/health.h"
#include "combat/trigger_layer_filter.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"

namespace kw {

void Mine::Awake() {
  _health = GetComponent<Health>();
  _animator = GetComponent<Animator>();
  _triggerLayerFilter = GetComponent<TriggerLayerFilter>();
  if (_animator) _animator->SetEnabled(false);
  _onDeath = _health->OnDeath.Subscribe([this](Damage::Type type) { _health_OnDeath(type); });
  _onTriggerEntered =
      _triggerLayerFilter->TriggerEntered.Subscribe([this](GameObject& other) { _triggerLayerFilter_TriggerEntered(other); });
}

void Mine::_triggerLayerFilter_TriggerEntered(GameObject&) { Explode(); }

void Mine::_health_OnDeath(Damage::Type) { Explode(); }

void Mine::Explode() {
  // Once only: a later death (its own blast reaches its collider) would sound it a second time.
  if (_exploded) return;
  _exploded = true;
  _onTriggerEntered.Disconnect();
  _onDeath.Disconnect();
  SetOffCharge(_areaDamage, _animator);
  if (_bombCrater) _bombCrater->SetActive(true);
  StartRoutine(Spend());
}

Routine Mine::Spend() {
  co_await SpendBlast(_areaDamage, _animator);
  // Spent, it answers nothing more: without its trigger no walker over it is reported at every
  // physics step, and later blasts no longer find its dead Health.
  if (Collider2D* trigger = _triggerLayerFilter->Collider()) trigger->SetEnabled(false);
}

void Mine::OnDestroy() {
  _onDeath.Disconnect();
  _onTriggerEntered.Disconnect();
}

}  // namespace kw

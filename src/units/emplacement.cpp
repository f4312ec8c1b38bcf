/*
 * Gives a fixed weapon its parts, its side and its death. Awake gathers the components, Start
 * settles the side and then applies it to range, layer and facing before registering the target,
 * and the death handler undoes the registration. Start uses the range, collider, health and target
 * without testing them, so the object must have all four.
 */
#include "units/emplacement.h"

#include "combat/health.h"
#include "combat/range.h"
#include "combat/range_manager.h"
#include "combat/range_target.h"
#include "core/game_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/sprite/sprite_renderer.h"

namespace kw {

void Emplacement::Awake() {
  GameObject& root = gameObject();
  _spriteRenderer = root.GetComponent<SpriteRenderer>();
  _animator = root.GetComponent<Animator>();
  _myCollider = root.GetComponentInChildren<Collider2D>(true);
  _health = root.GetComponent<kw::Health>();
  _range = root.GetComponentInChildren<kw::Range>(true);
  _rangeTarget = root.GetComponentInChildren<RangeTarget>(true);
}

void Emplacement::Start() {
  // Has to come first: the lines below read IsPlayer, and the facing set there overwrites the
  // angle tested here.
  if (IsSandboxLevel && IsSandboxLevel() && transform().EulerAngles().y == 180) IsPlayer = false;
  _range->IsPlayer = IsPlayer;
  _myCollider->gameObject().SetLayer(IsPlayer ? GameManager::PlayerLayer : GameManager::EnemyLayer);
  _range->Direction = IsPlayer ? Vector2{1, 0} : Vector2{-1, 0};
  transform().SetEulerAngles(IsPlayer ? Vector3{0, 0, 0} : Vector3{0, 180, 0});
  ShowDefaultSprite();
  _onDeath = _health->OnDeath.Subscribe([this](Damage::Type type) { _Health_OnDeath(type); });
  if (RangeManager::Instance) RangeManager::Instance->Add(*_rangeTarget, IsPlayer);
}

void Emplacement::OnDestroy() { _onDeath.Disconnect(); }

void Emplacement::_Health_OnDeath(Damage::Type) {
  _dead = true;
  _onDeath.Disconnect();
  // Names the same side as Add in Start, so IsPlayer must not change in between.
  if (RangeManager::Instance) RangeManager::Instance->Remove(*_rangeTarget, IsPlayer);
  SetEnabled(false);
}

void Emplacement::ShowDefaultSprite() {
  if (_spriteRenderer && _defaultSprite) _spriteRenderer->SetSprite(_defaultSprite);
}

}  // namespace kw

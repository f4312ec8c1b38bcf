#include "units/soldier_artillery_controller.h"

#include "combat/area_damage.h"
#include "combat/health.h"
#include "combat/range.h"
#include "core/game_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/object_templates.h"
#include "platform/random/random.h"
#include "util/my_extensions.h"

namespace kw {

Vector2 ShellScatter(float accuracy) {
  const Vector2 most = SoldierArtilleryController::MaxExplosionOffset;
  return {most.x * (1 - accuracy / 100), most.y * (1 - accuracy / 100)};
}

void SoldierArtilleryController::Awake() {
  SoldierController::Awake();
  if (!animator) return;
  _onAim = animator->AddEventHandler(AimEvent, [this] { OnAim(); });
  _onShoot = animator->AddEventHandler(ShootEvent, [this] { OnShoot(); });
}

void SoldierArtilleryController::Start() {
  SoldierController::Start();
  const Vector2 scatter = ShellScatter(range->Accuracy);
  _explosionOffsetX = scatter.x;
  _explosionOffsetY = scatter.y;
}

void SoldierArtilleryController::EnterAttackState(int) {
  ApplyRangeDistanceIncrease();
  if (animator) animator->Play(ShootAnimation);
}

void SoldierArtilleryController::ExitState(int oldState, int) {
  if (oldState != STATE_SHOOT) return;
  RemoveRangeDistanceIncrease();
  StopAimPause();
}

void SoldierArtilleryController::StopAimPause() {
  if (!_aimCoroutine) return;
  StopRoutine(_aimCoroutine);
  _aimCoroutine = {};
  if (animator) animator->SetSpeed(1);
}

void SoldierArtilleryController::OnAim() {
  if (!(Health->CurrentHealth > 0)) return;
  const float seconds = Random::Range(0.75f * _approxAimDuration, 1.25f * _approxAimDuration);
  if (animator) animator->SetSpeed(0);  // the crew holds the laid gun
  _aimCoroutine = StartRoutine(AimPause(seconds));
}

Routine SoldierArtilleryController::AimPause(float seconds) {
  co_await Wait(seconds);
  if (animator) animator->SetSpeed(1);
  _aimCoroutine = {};
}

void SoldierArtilleryController::OnShoot() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOneShotSoundManaged(shootSound);
  StartRoutine(Shell());
}

Routine SoldierArtilleryController::Shell() {
  co_await Wait(_waitBeforeExplodeDuration);
  if (_cannonExplosionPrefab.empty()) co_return;
  const Vector2 at = MyExtensions::RandomPositionNearTarget(range->LastKnownTargetPosition(),
                                                            {_explosionOffsetX, _explosionOffsetY});
  GameObject& explosion = Instantiate(_cannonExplosionPrefab, {at.x, at.y, 0}, Vector3{});
  if (auto* area = explosion.GetComponent<AreaDamage>()) {
    area->CurrentDamage = damage->CurrentDamage;
    area->LayerMasks = LayerMask::Layer(IsPlayer ? GameManager::EnemyLayer : GameManager::PlayerLayer) |
                       LayerMask::Layer(GameManager::ProximityLayer);
  }
}

}  // namespace kw

/*
 * Runs a mounted rifleman as a small state machine. Update asks the range which state fits,
 * ChangeState leaves the old state and starts the new clip, and FixedUpdate moves the rider in the
 * move state alone. While shooting, the clip's events take over: OnAim starts a routine that
 * freezes the clip, OnShoot marks the reload and OnReloadFinished clears it. Update reads those
 * marks to know when the rider may leave the shooting state.
 */
#include "units/camel_controller.h"

#include "combat/art/effects_art.h"
#include "combat/bullet_effect.h"
#include "combat/health.h"
#include "combat/movement.h"
#include "combat/range.h"
#include "combat/shooting.h"
#include "combat/shot_effect_templates.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/random/random.h"
#include "platform/sprite/sprite_renderer.h"
#include "platform/sprite/sprite_tweens.h"
#include "units/soldier_template_parts.h"
#include "units/vehicle_template_parts.h"
#include "util/my_extensions.h"

namespace kw {

void CamelController::BuildTemplate(GameObject& root, const VehicleParts& parts) {
  root.AddComponent<Shooting>();
  Transform& muzzle = AddSoldierPoint(root, "Muzzle", parts.Point("muzzle"));
  auto& effect = root.AddComponent<BulletEffect>();
  effect.SetWeaponEndPoint(muzzle);
  effect.SetBulletTracePrefab(BulletTraceTemplateName);
  effect.SetBulletRicochetPrefab(BulletRicochetTemplateName);
  effect.SetBulletTraceProbability(50);
  GameObject& flames = CreateObject("FireDeathEffect", &root.transform());
  flames.transform().SetLocalScale({1.4f, 1.4f, 1});
  flames.AddComponent<SpriteRenderer>().SetSortingOrder(1);
  flames.AddComponent<Animator>().SetController(BurningAnimations());
  // Kept inactive until a death by fire switches it on.
  flames.SetActive(false);
  auto& rider = root.AddComponent<CamelController>();
  rider.unitData = parts.unit;
  rider.shootSound = AudioManager::SoundFX::Sound::StandardRifle;
  rider.SetApproxAimDuration(0.8f);
  rider.SetFireDeathEffect(flames);
}

void CamelController::Awake() {
  UnitController::Awake();
  if (!animator) return;
  _onAim = animator->AddEventHandler("OnAim", [this] { OnAim(); });
  _onShoot = animator->AddEventHandler("OnShoot", [this] { OnShoot(); });
  _onReloadFinished = animator->AddEventHandler("OnReloadFinished", [this] { OnReloadFinished(); });
}

void CamelController::OnDestroy() {
  // The tween works on this object's sprite, so it is stopped before the object goes.
  _scorchFireEffectTween.Kill();
  UnitController::OnDestroy();
}

void CamelController::ChangeState(int newState) {
  // Update asks for a state nearly every frame; without this return the shoot clip would restart
  // each time and never reach its later events.
  if (newState == currentState) return;
  // Must come before the assignment, because ExitState looks at currentState to see what is being
  // left.
  ExitState();
  currentState = newState;
  if (!animator) return;
  if (newState == STATE_SHOOT) {
    ApplyRangeDistanceIncrease();
    animator->Play(ShootAnimation);
  } else if (newState == STATE_MOVE && animator->CurrentClipName() != MoveAnimation) {
    // The gait's first frame is only seen: the walk carries no clip events.
    animator->Play(MoveAnimation, 0, CosmeticRandom().Range(0.0f, 1.0f));
  }
}

void CamelController::StopAim() {
  if (!_aimCoroutine) return;
  StopRoutine(_aimCoroutine);
  _aimCoroutine = {};
  // Aim holds the clip at speed 0, and a routine stopped halfway can't restore it, so the next
  // clip would stand still.
  if (animator) animator->SetSpeed(1);
}

void CamelController::ExitState() {
  if (currentState != STATE_SHOOT) return;
  RemoveRangeDistanceIncrease();
  StopAim();
  // Leaving the clip early could lose its OnReloadFinished event, and a mark left set would carry
  // over into the next round of shooting.
  _isReloading = false;
}

void CamelController::CheckIfShouldChangeState() {
  ChangeState(range->IsTargetInRange() ? STATE_SHOOT : STATE_MOVE);
}

void CamelController::Update() {
  switch (currentState) {
    case STATE_NONE:
    case STATE_MOVE: CheckIfShouldChangeState(); break;
    case STATE_SHOOT:
      // A shot's reload always ends before the rider moves on.
      if (IsAiming() || !_isReloading) CheckIfShouldChangeState();
      break;
    default: break;
  }
}

void CamelController::FixedUpdate() {
  if (currentState == STATE_MOVE) movement->Move();
}

void CamelController::OnAim() {
  if (Health->CurrentHealth <= 0 || currentState != STATE_SHOOT) return;
  // Ends an earlier pause first, so that two routines never set the animator's speed against each
  // other.
  StopAim();
  _aimCoroutine = StartRoutine(Aim());
}

Routine CamelController::Aim() {
  if (animator) animator->SetSpeed(0);
  // With the template's 0.8 s the pause lasts from 0.75 * 0.8 = 0.6 s to 1.25 * 0.8 = 1 s.
  co_await Wait(LogicRandom().Range(0.75f, 1.25f) * _approxAimDuration);
  if (animator) animator->SetSpeed(1);
  // IsAiming reads this handle, so it has to be emptied once the pause is over.
  _aimCoroutine = {};
}

void CamelController::OnShoot() {
  _isReloading = true;
  if (AudioManager::Instance) AudioManager::Instance->PlayOneShotSoundManaged(shootSound);
}

void CamelController::OnReloadFinished() { _isReloading = false; }

void CamelController::_health_OnDeath(Damage::Type damageType) {
  UnitController::_health_OnDeath(damageType);
  // Leaves the shooting state through ExitState, which brings the animator back to speed 1 before
  // a death clip plays. Update and FixedUpdate do nothing in this state.
  ChangeState(STATE_DEAD);
  if (animator) {
    switch (damageType) {
      case Damage::Type::Fire:
        animator->Play(DeathAnimationFire);
        if (_fireDeathEffect) _fireDeathEffect->SetActive(true);
        // The tween lasts as long as the clip, so the sprite reaches dark grey as the fall ends.
        if (spriteRenderer)
          _scorchFireEffectTween = TweenColor(*spriteRenderer, Color(0.2f, 0.2f, 0.2f, 1),
                                              MyExtensions::GetAnimationLength(DeathAnimationFire, *animator));
        break;
      case Damage::Type::Gas: animator->Play(DeathAnimationGas); break;
      case Damage::Type::Normal: animator->Play(DeathAnimationDefault); break;
    }
  }
  if (AudioManager::Instance) AudioManager::Instance->PlayOneShotSoundManaged(AudioManager::SoundFX::Sound::SoldierDeath);
}

}  // namespace kw

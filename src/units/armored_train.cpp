/*
 * Each frame the range check drives two weapons: the machine gun is started or stopped directly,
 * while the cannons run as a chain of routines gated by one loaded flag. A salvo clears the flag,
 * fires twice and hands over to a cooldown that sets it again. Smoke and shell bursts run as
 * routines of their own, so neither holds up the salvo. Death cuts the chain and switches to the
 * wreck's animation.
 */
#include "units/armored_train.h"

#include "audio/audio_manager.h"
#include "combat/range.h"
#include "combat/shooting.h"
#include "platform/audio/audio_source.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/random/random.h"
#include "units/shell_fire.h"
#include "util/fadeout_sprite_renderer.h"

namespace kw {

void ArmoredTrain::Awake() {
  Emplacement::Awake();
  _fadeoutSpriteRenderer = GetComponent<FadeoutSpriteRenderer>();
  _machinegun.FindParts(*this);
}

void ArmoredTrain::Update() {
  if (_range->IsTargetInRange()) {
    _machinegun.Start(*this);
    if (_canShootCannons) {
      _shootCannonsCoroutine = StartRoutine(ShootCannonsCoroutine());
      _salvoStarted = true;
    }
  } else {
    _machinegun.Stop(*this);
  }
}

Routine ArmoredTrain::ShootCannonsCoroutine() {
  // Cleared before the first wait, so later frames can't start a second salvo over this one.
  _canShootCannons = false;
  FireCannon(_cannonShootSmokeEffect1);
  co_await Wait(WaitBetweenCannons);
  FireCannon(_cannonShootSmokeEffect2);
  // The reload counts from the second shot, so salvos start at least 8 to 11 s apart (1 + 7 to 1 +
  // 10).
  StartRoutine(ShootCannonCooldown());
}

void ArmoredTrain::FireCannon(GameObject* smoke) {
  if (smoke) {
    smoke->SetActive(true);
    // The clip plays once; each shot starts it again.
    if (auto* animator = smoke->GetComponent<Animator>()) animator->Play(animator->CurrentStateName(), 0, 0);
    StartRoutine(DisableCannonSmokeEffectWhenAnimationFinished(smoke));
  }
  if (AudioManager::Instance) AudioManager::Instance->PlayOneShotSoundManaged(AudioManager::SoundFX::Sound::SmallExplosion);
  // Without an explosion template the shot is smoke and sound only.
  if (_cannonExplosionPrefab.empty()) return;
  StartRoutine(WaitBeforeExplosionSpawns(
      *_range, {WaitBeforeExplosion, MaxExplosionOffset, _cannonExplosionPrefab, IsPlayer, std::nullopt}));
}

Routine ArmoredTrain::ShootCannonCooldown() {
  co_await Wait(LogicRandom().Range(MinReload, MaxReload));
  _canShootCannons = true;
}

Routine ArmoredTrain::DisableCannonSmokeEffectWhenAnimationFinished(GameObject* smoke) {
  const Animator* animator = smoke->GetComponent<Animator>();
  // With no Animator the wait is 0, so the smoke is not left showing.
  co_await Wait(animator ? animator->CurrentStateLength() : 0);
  smoke->SetActive(false);
}

void ArmoredTrain::_Health_OnDeath(Damage::Type damageType) {
  Emplacement::_Health_OnDeath(damageType);
  _machinegun.Stop(*this);
  // Set at the first salvo and never cleared: it tells that the handle was assigned, not that a
  // salvo is still running.
  if (_salvoStarted) {
    StopRoutine(_shootCannonsCoroutine);
    if (_cannonShootSmokeEffect1) _cannonShootSmokeEffect1->SetActive(false);
    if (_cannonShootSmokeEffect2) _cannonShootSmokeEffect2->SetActive(false);
  }
  _myCollider->SetEnabled(false);
  if (_fadeoutSpriteRenderer) _fadeoutSpriteRenderer->Fadeout();
  _animator->SetEnabled(true);
  _animator->Play(DeathAnimation);
  if (AudioManager::Instance) AudioManager::Instance->PlayOneShotSoundManaged(AudioManager::SoundFX::Sound::VehicleExplosion);
}

}  // namespace kw

/*
 * Drives a gun emplacement with its animator as the firing clock. While a target is in range the
 * shooting clip runs, and its OnShoot event starts a routine that brings the explosion later. Out
 * of range the animator is switched off and the default sprite returns; death takes the animator
 * over for its own clip.
 */
#include "units/artillery_cannon.h"

#include "audio/audio_manager.h"
#include "combat/damage.h"
#include "combat/health.h"
#include "combat/range.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "units/shell_fire.h"

namespace kw {

void ArtilleryCannon::Awake() {
  Emplacement::Awake();
  _damage = GetComponent<Damage>();
  if (_animator) _onShoot = _animator->AddEventHandler("OnShoot", [this] { OnShoot(); });
}

void ArtilleryCannon::Update() {
  const bool inReach = _range->IsTargetInRange();
  // Acting only on a disabled animator starts the clip once per engagement instead of restarting
  // it every frame.
  if (inReach && !_animator->Enabled()) {
    _animator->SetEnabled(true);
    _animator->Play(ShootAnimation);
  } else if (!inReach && _animator->Enabled() && _health->CurrentHealth > 0) {
    // Reached only with health left, so a target leaving range can't cut the death clip short.
    _animator->SetEnabled(false);
    ShowDefaultSprite();
  }
}

void ArtilleryCannon::OnShoot() {
  // The death clip fires nothing, but a gun already dead must not fire on.
  if (IsDead()) return;
  if (AudioManager::Instance) AudioManager::Instance->PlayOneShotSoundManaged(AudioManager::SoundFX::Sound::SmallExplosion);
  // Without a prefab the shot is heard but nothing explodes.
  if (_cannonExplosionPrefab.empty()) return;
  StartRoutine(WaitBeforeExplosionSpawns(
      *_range, {WaitBeforeExplosion, MaxExplosionOffset, _cannonExplosionPrefab, IsPlayer, _damage ? _damage->CurrentDamage : 0}));
}

void ArtilleryCannon::_Health_OnDeath(Damage::Type damageType) {
  Emplacement::_Health_OnDeath(damageType);
  _myCollider->SetEnabled(false);
  // Update may have switched the animator off, so it is enabled before the death clip plays.
  _animator->SetEnabled(true);
  _animator->Play(DeathAnimation);
  if (AudioManager::Instance) AudioManager::Instance->PlayOneShotSoundManaged(AudioManager::SoundFX::Sound::VehicleExplosion);
}

}  // namespace kw

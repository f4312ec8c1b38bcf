/*
 * Fires a fixed rifle from its clip's events. Update switches the animator on and off with the
 * range check, the running clip calls OnShoot, and OnShoot passes the shot to Shooting and plays
 * the sound.
 */
#include "units/building_rifle.h"

#include "audio/audio_manager.h"
#include "combat/range.h"
#include "combat/shooting.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "util/fadeout_sprite_renderer.h"

namespace kw {

void BuildingRifle::Awake() {
  Emplacement::Awake();
  _fadeoutSpriteRenderer = GetComponent<FadeoutSpriteRenderer>();
  _shooting = gameObject().GetComponentInChildren<Shooting>(true);
  if (_animator) _onShoot = _animator->AddEventHandler("OnShoot", [this] { OnShoot(); });
}

void BuildingRifle::Update() {
  const bool inReach = _range->IsTargetInRange();
  // Expects an animator that starts disabled, as no Start here switches it off: if it were already
  // enabled with a target in reach, this Play would be skipped.
  if (inReach && !_animator->Enabled()) {
    _animator->SetEnabled(true);
    _animator->Play(ShootAnimation, 0, 0);
  } else if (!inReach && _animator->Enabled()) {
    _animator->SetEnabled(false);
    ShowDefaultSprite();
  }
}

void BuildingRifle::OnShoot() {
  if (IsDead()) return;
  if (_shooting) _shooting->OnShoot();
  if (AudioManager::Instance) AudioManager::Instance->PlayOneShotSoundManaged(AudioManager::SoundFX::Sound::SniperRifle);
}

void BuildingRifle::_Health_OnDeath(Damage::Type damageType) {
  Emplacement::_Health_OnDeath(damageType);
  // An idle post has its animator off, which would keep the death clip from running.
  _animator->SetEnabled(true);
  _animator->Play(DeathAnimation);
  _myCollider->SetEnabled(false);
  if (_fadeoutSpriteRenderer) _fadeoutSpriteRenderer->Fadeout();
}

}  // namespace kw

/*
 * Runs a fixed machine gun by switching its animator on and off. The animator's enabled state
 * doubles as the firing flag: Start clears it, Update compares it with the range check, and the
 * death handler reads it to learn whether the sound loop is running. Anything else that toggles
 * the animator would therefore upset the sound as well.
 */
#include "units/building_machinegunner.h"

#include "audio/audio_manager.h"
#include "combat/range.h"
#include "combat/shooting.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "util/fadeout_sprite_renderer.h"

namespace kw {

void BuildingMachinegunner::Awake() {
  Emplacement::Awake();
  _fadeoutSpriteRenderer = GetComponent<FadeoutSpriteRenderer>();
  _shootMachinegunAudioSource = GetComponent<AudioSource>();
  _shooting = gameObject().GetComponentInChildren<Shooting>(true);
}

void BuildingMachinegunner::Start() {
  Emplacement::Start();
  _animator->SetEnabled(false);
}

void BuildingMachinegunner::Update() {
  const bool inReach = _range->IsTargetInRange();
  // Both branches act only on a change, so the clip and its sound loop start once per burst, not
  // every frame.
  if (inReach && !_animator->Enabled()) {
    _animator->SetEnabled(true);
    _animator->Play(ShootAnimation);
    if (AudioManager::Instance && _shootMachinegunAudioSource)
      AudioManager::Instance->PlayLoopingSoundManaged(AudioManager::SoundFX::Sound::Machinegun, *_shootMachinegunAudioSource);
  } else if (!inReach && _animator->Enabled()) {
    _animator->SetEnabled(false);
    ShowDefaultSprite();
    if (AudioManager::Instance && _shootMachinegunAudioSource)
      AudioManager::Instance->StopLoopingSoundManaged(*_shootMachinegunAudioSource);
  }
}

void BuildingMachinegunner::_Health_OnDeath(Damage::Type damageType) {
  Emplacement::_Health_OnDeath(damageType);
  _myCollider->SetEnabled(false);
  // Must be read before the animator is switched on for the death clip, or an idle nest would look
  // like a firing one.
  if (_animator->Enabled()) {
    if (AudioManager::Instance && _shootMachinegunAudioSource)
      AudioManager::Instance->StopLoopingSoundManaged(*_shootMachinegunAudioSource);
  } else {
    _animator->SetEnabled(true);
  }
  _animator->Play(DeathAnimation);
  if (_fadeoutSpriteRenderer) _fadeoutSpriteRenderer->Fadeout();
}

}  // namespace kw

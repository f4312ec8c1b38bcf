/*
 * Runs a gas cloud as two strands that Start sets going side by side. A scale tween grows the
 * picture and then calls StartMovingAround, which gives each puff an end point and speed for
 * Update to follow. Meanwhile the Gas coroutine deals the damage ticks, fades the sprites, stops
 * the sound and switches the object off.
 */
#include "support/gas_attack.h"

#include <cmath>

#include "audio/audio_manager.h"
#include "combat/area_damage.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/random/random.h"
#include "platform/sprite/sprite_renderer.h"
#include "platform/sprite/sprite_tweens.h"
#include "platform/time/time.h"
#include "platform/tween/transform_tweens.h"

namespace kw {

void GasAttack::Awake() {
  // Inactive children are included because the picture is still off until Start.
  _spriteRenderers = gameObject().GetComponentsInChildren<SpriteRenderer>(true);
  _gasAudioSource = GetComponent<AudioSource>();
}

void GasAttack::Start() {
  if (_visualize) {
    Transform& picture = _visualize->transform();
    picture.SetLocalScale({0.1f, 0.1f, 0});
    _visualize->SetActive(true);
    // The default size of 10 ends at scale 1, the picture's own size.
    _scaleUpTween = TweenScale(picture, 0.1f * _size, _gasScaleDuration).OnComplete([this] { StartMovingAround(); });
  }
  StartRoutine(Gas());
  if (_gasAudioSource && AudioManager::Instance)
    AudioManager::Instance->PlayLoopingSoundManaged(_gasSound, *_gasAudioSource);
}

void GasAttack::StartMovingAround() {
  // Every puff arrives as the last tick lands; a cloud too short to drift stays where it is.
  const float driftSeconds = static_cast<float>(_gasDuration) - _gasScaleDuration;
  _gasEffectsEndPosition.clear();
  _gasEffectSpeed.clear();
  for (Transform* puff : _gasEffects) {
    // Positions are read once growth is over: puffs parented to the picture shift in the world
    // while it scales.
    const Vector3 p = puff->Position();
    const Vector2 end{LogicRandom().Range(p.x - DriftRange, p.x + DriftRange), LogicRandom().Range(p.y - DriftRange, p.y + DriftRange)};
    const float distance = Vector2::Distance({p.x, p.y}, end);
    _gasEffectsEndPosition.push_back(end);
    // An 8 s cloud that grows for 0.3 s leaves 7.7 s, so a puff with 0.77 units to go moves at 0.1
    // units a second.
    _gasEffectSpeed.push_back(driftSeconds > 0 ? distance / driftSeconds : 0);
  }
  _moveAround = true;
}

void GasAttack::Update() {
  if (!_moveAround) return;
  const float dt = Time::DeltaTime();
  for (size_t i = 0; i < _gasEffects.size(); ++i) {
    const Vector3 p = _gasEffects[i]->Position();
    const Vector2 next = Vector2::MoveTowards({p.x, p.y}, _gasEffectsEndPosition[i], _gasEffectSpeed[i] * dt);
    _gasEffects[i]->SetPosition({next.x, next.y, 0});
  }
}

Routine GasAttack::Gas() {
  for (int i = 0; i < _gasDuration; ++i) {
    // Waiting comes first, so nobody is hurt in the first second.
    co_await Wait(1);
    if (_areaDamage) _areaDamage->DealDamage(DamagePercentage);
    ++_ticksDealt;
  }
  for (SpriteRenderer* sr : _spriteRenderers) TweenFade(*sr, 0, FadeSeconds);
  co_await Wait(FadeSeconds);
  if (_gasAudioSource && AudioManager::Instance) AudioManager::Instance->StopLoopingSoundManaged(*_gasAudioSource);
  _moveAround = false;
  gameObject().SetActive(false);
}

// The tween's callback holds a bare this, so it must not outlive the component.
void GasAttack::OnDestroy() { _scaleUpTween.Kill(); }

}  // namespace kw

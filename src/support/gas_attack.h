#pragma once
// A gas cloud. It begins at the first frame its object is active (the support attack's template
// keeps the object inactive until the marker is placed): the picture grows from a tenth of its
// size, the loop of its gas sound starts, and once a second for GasDuration seconds the cloud's
// AreaDamage hits 75 % of the colliders inside it (the first ceil(0.75 n) of n). Then every sprite
// of the cloud fades out over 2 s and the object switches itself off. The puffs drift while it
// lasts, each arriving at its end point as the last tick lands.
//
// A cloud runs once; what it hurts is its AreaDamage's LayerMasks, set by the template and
// turned to a side by SetSupportAttackSide.
#include <vector>

#include "audio/audio_manager.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/tween/tween.h"

namespace kw {

class AreaDamage;
class AudioSource;
class GameObject;
class SpriteRenderer;
class Transform;

class GasAttack : public Component {
 public:
  static constexpr float DamagePercentage = 75;
  static constexpr float FadeSeconds = 2;
  // How far each puff may drift from where it starts, in x and in y.
  static constexpr float DriftRange = 0.5f;

  // --- template values, set before the object first wakes ---
  int GasDuration() const { return _gasDuration; }
  void SetGasDuration(int seconds) { _gasDuration = seconds; }
  // Loops while the cloud lingers.
  void SetGasSound(AudioManager::SoundFX::Sound sound) { _gasSound = sound; }
  void SetAreaDamage(AreaDamage& area) { _areaDamage = &area; }
  AreaDamage* GetAreaDamage() const { return _areaDamage; }
  void SetVisualize(GameObject& picture) { _visualize = &picture; }
  float Size() const { return _size; }
  void SetSize(float size) { _size = size; }
  float GasScaleDuration() const { return _gasScaleDuration; }
  void SetGasScaleDuration(float seconds) { _gasScaleDuration = seconds; }
  void AddGasEffect(Transform& puff) { _gasEffects.push_back(&puff); }

  // Ticks dealt so far, the puffs drifting (for tests and the battle report).
  int TicksDealt() const { return _ticksDealt; }
  bool MovingAround() const { return _moveAround; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void StartMovingAround();
  Routine Gas();

  int _gasDuration = 0;
  AudioManager::SoundFX::Sound _gasSound = AudioManager::SoundFX::Sound::Gas;
  AreaDamage* _areaDamage = nullptr;
  GameObject* _visualize = nullptr;
  Tween _scaleUpTween;
  float _size = 10;
  float _gasScaleDuration = 0.3f;
  std::vector<Transform*> _gasEffects;
  std::vector<Vector2> _gasEffectsEndPosition;
  std::vector<float> _gasEffectSpeed;
  bool _moveAround = false;
  std::vector<SpriteRenderer*> _spriteRenderers;
  AudioSource* _gasAudioSource = nullptr;
  int _ticksDealt = 0;
};

}  // namespace kw

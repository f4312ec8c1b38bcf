#pragma once
// A rain of shells on the area under the strike's object. StartAttack (bound by the template to
// the marker's placement) runs the strike once: the carried explosions, inactive children that
// each go off when activated, are shuffled unless told not to; after TimeBeforeAttackStarts the
// n-th one is moved by a random amount within Offset of its authored place and activated at
// TimeBeforeAttackStarts + (n - 1) TimeBetweenExplosions. The times are kept from the start of the
// strike, so frame lengths never add up into a late last shell.
//
// Each explosion may have a shell: a picture that falls onto its point for ShellFallSeconds
// before the blast (less when the blast comes sooner after the start), so the player sees the
// shells arrive. Its landing point is drawn when it starts to fall. Every blast shakes the camera
// a little (CameraShake, when the scene has one).
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace kw {

class GameObject;

class ArtilleryStrike : public Component {
 public:
  static constexpr float ShellFallSeconds = 0.45f;
  // Where a shell starts, from its landing point (local to the strike: behind its own side).
  static constexpr Vector2 ShellStartOffset{-2.2f, 7.5f};

  // --- template values ---
  // The explosion and, when it has one, the shell falling onto it (inactive children).
  void AddExplosion(GameObject& explosion, GameObject* shell = nullptr);
  bool RandomizeExplodeOrder() const { return _randomizeExplodeOrder; }
  void SetRandomizeExplodeOrder(bool randomize) { _randomizeExplodeOrder = randomize; }
  Vector2 Offset() const { return _offset; }
  void SetOffset(Vector2 offset) { _offset = offset; }
  float TimeBeforeAttackStarts() const { return _timeBeforeAttackStarts; }
  void SetTimeBeforeAttackStarts(float seconds) { _timeBeforeAttackStarts = seconds; }
  float TimeBetweenExplosions() const { return _timeBetweenExplosions; }
  void SetTimeBetweenExplosions(float seconds) { _timeBetweenExplosions = seconds; }
  // Camera shake of each blast: the noise's gain and how long it lasts.
  void SetShake(float intensity, float seconds) {
    _shakeIntensity = intensity;
    _shakeSeconds = seconds;
  }

  void StartAttack();

  // The explosions in the order they go off (after the shuffle, once the strike has begun).
  std::vector<GameObject*> Explosions() const;
  int ExplosionsGoneOff() const { return _exploded; }

 private:
  struct Shell {
    Ref<GameObject> explosion;
    Ref<GameObject> shell;
  };
  Routine Attack();
  void Aim(Shell& shell, float fallSeconds);
  void GoOff(Shell& shell);

  std::vector<Shell> _explosions;
  bool _randomizeExplodeOrder = true;
  Vector2 _offset;
  float _timeBeforeAttackStarts = 0;
  float _timeBetweenExplosions = 0;
  float _shakeIntensity = 0;
  float _shakeSeconds = 0;
  int _exploded = 0;
};

}  // namespace kw

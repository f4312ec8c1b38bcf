#pragma once
// The visible side of aimed shots: for a share of its Shooting's shots, a bullet trace flies from
// the muzzle towards the target, stopping 1.12 short of the aim point, and a miss leaves a
// ricochet where it lands. It never affects the outcome.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/event/event.h"
#include "platform/tween/tween.h"

namespace kw {

class Range;
class Shooting;
class GameObject;
class Transform;

class BulletEffect : public Component {
 public:
  static constexpr float TraceSpeed = 30;
  static constexpr float TraceShortfall = 1.12f;

  // Content of the template: the muzzle, the trace and ricochet templates, the share shown.
  void SetWeaponEndPoint(Transform& muzzle) { _weaponEndPoint = &muzzle; }
  void SetBulletTracePrefab(std::string templateName) { _bulletTracePrefab = std::move(templateName); }
  void SetBulletRicochetPrefab(std::string templateName) { _bulletRicochetPrefab = std::move(templateName); }
  int BulletTraceProbability() const { return _bulletTraceProbability; }
  void SetBulletTraceProbability(int percent) { _bulletTraceProbability = percent; }

  // Where a trace from `from` aimed at `aim` ends: on the line to it, the shortfall before it.
  static Vector2 TraceEndPoint(Vector2 from, Vector2 aim);
  // The trace's turn in the picture plane, degrees: negative when it starts above the aim point.
  static float TraceAngle(Vector2 from, Vector2 aim);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void _shooting_OnShotFired(bool shouldHitTarget);
  // A landed trace again, or a new one: a machine gun's traces land by the dozen a second.
  GameObject& TakeTrace(Vector3 at);

  Range* _range = nullptr;
  Shooting* _shooting = nullptr;
  Transform* _weaponEndPoint = nullptr;
  std::string _bulletTracePrefab;
  std::string _bulletRicochetPrefab;
  int _bulletTraceProbability = 100;
  Tween _bulletMoveTween;
  std::vector<Ref<GameObject>> _spareTraces;  // landed, switched off, still under the shooter
  ScopedConnection _onShotFired;
};

}  // namespace kw

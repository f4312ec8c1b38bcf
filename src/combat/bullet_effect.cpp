/*
 * Draws a flying trace for some of the shots its Shooting reports. The shot handler rolls against
 * the share, takes a trace, picks an aim point by hit or miss, turns the trace and sends it off on
 * a tween. When the tween completes, a miss gets its ricochet and the trace joins the spares, from
 * which TakeTrace serves later shots. Range must sit on the same object, since the handler reads
 * the target and the facing from it.
 */
#include "combat/bullet_effect.h"

#include <cmath>

#include "combat/range.h"
#include "combat/shooting.h"
#include "platform/core/engine.h"
#include "platform/core/object_templates.h"
#include "platform/random/random.h"
#include "platform/sprite/sprite_renderer.h"
#include "platform/tween/transform_tweens.h"
#include "util/my_extensions.h"

namespace kw {

Vector2 BulletEffect::TraceEndPoint(Vector2 from, Vector2 aim) {
  const Vector2 d = aim - from;
  const float length = d.Magnitude();
  // This also keeps a zero length out of the division below. From (0, 0) to an aim at (10, 0) the
  // factor is 8.88 / 10, so the trace ends at (8.88, 0).
  if (length <= TraceShortfall) return from;  // too close for a trace to show
  return from + d * ((length - TraceShortfall) / length);
}

float BulletEffect::TraceAngle(Vector2 from, Vector2 aim) {
  // Both differences are taken without sign, so the angle stays within 90 degrees either way and
  // does not tell left from right: aims at (3, 3) and (-3, 3) from the origin both give 45.
  const float a = std::atan2(std::fabs(from.y - aim.y), std::fabs(from.x - aim.x)) * 57.29578f;
  return from.y > aim.y ? -a : a;
}

void BulletEffect::Awake() {
  _range = GetComponent<Range>();
  _shooting = GetComponent<Shooting>();
}

void BulletEffect::Start() {
  if (_shooting) _onShotFired = _shooting->OnShotFired.Subscribe([this](bool hit) { _shooting_OnShotFired(hit); });
}

void BulletEffect::OnDestroy() {
  _bulletMoveTween.Kill();
  _onShotFired.Disconnect();
}

void BulletEffect::_shooting_OnShotFired(bool shouldHitTarget) {
  if (CosmeticRandom().Range(0, 101) > _bulletTraceProbability) return;
  if (!_weaponEndPoint || _bulletTracePrefab.empty()) return;
  GameObject& trace = TakeTrace(_weaponEndPoint->Position());
  const Vector2 start = trace.transform().Position();
  const Vector2 target = _range->LastKnownTargetPosition();
  // A hit keeps the target's x and varies only the height, up to 0.875 above the last known
  // position; a miss scatters around that position.
  const Vector2 aim = shouldHitTarget ? Vector2{target.x, CosmeticRandom().Range(target.y, target.y + 0.875f)}
                                      : MyExtensions::RandomPositionNearTarget(target, {0.75f, 0.5f}, CosmeticRandom());
  const Vector3 angles = trace.transform().EulerAngles();
  // Only z is replaced. The x and y turns, which a trace under a turned shooter takes from it, are
  // kept.
  trace.transform().SetEulerAngles({angles.x, angles.y, TraceAngle(start, aim)});
  const Vector2 end = TraceEndPoint(start, aim);

  // The shooter or the trace may be gone when the tween completes, so the callback holds Refs and
  // checks them instead of using this. The tween field holds one tween, so the Kill in OnDestroy
  // does not cover earlier shots.
  const Ref<GameObject> traceRef(trace);
  const Ref<BulletEffect> self(*this);
  const bool missed = !shouldHitTarget;
  const bool facesRight = _range->Direction.x == 1;
  _bulletMoveTween = TweenMove(trace.transform(), {end.x, end.y, 0}, TraceSpeed)
                         .SetSpeedBased()
                         .SetEase(Ease::Linear)
                         .OnComplete([traceRef, self, missed, facesRight, aim] {
                           BulletEffect* effect = self.Get();
                           // The ricochet appears at the aim point itself, not where the trace
                           // stopped short of it.
                           if (missed && effect && !effect->_bulletRicochetPrefab.empty())
                             Instantiate(effect->_bulletRicochetPrefab, {aim.x, aim.y, 0},
                                         facesRight ? Vector3{0, 180, 0} : Vector3{});
                           GameObject* t = traceRef.Get();
                           if (!t) return;
                           if (!effect || effect->IsDestroying()) {
                             Destroy(*t);
                             return;
                           }
                           t->SetActive(false);
                           effect->_spareTraces.push_back(traceRef);
                         });
}

GameObject& BulletEffect::TakeTrace(Vector3 at) {
  while (!_spareTraces.empty()) {
    GameObject* trace = _spareTraces.back().Get();
    _spareTraces.pop_back();
    // Only a trace still under this shooter is reused; one destroyed or moved elsewhere is dropped
    // from the list.
    if (!trace || trace->IsDestroying() || trace->transform().Parent() != &transform()) continue;
    // As the template leaves it: unturned, where it is shot from.
    trace->transform().SetLocalEulerAngles({});
    trace->transform().SetPosition(at);
    // Drawn over older traces as a new one is, and appended to the drawables, not put back
    // into their middle.
    if (auto* sr = trace->GetComponent<SpriteRenderer>()) sr->DrawAsNew();
    trace->SetActive(true);
    return *trace;
  }
  return Instantiate(_bulletTracePrefab, at, {}, &transform());
}

}  // namespace kw

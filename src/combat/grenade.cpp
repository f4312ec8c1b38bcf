#include "combat/grenade.h"

#include <cmath>

#include "combat/explosion.h"
#include "platform/core/engine.h"
#include "platform/core/object_templates.h"
#include "platform/core/ref.h"
#include "platform/random/random.h"
#include "platform/tween/transform_tweens.h"

namespace kw {

float Grenade::FlightTime(Vector2 targetPosition) const {
  const Vector3 p = transform().Position();
  return Vector2::Distance({p.x, p.y}, targetPosition) / _speed;
}

float Grenade::JumpPower(Vector2 targetPosition) const {
  return _baseJumpPower + 0.5f * std::fabs(transform().Position().y - targetPosition.y);
}

void Grenade::Throw(float direction, Vector2 targetPosition) {
  Transform& t = transform();
  t.SetLocalEulerAngles({0, 0, -45 * direction});
  const float flight = FlightTime(targetPosition);
  Ref<Grenade> self(*this);
  _grenadeJumpTween = TweenJump(t, {targetPosition.x, targetPosition.y, 0}, JumpPower(targetPosition), 1, flight)
                          .SetEase(Ease::Linear)
                          .OnComplete([self] {
                            if (Grenade* g = self.Get()) g->StartRoutine(g->Fuse());
                          });
  _grenadeRotateTween =
      TweenLocalRotate(t, {0, 0, -495 * direction}, flight, RotateMode::FastBeyond360).SetEase(Ease::Linear);
}

Routine Grenade::Fuse() {
  _fuseBurning = true;
  co_await Wait(LogicRandom().Range(MinFuseSeconds, MaxFuseSeconds));
  const Vector3 p = transform().Position();
  SpawnExplosion(_explosionPrefab, {p.x, p.y}, LayerMasks);
  Destroy(gameObject());
}

void Grenade::OnDestroy() {
  _grenadeJumpTween.Kill();
  _grenadeRotateTween.Kill();
}

Grenade& ThrowGrenade(std::string_view templateName, Vector2 position, LayerMask layers, float direction,
                      Vector2 targetPosition) {
  GameObject& object = Instantiate(templateName, {position.x, position.y, 0}, Vector3{});
  Grenade& grenade = *object.GetComponent<Grenade>();
  grenade.LayerMasks = layers;
  grenade.Throw(direction, targetPosition);
  return grenade;
}

}  // namespace kw

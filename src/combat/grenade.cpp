/*
 * Throws a grenade and turns it into an explosion. ThrowGrenade creates the object, sets its
 * layers and calls Throw, which starts one GrenadeFlight; when that tween completes it starts
 * Fuse, and Fuse spawns the explosion and destroys the grenade. Neither side relies on the other
 * staying alive: the flight looks its target up again at each step, and OnDestroy kills the
 * flight.
 */
#include "combat/grenade.h"

#include <cmath>

#include "combat/explosion.h"
#include "platform/core/engine.h"
#include "platform/core/object_templates.h"
#include "platform/core/ref.h"
#include "platform/random/random.h"
#include "platform/tween/target_tween.h"
#include "platform/tween/tween_core.h"

namespace kw {

// Speed must be above 0, as it divides the distance.
float Grenade::FlightTime(Vector2 targetPosition) const {
  const Vector3 p = transform().Position();
  return Vector2::Distance({p.x, p.y}, targetPosition) / _speed;
}

// Half the height difference is added: base 1.2 and a target 2 units higher or lower give 2.2.
float Grenade::JumpPower(Vector2 targetPosition) const {
  return _baseJumpPower + 0.5f * std::fabs(transform().Position().y - targetPosition.y);
}

// The hop and the spin of a throw in one tween: the curve, the angles and the frame it lands on are
// those of a linear TweenJump and TweenLocalRotate of the flight's length, without their functions,
// as a big battle throws many grenades a second.
class GrenadeFlight final : public TweenCore {
 public:
  GrenadeFlight(Grenade& grenade, Vector3 end, float power, Vector3 endEuler)
      : _grenade(grenade), _end(end), _power(power), _endEuler(endEuler) {
    ease = Ease::Linear;
  }

 protected:
  void Begin() override {
    Transform* t = Target();
    _start = t ? t->Position() : Vector3{};
    _startEuler = t ? t->LocalEulerAngles() : Vector3{};
  }
  void Apply(float p, int) override {
    Transform* t = Target();
    if (!t) return;
    Vector3 v = Vector3::LerpUnclamped(_start, _end, p);
    float f = p;
    f -= std::floor(f);
    if (p >= 1.0f) f = 0;
    // A parabola on top of the straight path: halfway the factor is 4 * 0.5 * 0.5 = 1, so the hop
    // peaks at the full power, and it is 0 at both ends.
    v.y += _power * 4.0f * f * (1.0f - f);
    t->SetPosition(v);
    // Lands exactly on the angles asked for.
    t->SetLocalEulerAngles(p >= 1.0f ? _endEuler : Vector3::LerpUnclamped(_startEuler, _endEuler, p));
  }
  void Complete() override {
    if (Grenade* g = _grenade.Get()) g->StartRoutine(g->Fuse());
    TweenCore::Complete();
  }

 private:
  Transform* Target() const {
    auto* o = static_cast<GameObject*>(target.Get());
    return o ? &o->transform() : nullptr;
  }
  Ref<Grenade> _grenade;
  Vector3 _start, _end;
  float _power;
  Vector3 _startEuler, _endEuler;
};

void Grenade::Throw(float direction, Vector2 targetPosition) {
  Transform& t = transform();
  // Set before the flight starts, because Begin reads the starting angles from the transform. For
  // direction 1 the end angle, -495, is the same pose as -135.
  t.SetLocalEulerAngles({0, 0, -45 * direction});
  const float flight = FlightTime(targetPosition);
  _flightTween = Tweens::Start(std::make_shared<GrenadeFlight>(*this, Vector3{targetPosition.x, targetPosition.y, 0},
                                                               JumpPower(targetPosition), Vector3{0, 0, -495 * direction}),
                               flight);
  // Target() reads this binding; without it the flight would move nothing.
  BindTarget(_flightTween, gameObject(), gameObject());
}

Routine Grenade::Fuse() {
  _fuseBurning = true;
  co_await Wait(LogicRandom().Range(MinFuseSeconds, MaxFuseSeconds));
  const Vector3 p = transform().Position();
  SpawnExplosion(_explosionPrefab, {p.x, p.y}, LayerMasks);
  Destroy(gameObject());
}

void Grenade::OnDestroy() {
  _flightTween.Kill();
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

#pragma once
// A thrown charge: it flies in one hop to its target point, spinning, lies there for a fuse of
// 0.5 to 1 s (game time) and then makes its explosion where it lies, hitting LayerMasks, and goes.
//
// The thrower creates the grenade unrotated at its hand, sets LayerMasks at once and calls Throw
// (ThrowGrenade does all three). The grenade is an object of its own, never a child of the
// thrower: if the thrower dies or is removed in the meantime it still lands, explodes and
// kills, and each victim counts itself by its own side. A grenade destroyed in flight (its scene
// unloaded) kills its flight and never explodes.
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/layers.h"
#include "platform/core/math.h"
#include "platform/tween/tween.h"

namespace kw {

class Grenade : public Component {
 public:
  static constexpr float MinFuseSeconds = 0.5f;
  static constexpr float MaxFuseSeconds = 1.0f;

  // Handed to the explosion; set by the thrower right after creating the grenade.
  LayerMask LayerMasks;

  // Content of the template: the hop's height for a target at the thrower's height, the flight
  // speed in world units per second, and the explosion template it makes.
  float BaseJumpPower() const { return _baseJumpPower; }
  void SetBaseJumpPower(float power) { _baseJumpPower = power; }
  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }
  void SetExplosionPrefab(std::string templateName) { _explosionPrefab = std::move(templateName); }

  // direction: the thrower's facing, 1 or -1 (the x of its Range.Direction), which sets the
  // tilt and the spin.
  void Throw(float direction, Vector2 targetPosition);

  // Seconds of flight from where the grenade is to the target, and the hop's height.
  float FlightTime(Vector2 targetPosition) const;
  float JumpPower(Vector2 targetPosition) const;
  bool IsFlying() const { return _flightTween.IsActive(); }
  bool IsFuseBurning() const { return _fuseBurning; }

 protected:
  void OnDestroy() override;

 private:
  friend class GrenadeFlight;
  Routine Fuse();

  float _baseJumpPower = 1;
  float _speed = 1;
  std::string _explosionPrefab;
  Tween _flightTween;
  bool _fuseBurning = false;
};

// Creates the named grenade template at `position`, unrotated, sets its layers and throws it.
Grenade& ThrowGrenade(std::string_view templateName, Vector2 position, LayerMask layers, float direction,
                      Vector2 targetPosition);

}  // namespace kw

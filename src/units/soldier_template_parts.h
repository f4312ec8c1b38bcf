#pragma once
// What every soldier template is made of, so each kind's template adds only its own parts:
// picture and animator on the root, a kinematic body, movement, health, weapon damage, range,
// the target marker, the fade at death; the body collider on a child (what trenches, wires,
// win lines and blasts touch); the muzzle and the fire-death flames as children.
#include <memory>
#include <string_view>

#include "platform/anim/animation_clip.h"
#include "platform/core/math.h"

namespace kw {

class GameObject;
class SoldierController;
class Transform;

struct SoldierParts {
  Transform* muzzle = nullptr;
  GameObject* fireDeathEffect = nullptr;
};

// Size of a soldier's body collider, its bottom at the feet.
inline constexpr Vector2 SoldierBodySize{0.34f, 0.86f};

SoldierParts AddSoldierParts(GameObject& root, std::shared_ptr<const AnimatorController> animations,
                             Vector2 muzzle);
// The soldier's animations: the country's painted clips of the kind (painted on first use); null
// for a country without art of its own.
std::shared_ptr<const AnimatorController> SoldierClips(std::string_view country, std::string_view kind);
bool HasSoldierArt(std::string_view country);

}  // namespace kw

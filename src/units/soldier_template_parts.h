#pragma once
// What every soldier template is made of, so each kind's template adds only its own parts:
// picture and animator on the root, a kinematic body, movement, health, weapon damage, range,
// the target marker, the fade at death; the body collider on a child (what trenches, wires,
// win lines and blasts touch); the muzzle and the fire-death flames as children. Below it, the
// helpers the kinds' own parts are built with.
#include <memory>
#include <string>
#include <string_view>

#include "audio/audio_manager.h"
#include "platform/anim/animation_clip.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "units/art/soldier_art.h"

namespace kw {

class Transform;
class UnitData;

// The shared parts a kind's template builds on, and what its row gives it.
struct SoldierParts {
  UnitData* unit = nullptr;
  AudioManager::SoundFX::Sound shootSound = AudioManager::SoundFX::Sound::StandardRifle;
  // Where the kind's muzzle, hand and nozzle are, worked out from its art.
  const SoldierArtPoints* points = nullptr;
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

// Aimed fire: the Shooting component answers the firing clip's OnShoot frames; a share of the
// shots (in percent) shows a trace.
void AddAimedFire(GameObject& root, const SoldierParts& parts, int traceProbability);

// A named point of the kind's art, a child of the root.
Transform& AddSoldierPoint(GameObject& root, std::string name, Vector2 at);

// The kind's controller, given the unit, its weapon's sound and the fire-death flames.
template <class Controller>
Controller& AddSoldierController(GameObject& root, const SoldierParts& parts) {
  auto& controller = root.AddComponent<Controller>();
  controller.unitData = parts.unit;
  controller.shootSound = parts.shootSound;
  controller.fireDeathEffect = parts.fireDeathEffect;
  return controller;
}

}  // namespace kw

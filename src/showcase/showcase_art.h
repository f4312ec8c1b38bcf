#pragma once
// The Showcase scene's art, as recipes painted when first drawn: ground tiles, sky and hills,
// two soldiers' walk and fire frames, props. It exercises every shape the painter has.
#include <memory>
#include <string>

#include "platform/anim/animation_clip.h"
#include "platform/core/math.h"
#include "platform/sprite/sprite_atlas.h"

namespace kw {

class GameObject;

// Defined once per process and shared.
const SpriteAtlas& ShowcaseAtlas();

// A showcase soldier's "Move" and "Shoot" clips ("player" or "enemy"); the shot frame raises
// OnShoot.
std::shared_ptr<AnimatorController> ShowcaseSoldierClips(const std::string& side);

// One of the atlas's pictures on an object of its own.
GameObject& ShowcaseProp(const std::string& sprite, Vector3 position, int order, Vector3 scale = {1, 1, 1});
// The night both showcase scenes stand in: the sky, the moon at moonAt, two hills, and a strip
// of ground whose surface row is y -3, from x -20 up to groundEndX.
void ShowcaseBackdrop(Vector3 moonAt, int groundEndX);

}  // namespace kw

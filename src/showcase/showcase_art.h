#pragma once
// The Showcase scene's art, as recipes painted when first drawn: ground tiles, sky and hills,
// two soldiers' walk and fire frames, props. It exercises every shape the painter has.
#include <memory>
#include <string>

#include "platform/anim/animation_clip.h"

#include "platform/sprite/sprite_atlas.h"

namespace kw {

// Defined once per process and shared.
const SpriteAtlas& ShowcaseAtlas();

// A showcase soldier's "Move" and "Shoot" clips ("player" or "enemy"); the shot frame raises
// OnShoot.
std::shared_ptr<AnimatorController> ShowcaseSoldierClips(const std::string& side);

}  // namespace kw

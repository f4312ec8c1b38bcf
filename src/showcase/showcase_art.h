#pragma once
// The Showcase scene's art, as recipes painted when first drawn: ground tiles, sky and hills,
// two soldiers' walk and fire frames, props. It exercises every shape the painter has.
#include <memory>

#include "platform/sprite/sprite_atlas.h"

namespace kw {

// Defined once per process and shared.
const SpriteAtlas& ShowcaseAtlas();

}  // namespace kw

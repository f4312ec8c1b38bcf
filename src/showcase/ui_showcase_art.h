#pragma once
// Icons for the UIShowcase scene, painted once: helmet, machine gun, grenade, shell, gas,
// field gun, coin, star, lock.
#include "platform/sprite/sprite_atlas.h"

namespace kw::ui {

const SpriteAtlas& UIShowcaseIcons();

}  // namespace kw::ui

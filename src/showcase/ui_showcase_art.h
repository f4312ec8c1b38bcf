#pragma once
// Icons for the UIShowcase scene, as interface-art recipes: helmet, machine gun, grenade, shell, gas,
// field gun, coin, star, lock.
#include "platform/sprite/sprite_atlas.h"

namespace kw::ui {

const SpriteAtlas& UIShowcaseIcons();

}  // namespace kw::ui

#pragma once
// The trench's template: a ditch across the whole depth of the field, its trigger reaching over
// the band where soldiers walk; only soldiers' bodies (the "Player" and "Enemy" layers) count.
#include "platform/core/math.h"
#include "platform/sprite/sprite.h"

namespace kw {

class GameObject;

inline constexpr const char* TrenchTemplateName = "trench";
// Width of the ditch and its trigger; the trigger's height covers the soldiers' band.
inline constexpr Vector2 TrenchSize{1.3f, 11.0f};

void BuildTrenchTemplate(GameObject& root);

// The ditch's picture, pivot at its bottom, which stands at TrenchDitchBottomY whatever the
// trench's y: the sandbox editor shows its trenches with it.
inline constexpr float TrenchDitchBottomY = -5.5f;
const Sprite& TrenchDitchSprite();

}  // namespace kw

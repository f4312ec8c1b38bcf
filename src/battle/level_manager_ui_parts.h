#pragma once
// Sizes of what BuildLevelManagerUI puts together (level_manager_ui_layout.cpp): the bar and the
// money. The pop-ups over the field come from their own classes' builders. Internal to the
// battle's interface.
#include "platform/core/math.h"

namespace kw {

namespace level_ui {

// Reference-canvas sizes of the bar: 64 pixels at 720p is 96 canvas units.
inline constexpr float UnitBarHeight = 180;
inline constexpr Vector2 UnitButtonSize{136, 156};
inline constexpr float UnitButtonSpacing = 12;
inline constexpr int SupportAttackButtonCount = 2;
inline constexpr float SupportAttackGap = 36;

}  // namespace level_ui

}  // namespace kw

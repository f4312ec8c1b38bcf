#pragma once
// The pieces BuildLevelManagerUI puts together, one file each: the bar and the money
// (level_manager_ui_layout.cpp) and the pop-ups over the field (level_manager_ui_popups.cpp).
// Internal to the battle's interface.
#include "platform/core/math.h"

namespace kw {

class GameObject;
class LevelManagerUI;
class LevelTextboxUI;
class Transform;

namespace level_ui {

// Reference-canvas sizes of the bar: 64 pixels at 720p is 96 canvas units.
inline constexpr float UnitBarHeight = 180;
inline constexpr Vector2 UnitButtonSize{136, 156};
inline constexpr float UnitButtonSpacing = 12;
inline constexpr int SupportAttackButtonCount = 2;
inline constexpr float SupportAttackGap = 36;

// Each a full-screen dimmed blocker holding a panel, built inactive.
GameObject& BuildPausePopup(Transform& canvas);
GameObject& BuildWinPopup(Transform& canvas);
GameObject& BuildDefeatPopup(Transform& canvas);
LevelTextboxUI& BuildBriefing(Transform& canvas);

}  // namespace level_ui

}  // namespace kw

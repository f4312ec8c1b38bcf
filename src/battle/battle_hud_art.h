#pragma once
// The battle interface's own small pictures: the trench orders, the padlock open and shut, the
// attack menu's chevrons, pause and the battle money. Each is a 128 x 128 recipe, painted together
// the first time any of them is asked for, light on transparent with a dark rim so they read
// on the skin's coloured buttons and on the field alike.
#include <string_view>

#include "platform/sprite/sprite.h"

namespace kw {

namespace hud_art {
inline constexpr std::string_view Attack = "hud/attack";              // arrow forward
inline constexpr std::string_view RetreatFromTrench = "hud/retreat";  // arrow back
inline constexpr std::string_view RetreatFromBattlefield = "hud/recall";  // arrow turning back
inline constexpr std::string_view Locked = "hud/locked";
inline constexpr std::string_view Unlocked = "hud/unlocked";
inline constexpr std::string_view MenuExpand = "hud/menu_expand";    // chevron up: the menu opens
inline constexpr std::string_view MenuRetract = "hud/menu_retract";  // chevron down: it closes
inline constexpr std::string_view Pause = "hud/pause";
inline constexpr std::string_view Money = "hud/money";  // a pile of brass coins
}  // namespace hud_art

// An icon of the names above; empty (with a warning) for another name.
Sprite HudSprite(std::string_view name);

}  // namespace kw

#pragma once
// The officer who gives a level's briefing, as the content names him ("portrait/aldmark_major"):
// a head-and-shoulders portrait in his country's uniform and headgear, from the soldiers' own
// pieces, on a dim backdrop. Painted on first use, one per name; 256 pixels square.
#include <string_view>

#include "platform/sprite/sprite.h"

namespace kw {

// The country is the part of the name after "portrait/" up to the first '_' (the rank follows:
// a general or brigadier wears a red collar, other officers gold shoulder straps). A name of
// another form gives an empty sprite.
Sprite BriefingPortrait(std::string_view name);

}  // namespace kw

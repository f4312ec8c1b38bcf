#pragma once
// The headgear of each country, drawn in head space: the head's centre at the origin, facing +x,
// the head kHeadRadius round.
#include "units/art/figure.h"
#include "units/art/soldier_look.h"

namespace kw::art {

void DrawHeadgear(Figure& f, const Look& look);

}  // namespace kw::art

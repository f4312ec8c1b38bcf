#pragma once
// The vehicles as figures, for their icons and pictures: each country's tank its own shape, the
// armoured car in the country's paint, the camel with a rider built from the soldier's pieces.
#include <string_view>

#include "units/art/kind_art.h"

namespace kw::art {

// The vehicle kind ("tank", "assault_vehicle", "camel_rider") of a country facing +x, resting on
// y = 0; false for a kind that is no vehicle.
bool VehicleFigure(std::string_view kind, const Look& look, float detail, FrameBuild& out);

}  // namespace kw::art

#pragma once
// The vehicles as figures, for their clips, icons and pictures: each country's tank its own
// shape, the armoured car in the country's paint, the camel with a rider built from the
// soldier's pieces. Each faces +x and rests on y = 0.
//
// Marks: "muzzle" (the machine gun's end; the rider's rifle), "cannon" (the tank's gun),
// "grenade" (the car's grenadier's hand, while he shows).
#include <string_view>

#include "units/art/kind_art.h"

namespace kw::art {

// What changes between a vehicle's frames.
struct VehiclePose {
  float phase = 0;      // wheels, tracks and the camel's gait through one cycle, 0..1
  float recoil = 0;     // the tank's gun run back, figure pixels
  bool gunFlash = false;  // the tank's gun firing
  float wreck = 0;      // 0 intact, up to 1 burnt out: darkened, sagging, smoke over it
  float grenadier = -1;  // the car's grenadier through his throw, 0..1; below 0 he is inside
  float aim = 0;        // the rider's rifle from the hip (0) to the shoulder (1)
  bool riderFlash = false;
  enum class Fall { Over, Sink } fallKind = Fall::Over;
  float fall = 0;       // the camel going down, 0..1: over on its side, or sinking to its knees
};

// The vehicle kind ("tank", "assault_vehicle", "camel_rider") of a country; false for a kind
// that is no vehicle.
bool VehicleFigure(std::string_view kind, const Look& look, float detail, FrameBuild& out);
bool VehicleFigure(std::string_view kind, const Look& look, float detail, const VehiclePose& pose, FrameBuild& out);

}  // namespace kw::art

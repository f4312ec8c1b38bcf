/*
 * Composes side views of tanks, an armoured car and a camel rider from flat shapes, with later
 * shapes covering earlier ones. VehicleFigure picks the drawing for a kind and hands it back as a
 * closure; nothing is drawn until the caller runs that on a Figure. The tanks and the car take
 * their paint from the country's hat colour through VehiclePaint, while the camel takes the tunic
 * colour for its blanket and gets its rider from BuildSoldier. Coordinates have +x forward and y
 * up from the ground line.
 */
#include "units/art/vehicle_figures.h"

#include <cmath>
#include <vector>

namespace kw::art {

namespace {

const Color kTrack = Color::Hex(0x37322A);
const Color kIron = Color::Hex(0x2C2D2F);
const Color kRubber = Color::Hex(0x26231F);

// The country's vehicle paint: its helmet colour pulled toward a dull steel.
Color VehiclePaint(const Look& look) { return Mix(look.hat, Color::Hex(0x5C5E52), 0.35f); }

// Size, tilt and colour follow from the index, so the pattern is irregular yet identical on every
// paint. Index 3, for example, gets radii 7 and 5, a tilt of 21 degrees and colour a; even indices
// take b. Reordering the centres therefore changes the blotches.
void Camouflage(Figure& f, const std::vector<Vector2>& centres, Color a, Color b) {
  for (size_t i = 0; i < centres.size(); ++i)
    f.Ellipse(centres[i], {7.0f + (i % 3) * 2.0f, 3.5f + (i % 2) * 1.5f}, 12.0f * (i % 4) - 15, i % 2 ? a : b,
              Edge::None);
}

// Radii are fractions of r: the hub disc ends at 0.68 and the spokes at 0.66, so they stay inside
// it and the rest shows as tyre. Eight spokes stand 45 degrees apart.
void Wheel(Figure& f, Vector2 c, float r, int spokes, Color hub) {
  f.Circle(c, r, kRubber);
  f.Circle(c, r * 0.68f, Shade(hub, 0.85f), Edge::None);
  for (int i = 0; i < spokes; ++i) f.Line(c, c + Rotated({0, r * 0.66f}, i * 360.0f / spokes), 1.2f, Shade(hub, 0.6f));
  f.Circle(c, r * 0.2f, hub, Edge::None);
}

// The track around a rhomboid hull: the slab that makes the silhouette.
void RhomboidTank(Figure& f, const Look& look) {
  const Color paint = VehiclePaint(look);
  const std::vector<Vector2> outline{{-40, 0}, {34, 0}, {58, 46}, {-28, 52}, {-58, 18}};
  f.Polygon(outline, kTrack);
  // The painted plate is inset from the outline above, which leaves the track visible as a rim
  // around it.
  f.Polygon({{-34, 7}, {30, 7}, {49, 42}, {-25, 46}, {-49, 19}}, paint, Edge::Own);
  for (float x = -36; x < 34; x += 6) f.Dot({x, 3.5f}, 1.1f, Shade(kTrack, 1.5f));
  // The side sponson and its gun, rivets along the plates.
  f.Limb({{20, 19}, {44, 19}}, 3.2f, kIron);
  // Drawn after the gun, so its front edge, near x = 24 at the gun's height, hides the barrel's
  // root at x = 20.
  f.Polygon({{-12, 9}, {22, 9}, {25, 24}, {-8, 28}}, Shade(paint, 1.1f), Edge::Own);
  f.Polygon({{-4, 18}, {6, 18}, {6, 24}, {-4, 24}}, Shade(paint, 0.75f), Edge::None);
  // The row sinks by 0.03 per unit to follow the sloping top of the plate: y is 43.5 at x = -22
  // and about 41.6 at x = 42, still inside the paint.
  for (float x = -22; x < 44; x += 8) f.Dot({x, 43.5f - (x + 22) * 0.03f}, 0.8f, Shade(paint, 0.6f));
  Camouflage(f, {{-30, 30}, {-12, 40}, {34, 34}, {10, 13}}, Shade(paint, 1.25f), Shade(paint, 0.72f));
  f.Limb({{-60, 14}, {-70, 6}}, 2.2f, kIron);  // the tail wheels' boom
  Wheel(f, {-70, 6}, 5.5f, 6, paint);
}

// A small tank with a round turret and a short gun.
void TurretTank(Figure& f, const Look& look) {
  const Color paint = VehiclePaint(look);
  f.Limb({{-30, 7}, {28, 7}}, 13, kTrack);
  for (float x = -24; x <= 24; x += 8) Wheel(f, {x, 6}, 4.2f, 4, paint);
  f.Polygon({{-36, 12}, {-30, 26}, {12, 28}, {34, 18}, {36, 12}}, paint, Edge::Own);
  // The barrel starts at x = 12, behind the turret face at x = 16, so the turret must be drawn
  // after it.
  f.Limb({{12, 36}, {34, 36}}, 3.4f, kIron);
  f.Polygon({{-6, 26}, {-4, 38}, {2, 43}, {12, 43}, {16, 38}, {16, 26}}, Shade(paint, 1.1f), Edge::Own);
  f.Polygon({{0, 43}, {1, 46}, {9, 46}, {10, 43}}, Shade(paint, 0.8f));
  f.Limb({{-36, 12}, {-48, 6}}, 2.4f, kIron);  // the tail skid
  // Comes after the turret because the blotch at {4, 34} lies on it.
  Camouflage(f, {{-20, 20}, {4, 34}, {24, 18}, {-2, 16}}, Color::Hex(0xA08A50), Shade(paint, 0.7f));
}

// A tall box of armour over its tracks, guns at the front and along the sides.
void BoxTank(Figure& f, const Look& look) {
  const Color paint = VehiclePaint(look);
  f.Limb({{-48, 6}, {50, 6}}, 11, kTrack);
  f.Polygon({{-50, 8}, {-56, 30}, {-40, 46}, {40, 46}, {56, 30}, {58, 10}, {50, 6}, {-44, 6}}, paint, Edge::Own);
  f.Limb({{58, 25}, {72, 25}}, 3.6f, kIron);
  f.Polygon({{-6, 46}, {-4, 53}, {14, 53}, {16, 46}}, Shade(paint, 1.1f));
  // Four gun ports, at x = -30, -10, 10 and 30.
  for (float x = -30; x <= 30; x += 20) {
    f.Polygon({{x - 3, 24}, {x + 3, 24}, {x + 3, 30}, {x - 3, 30}}, Shade(paint, 0.6f), Edge::None);
    f.Dot({x, 27}, 1.0f, kIron);
  }
  f.Line({-52, 14}, {56, 14}, 1.0f, Shade(paint, 0.7f));
  Camouflage(f, {{-36, 36}, {-10, 20}, {22, 38}, {42, 20}, {4, 34}}, Color::Hex(0x8E7A4A), Color::Hex(0x4A5440));
}

void ArmouredCar(Figure& f, const Look& look) {
  const Color paint = VehiclePaint(look);
  f.Polygon({{-42, 12}, {-44, 28}, {-32, 36}, {22, 36}, {38, 26}, {46, 20}, {46, 12}}, paint, Edge::Own);
  f.Polygon({{22, 36}, {38, 26}, {34, 25}, {20, 33}}, Shade(paint, 0.7f), Edge::None);  // the slope of the bonnet
  f.Polygon({{-16, 36}, {-14, 47}, {8, 47}, {10, 36}}, Shade(paint, 1.1f), Edge::Own);
  f.Limb({{8, 42}, {30, 43}}, 2.2f, kIron);
  f.Limb({{-44, 14}, {-10, 14}}, 3, Shade(paint, 0.8f));  // mudguard line
  // Radius and centre height are both 11, so the tyres touch y = 0. The wheels follow the body and
  // the mudguard line in order to cover them.
  Wheel(f, {-26, 11}, 11, 8, Shade(paint, 1.2f));
  Wheel(f, {27, 11}, 11, 8, Shade(paint, 1.2f));
  f.Circle({46, 22}, 2.2f, Color::Hex(0xE8DEB0));  // the headlamp
  f.Polygon({{-8, 26}, {4, 26}, {4, 30}, {-8, 30}}, Shade(paint, 0.6f), Edge::None);  // vision slit
}

// The order of drawing is the depth: far legs first, then the body, the near legs, the blanket and
// finally the rider. Detail affects the rider alone.
void CamelRider(Figure& f, const Look& look, float detail) {
  const Color hide = Color::Hex(0xC29C64), shade = Shade(hide, 0.78f);
  // Far legs, body and hump, neck and head, near legs.
  f.Limb({{-16, 34}, {-18, 18}, {-16, 2}}, 4.4f, shade);
  f.Limb({{16, 34}, {20, 18}, {18, 2}}, 4.4f, shade);
  f.Ellipse({0, 40}, {27, 12}, 0, hide);
  f.Ellipse({-4, 51}, {13, 9}, 0, hide);
  f.Limb({{22, 44}, {32, 56}, {36, 64}}, 8, hide);
  f.Ellipse({42, 64}, {8, 4.2f}, -10, hide);
  f.Dot({43, 66}, 0.9f, Color::Hex(0x1E1814));
  f.Limb({{-26, 42}, {-30, 30}}, 2, shade);  // the tail
  f.Limb({{-12, 33}, {-10, 17}, {-12, 2}}, 4.6f, hide, Edge::Own);
  f.Limb({{12, 33}, {14, 17}, {12, 2}}, 4.6f, hide, Edge::Own);
  // The feet sit 1.5 ahead of the leg ends, so these four x values must match the last points of
  // the legs above.
  for (float x : {-12.0f, 12.0f, -16.0f, 18.0f}) f.Ellipse({x + 1.5f, 1.5f}, {3.2f, 1.6f}, 0, shade);
  // A blanket in the country's colour over the hump, and the rider on it.
  f.Polygon({{-16, 52}, {8, 52}, {10, 38}, {-18, 38}}, look.tunic, Edge::Own);
  f.Line({-17, 40}, {9, 40}, 1.4f, look.hatTrim);
  Pose seated;
  // The knee bend turns the shin back from the thigh: 72 - 70 leaves the near shin 2 degrees from
  // straight down, and the far one, 64 - 64, hangs vertical.
  seated.nearLeg = {72, 70, 0};
  seated.farLeg = {64, 64, 0};
  seated.lean = 4;
  seated.weaponAt = {8, 7};
  seated.weaponAngle = 48;
  // Grounding would drop the rider's lowest point to y = 0. Without it the hip stays at the
  // origin, and the offset {-3, 60} below puts it on top of the hump, whose ellipse peaks at 51 +
  // 9 = 60.
  seated.ground = false;
  BuildSoldier(f, look, {Gear{WeaponKind::Rifle, BackItem::None, false, true}, detail}, seated, {-3, 60});
  // Has to follow BuildSoldier, which sets the farHand mark.
  f.Limb({f.MarkAt("farHand"), {38, 60}}, 0.7f, Color::Hex(0x3A2A1C), Edge::None);  // the reins
}

}  // namespace

// The closures copy the look, so they can outlive the reference passed in. For an unknown kind,
// out is left untouched. Detail matters just for the camel rider; the other kinds ignore it.
bool VehicleFigure(std::string_view kind, const Look& look, float detail, FrameBuild& out) {
  if (kind == "tank") {
    out = [look](Figure& f) {
      switch (look.tank) {
        case TankShape::Rhomboid: RhomboidTank(f, look); break;
        case TankShape::Turret: TurretTank(f, look); break;
        case TankShape::Box: BoxTank(f, look); break;
      }
    };
  } else if (kind == "assault_vehicle") {
    out = [look](Figure& f) { ArmouredCar(f, look); };
  } else if (kind == "camel_rider") {
    out = [look, detail](Figure& f) { CamelRider(f, look, detail); };
  } else {
    return false;
  }
  return true;
}

}  // namespace kw::art

#include "units/art/vehicle_figures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace kw::art {

namespace {

const Color kTrack = Color::Hex(0x37322A);
const Color kIron = Color::Hex(0x2C2D2F);
const Color kRubber = Color::Hex(0x26231F);
const Color kFlash = Color::Hex(0xFFD25A);

// The country's vehicle paint: its helmet colour pulled toward a dull steel, burnt toward soot
// on a wreck.
Color VehiclePaint(const Look& look, float wreck) {
  const Color paint = Mix(look.hat, Color::Hex(0x5C5E52), 0.35f);
  return Mix(paint, Color::Hex(0x26221E), 0.7f * wreck);
}

// Size, tilt and colour follow from the index, so the pattern is irregular yet identical on every
// paint. Index 3, for example, gets radii 7 and 5, a tilt of 21 degrees and colour a; even indices
// take b. Reordering the centres therefore changes the blotches.
void Camouflage(Figure& f, const std::vector<Vector2>& centres, Color a, Color b) {
  for (size_t i = 0; i < centres.size(); ++i)
    f.Ellipse(centres[i], {7.0f + (i % 3) * 2.0f, 3.5f + (i % 2) * 1.5f}, 12.0f * (i % 4) - 15, i % 2 ? a : b,
              Edge::None);
}

void Wheel(Figure& f, Vector2 c, float r, int spokes, Color hub, float turn) {
  f.Circle(c, r, kRubber);
  f.Circle(c, r * 0.68f, Shade(hub, 0.85f), Edge::None);
  for (int i = 0; i < spokes; ++i)
    f.Line(c, c + Rotated({0, r * 0.66f}, i * 360.0f / spokes - turn), 1.2f, Shade(hub, 0.6f));
  f.Circle(c, r * 0.2f, hub, Edge::None);
}

// The links of a track moving along its run: dots that travel with the phase.
void TrackLinks(Figure& f, float x0, float x1, float y, float phase, Color c) {
  constexpr float pitch = 6;
  for (float x = x0 + phase * pitch; x < x1; x += pitch) f.Dot({x, y}, 1.1f, c);
}

void MuzzleFlash(Figure& f, Vector2 at, float size) {
  f.Glow(at + Vector2{size * 0.5f, 0}, size, Color(1.0f, 0.75f, 0.3f, 0.5f));
  f.Polygon({at, at + Vector2{size * 1.6f, size * 0.45f}, at + Vector2{size * 1.1f, 0},
             at + Vector2{size * 1.6f, -size * 0.45f}},
            kFlash, Edge::None);
}

// Smoke rising from a burning wreck, and the glow of the fire inside.
void WreckSmoke(Figure& f, Vector2 at, float wreck) {
  if (wreck <= 0) return;
  f.Glow(at, 6 + 4 * wreck, Color(1.0f, 0.45f, 0.15f, 0.35f * wreck));
  for (int i = 0; i < 3; ++i) {
    const float rise = (6 + 10 * i) * wreck;
    f.Ellipse(at + Vector2{3.0f * i - 2, rise}, {6.0f + 3 * i, 4.5f + 2 * i}, 0,
              Color(0.22f, 0.21f, 0.2f, 0.55f - 0.12f * i), Edge::None);
  }
}

// The track around a rhomboid hull: the slab that makes the silhouette.
void RhomboidTank(Figure& f, const Look& look, const VehiclePose& p) {
  const Color paint = VehiclePaint(look, p.wreck);
  f.Polygon({{-40, 0}, {34, 0}, {58, 46}, {-28, 52}, {-58, 18}}, kTrack);
  f.Polygon({{-34, 7}, {30, 7}, {49, 42}, {-25, 46}, {-49, 19}}, paint, Edge::Own);
  TrackLinks(f, -36, 34, 3.5f, p.phase, Shade(kTrack, 1.5f));
  // The side sponson and its gun, rivets along the plates.
  f.Limb({{20 - p.recoil, 19}, {44 - p.recoil, 19}}, 3.2f, kIron);
  f.Mark("cannon", {44 - p.recoil, 19});
  f.Polygon({{-12, 9}, {22, 9}, {25, 24}, {-8, 28}}, Shade(paint, 1.1f), Edge::Own);
  f.Polygon({{-4, 18}, {6, 18}, {6, 24}, {-4, 24}}, Shade(paint, 0.75f), Edge::None);
  // The machine gun in the front plate.
  f.Limb({{44, 32}, {54, 33}}, 1.8f, kIron);
  f.Mark("muzzle", {54, 33});
  for (float x = -22; x < 44; x += 8) f.Dot({x, 43.5f - (x + 22) * 0.03f}, 0.8f, Shade(paint, 0.6f));
  if (p.wreck < 0.5f) Camouflage(f, {{-30, 30}, {-12, 40}, {34, 34}, {10, 13}}, Shade(paint, 1.25f), Shade(paint, 0.72f));
  f.Limb({{-60, 14}, {-70, 6}}, 2.2f, kIron);  // the tail wheels' boom
  Wheel(f, {-70, 6}, 5.5f, 6, paint, p.phase * 120);
  WreckSmoke(f, {4, 46}, p.wreck);
}

// A small tank with a round turret and a short gun.
void TurretTank(Figure& f, const Look& look, const VehiclePose& p) {
  const Color paint = VehiclePaint(look, p.wreck);
  f.Limb({{-30, 7}, {28, 7}}, 13, kTrack);
  for (float x = -24; x <= 24; x += 8) Wheel(f, {x, 6}, 4.2f, 4, paint, p.phase * 90);
  TrackLinks(f, -30, 28, 12.5f, 1 - p.phase, Shade(kTrack, 1.5f));
  f.Polygon({{-36, 12}, {-30, 26}, {12, 28}, {34, 18}, {36, 12}}, paint, Edge::Own);
  f.Limb({{12 - p.recoil, 36}, {34 - p.recoil, 36}}, 3.4f, kIron);
  f.Mark("cannon", {34 - p.recoil, 36});
  f.Polygon({{-6, 26}, {-4, 38}, {2, 43}, {12, 43}, {16, 38}, {16, 26}}, Shade(paint, 1.1f), Edge::Own);
  f.Polygon({{0, 43}, {1, 46}, {9, 46}, {10, 43}}, Shade(paint, 0.8f));
  f.Limb({{30, 18}, {40, 19}}, 1.8f, kIron);  // the hull's machine gun
  f.Mark("muzzle", {40, 19});
  f.Limb({{-36, 12}, {-48, 6}}, 2.4f, kIron);  // the tail skid
  if (p.wreck < 0.5f) Camouflage(f, {{-20, 20}, {4, 34}, {24, 18}, {-2, 16}}, Color::Hex(0xA08A50), Shade(paint, 0.7f));
  WreckSmoke(f, {4, 44}, p.wreck);
}

// A tall box of armour over its tracks, guns at the front and along the sides.
void BoxTank(Figure& f, const Look& look, const VehiclePose& p) {
  const Color paint = VehiclePaint(look, p.wreck);
  f.Limb({{-48, 6}, {50, 6}}, 11, kTrack);
  TrackLinks(f, -50, 52, 6, p.phase, Shade(kTrack, 1.6f));
  f.Polygon({{-50, 8}, {-56, 30}, {-40, 46}, {40, 46}, {56, 30}, {58, 10}, {50, 6}, {-44, 6}}, paint, Edge::Own);
  f.Limb({{58 - p.recoil, 25}, {72 - p.recoil, 25}}, 3.6f, kIron);
  f.Mark("cannon", {72 - p.recoil, 25});
  f.Polygon({{-6, 46}, {-4, 53}, {14, 53}, {16, 46}}, Shade(paint, 1.1f));
  for (float x = -30; x <= 30; x += 20) {
    f.Polygon({{x - 3, 24}, {x + 3, 24}, {x + 3, 30}, {x - 3, 30}}, Shade(paint, 0.6f), Edge::None);
    f.Dot({x, 27}, 1.0f, kIron);
  }
  f.Limb({{40, 38}, {52, 39}}, 1.8f, kIron);  // the front machine gun
  f.Mark("muzzle", {52, 39});
  f.Line({-52, 14}, {56, 14}, 1.0f, Shade(paint, 0.7f));
  if (p.wreck < 0.5f)
    Camouflage(f, {{-36, 36}, {-10, 20}, {22, 38}, {42, 20}, {4, 34}}, Color::Hex(0x8E7A4A), Color::Hex(0x4A5440));
  WreckSmoke(f, {4, 52}, p.wreck);
}

void Tank(Figure& f, const Look& look, const VehiclePose& p) {
  // A wreck settles nose down into the mud.
  if (p.wreck > 0) f.Push(Xf::Rotate(-3 * p.wreck));
  switch (look.tank) {
    case TankShape::Rhomboid: RhomboidTank(f, look, p); break;
    case TankShape::Turret: TurretTank(f, look, p); break;
    case TankShape::Box: BoxTank(f, look, p); break;
  }
  if (p.gunFlash) MuzzleFlash(f, f.MarkAt("cannon"), 9);
  if (p.wreck > 0) f.Pop();
}

void ArmouredCar(Figure& f, const Look& look, const VehiclePose& p, float detail) {
  const Color paint = VehiclePaint(look, p.wreck);
  if (p.wreck > 0) f.Push(Xf::Rotate(-4 * p.wreck, {30, 0}));
  // The grenadier stands up out of the roof hatch, behind the turret, and throws.
  if (p.grenadier >= 0) {
    const float t = p.grenadier;
    Pose throwing;
    throwing.weaponHidden = true;
    throwing.ground = false;
    throwing.lean = -10 + 30 * t;
    // The arm from behind the head over the top to the front.
    throwing.nearHand = Rotated({0, 18}, 80 - 180 * t) + Vector2{0, 30};
    throwing.nearElbowUp = true;
    throwing.held = t < 0.5f ? Pose::Held::StickGrenade : Pose::Held::None;
    Figure man;
    BuildSoldier(man, look, {Gear{WeaponKind::Rifle, BackItem::None, false, false}, detail}, throwing, {-30, 34});
    f.Append(man);
    f.Mark("grenade", man.MarkAt("nearHand"));
  }
  f.Polygon({{-42, 12}, {-44, 28}, {-32, 36}, {22, 36}, {38, 26}, {46, 20}, {46, 12}}, paint, Edge::Own);
  f.Polygon({{22, 36}, {38, 26}, {34, 25}, {20, 33}}, Shade(paint, 0.7f), Edge::None);  // the slope of the bonnet
  f.Polygon({{-16, 36}, {-14, 47}, {8, 47}, {10, 36}}, Shade(paint, 1.1f), Edge::Own);
  f.Limb({{8, 42}, {30, 43}}, 2.2f, kIron);
  f.Mark("muzzle", {30, 43});
  f.Limb({{-44, 14}, {-10, 14}}, 3, Shade(paint, 0.8f));  // mudguard line
  Wheel(f, {-26, 11}, 11, 8, Shade(paint, 1.2f), p.phase * 45);
  Wheel(f, {27, 11}, 11, 8, Shade(paint, 1.2f), p.phase * 45);
  if (p.wreck < 0.5f) f.Circle({46, 22}, 2.2f, Color::Hex(0xE8DEB0));  // the headlamp
  f.Polygon({{-8, 26}, {4, 26}, {4, 30}, {-8, 30}}, Shade(paint, 0.6f), Edge::None);  // vision slit
  WreckSmoke(f, {-4, 46}, p.wreck);
  if (p.wreck > 0) f.Pop();
}

// One of the camel's legs from the body down, swinging with the gait; folded under it as it sinks.
void CamelLeg(Figure& f, Vector2 hip, float phase, float sink, float width, Color c, Edge edge) {
  const float swing = std::sin(phase * 2 * std::numbers::pi_v<float>);
  const float lift = std::max(0.0f, std::cos(phase * 2 * std::numbers::pi_v<float>)) * 3;
  const Vector2 foot{hip.x + 2 + 6 * swing * (1 - sink), 2 + lift * (1 - sink)};
  const Vector2 knee{(hip.x + foot.x) / 2 + 2 + 10 * sink, (hip.y + foot.y) / 2 + lift * (1 - sink)};
  f.Limb({hip, knee, foot}, width, c, edge);
}

void CamelRider(Figure& f, const Look& look, float detail, const VehiclePose& p) {
  const Color hide = Color::Hex(0xC29C64), shade = Shade(hide, 0.78f);
  // Shot, the camel drops to its knees at once and throws its rider back over its rump; gassed or
  // burnt, it sinks slowly with its rider slumped forward in the saddle.
  const bool over = p.fallKind == VehiclePose::Fall::Over;
  const float sink = over ? std::min(1.0f, 1.5f * p.fall) : p.fall;
  const float drop = 26 * sink;
  const float bob = std::fabs(std::sin(p.phase * 2 * std::numbers::pi_v<float>)) * 1.5f;
  const float y = -drop + bob;
  // Far legs, body and hump, neck and head, near legs.
  CamelLeg(f, {-16, 34 + y}, p.phase + 0.5f, sink, 4.4f, shade, Edge::Silhouette);
  CamelLeg(f, {16, 34 + y}, p.phase, sink, 4.4f, shade, Edge::Silhouette);
  f.Ellipse({0, 40 + y}, {27, 12}, 0, hide);
  f.Ellipse({-4, 51 + y}, {13, 9}, 0, hide);
  const float neck = sink * 20;  // the head goes down with the body
  f.Limb({{22, 44 + y}, {32, 56 + y - neck * 0.5f}, {36, 64 + y - neck}}, 8, hide);
  f.Ellipse({42, 64 + y - neck}, {8, 4.2f}, -10, hide);
  f.Dot({43, 66 + y - neck}, 0.9f, Color::Hex(0x1E1814));
  f.Limb({{-26, 42 + y}, {-30, 30 + y}}, 2, shade);  // the tail
  CamelLeg(f, {-12, 33 + y}, p.phase, sink, 4.6f, hide, Edge::Own);
  CamelLeg(f, {12, 33 + y}, p.phase + 0.5f, sink, 4.6f, hide, Edge::Own);
  // A blanket in the country's colour over the hump, and the rider on it.
  f.Polygon({{-16, 52 + y}, {8, 52 + y}, {10, 38 + y}, {-18, 38 + y}}, look.tunic, Edge::Own);
  f.Line({-17, 40 + y}, {9, 40 + y}, 1.4f, look.hatTrim);
  Pose seated;
  seated.nearLeg = {72, 70, 0};
  seated.farLeg = {64, 64, 0};
  seated.lean = over ? 4 - 20 * p.fall : 4 + 30 * p.fall;
  seated.headTilt = over ? -10 * p.fall : 20 * p.fall;
  seated.eyesShut = p.fall > 0.5f;
  if (over) {
    seated.nearLeg = {72 + 40 * p.fall, 70 - 50 * p.fall, 0};
    seated.farLeg = {64 + 30 * p.fall, 64 - 40 * p.fall, 0};
  }
  // The rifle from across the saddle to the shoulder, levelled at the enemy.
  seated.weaponAt = {8 + 2 * p.aim, 7 + 13 * p.aim};
  seated.weaponAngle = 48 - 50 * p.aim;
  seated.farShoulder = 10 * p.aim;
  seated.ground = false;
  Figure rider;
  BuildSoldier(rider, look, {Gear{WeaponKind::Rifle, BackItem::None, false, true}, detail}, seated, {-3, 60 + y});
  if (over && p.fall > 0) {
    // Back over the rump and down beside the camel's tail.
    const Vector2 rump{-24, 40 + y};
    f.Append(rider, Xf::Translate({-4 * p.fall, -14 * p.fall}) * Xf::Rotate(100 * p.fall, rump));
  } else {
    f.Append(rider);
  }
  if (p.fall < 0.5f) f.Limb({f.MarkAt("farHand"), {38, 60 + y - neck}}, 0.7f, Color::Hex(0x3A2A1C), Edge::None);
  if (p.riderFlash) MuzzleFlash(f, f.MarkAt("muzzle"), 5);
}

}  // namespace

bool VehicleFigure(std::string_view kind, const Look& look, float detail, const VehiclePose& pose, FrameBuild& out) {
  if (kind == "tank") {
    out = [look, pose](Figure& f) { Tank(f, look, pose); };
  } else if (kind == "assault_vehicle") {
    out = [look, pose, detail](Figure& f) { ArmouredCar(f, look, pose, detail); };
  } else if (kind == "camel_rider") {
    out = [look, detail, pose](Figure& f) { CamelRider(f, look, detail, pose); };
  } else {
    return false;
  }
  return true;
}

bool VehicleFigure(std::string_view kind, const Look& look, float detail, FrameBuild& out) {
  return VehicleFigure(kind, look, detail, VehiclePose{}, out);
}

}  // namespace kw::art

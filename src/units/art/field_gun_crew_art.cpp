// The field-gun crew: a gun on a big spoked wheel behind its shield, a gunner kneeling at the
// breech and a loader with a shell. The gun recoils along its cradle when it fires.
#include <cmath>
#include <string>

#include "units/art/kind_art.h"

namespace kw::art {

namespace {

constexpr float kAxleX = 14;       // the wheel's axle, feet space
constexpr float kWheel = 14;       // the wheel's radius
constexpr float kElevation = 8;    // the barrel's angle when laid
const Vector2 kTrunnion{kAxleX + 1, 21};
constexpr float kGunnerX = -8, kLoaderX = -42;

struct GunState {
  float recoil = 0;     // the barrel run back along its cradle, pixels
  float jump = 0;       // the whole gun kicked back, pixels
  float wheel = 0;      // the wheel's turn, degrees
  float trailLift = 0;  // the trail raised off the ground about the axle, degrees
  bool breechOpen = false;
  float flash = 0;
  float smoke = 0;      // 0..1 the cloud of the shot
  bool spentCase = false;
};

Color GunPaint(const Look& look) { return Mix(look.hat, Color::Hex(0x55584A), 0.45f); }

void DrawGun(Figure& f, const Look& look, const GunState& st) {
  const Color paint = GunPaint(look);
  const Color dark = Shade(paint, 0.7f);
  const Color iron = Color::Hex(0x2A2B2D);
  const Color wood = Color::Hex(0x7A5A36);
  f.Push(Xf::Translate({-st.jump, 0}));
  const Vector2 axle{kAxleX, kWheel};
  // The trail, from the axle back to the spade on the ground, or raised to be pushed.
  f.Push(Xf::Rotate(-st.trailLift, axle));
  f.Polygon({axle + Vector2{1, 3}, axle + Vector2{1, -2}, {kAxleX - 48, 0.8f}, {kAxleX - 50, 4.5f}}, dark);
  f.Polygon({{kAxleX - 52, 0.2f}, {kAxleX - 47, 0.2f}, {kAxleX - 48, 6}, {kAxleX - 52, 6}}, iron);
  f.Line(axle + Vector2{-6, 1.8f}, {kAxleX - 44, 3.2f}, 0.6f, Shade(paint, 1.15f));
  f.Pop();
  // The barrel in its cradle: the recuperator above, the tube sliding back on recoil.
  f.Push(Xf::Translate(kTrunnion) * Xf::Rotate(kElevation));
  f.Polygon({{-9, -2.6f}, {-9, 2.6f}, {18, 2.6f}, {18, -2.6f}}, dark);
  f.Limb({{-7, 4.4f}, {20, 4.4f}}, 4.2f, paint, Edge::Own);
  f.Push(Xf::Translate({-st.recoil, 0}));
  f.Polygon({{-13, -2.4f}, {-13, 2.4f}, {38, 1.7f}, {38, -1.7f}}, paint, Edge::Own);
  f.Limb({{36.5f, 0}, {39.5f, 0}}, 4.2f, dark);
  f.Polygon({{-17, -3.2f}, {-17, 3.2f}, {-12, 3.2f}, {-12, -3.2f}}, iron);  // the breech ring
  if (st.breechOpen) f.Polygon({{-17, -3.2f}, {-17, -8}, {-13, -8}, {-13, -3.2f}}, Shade(iron, 1.4f));
  f.Mark("muzzle", {40, 0});
  f.Mark("breech", {-15, 0});
  f.Pop();
  f.Line({-4, 6.5f}, {-2, 9.5f}, 1.0f, iron);  // the sight
  f.Dot({-2, 9.8f}, 1.2f, iron);
  f.Pop();
  // The shield, with the wheel in front of it.
  f.Polygon({{kAxleX - 1, 9}, {kAxleX + 8, 9}, {kAxleX + 6, 37}, {kAxleX + 1, 38}, {kAxleX - 3, 36}}, paint, Edge::Own);
  f.Line({kAxleX + 5.5f, 11}, {kAxleX + 4, 35.5f}, 0.8f, Shade(paint, 1.2f));
  for (float y : {16.0f, 30.0f}) f.Dot({kAxleX + 2.5f, y}, 0.7f, dark);
  f.Circle(axle, kWheel, Color::Hex(0x2F2A24, 0.35f), Edge::None);
  for (int i = 0; i < 12; ++i)
    f.Line(axle, axle + Rotated({0, kWheel - 1}, st.wheel + i * 30.0f), 1.3f, wood);
  std::vector<Vector2> rim;
  for (int i = 0; i <= 24; ++i) rim.push_back(axle + Rotated({0, kWheel}, i * 15.0f));
  f.Limb(rim, 2.6f, iron);
  f.Circle(axle, 2.6f, iron);
  f.Circle(axle, 1.0f, Shade(paint, 1.2f), Edge::None);
  f.Pop();
  if (st.spentCase)
    f.Polygon({{kAxleX - 17, 8}, {kAxleX - 10, 9}, {kAxleX - 10.5f, 12}, {kAxleX - 17.5f, 11}}, Color::Hex(0xC9A23A));
}

// The flash and smoke of the shot, over everything.
void DrawShot(Figure& f, const GunState& st, const Figure& gun) {
  const Vector2 muzzle = gun.MarkAt("muzzle");
  if (st.smoke > 0) {
    const float s = st.smoke;
    const Color smoke = Color::Hex(0xC4BEB2, 0.55f * (1 - 0.5f * s));
    f.Circle(muzzle + Vector2{6 + 10 * s, 3 + 6 * s}, 6 + 8 * s, smoke, Edge::None);
    f.Circle(muzzle + Vector2{-2 + 6 * s, 8 + 10 * s}, 5 + 6 * s, smoke, Edge::None);
    f.Circle(muzzle + Vector2{14 + 14 * s, 10 + 8 * s}, 4 + 7 * s, smoke.WithAlpha(smoke.a * 0.8f), Edge::None);
    // Dust kicked up at the spade.
    f.Circle({kAxleX - 50 - 4 * s, 4 + 3 * s}, 4 + 4 * s, Color::Hex(0x8A7656, 0.45f * (1 - s)), Edge::None);
  }
  if (st.flash > 0) DrawMuzzleFlash(f, muzzle, kElevation, st.flash, 0);
}

SoldierParts CrewParts() { return {Gear{WeaponKind::None, BackItem::None, false, true}, 1}; }

struct CrewPose {
  Pose gunner, loader;
  GunState gun;
};

// A point of feet space as seen from a man's hip: he stands at x, his hip at hipY.
Vector2 ToHip(Vector2 world, float x, float hipY) { return world - Vector2{x, hipY}; }

}  // namespace

KindArt FieldGunCrewArt(const Look& look) {
  KindArt art;
  art.canvas = {192, 88};
  const SoldierParts parts = CrewParts();

  // Hip heights of the two stances, for aiming hands at points of the gun.
  Pose kneel;
  KneelLegs(kneel);
  kneel.lean = 12;
  Figure probe;
  BuildSoldier(probe, look, parts, kneel);
  const float kneelHip = probe.MarkAt("hip").y;
  Figure probe2;
  BuildSoldier(probe2, look, parts, Pose{});
  const float standHip = probe2.MarkAt("hip").y;
  const Vector2 handwheel{kAxleX - 10, 15}, sight{kAxleX - 2, 29};
  const Vector2 breech = kTrunnion + Rotated({-15, 0}, kElevation);

  auto gunnerAt = [&](float lean, float tilt) {
    Pose p = kneel;
    p.lean = lean;
    p.headTilt = tilt;
    p.nearHand = ToHip(handwheel, kGunnerX, kneelHip);
    p.farHand = ToHip(sight + Vector2{-3, -3}, kGunnerX, kneelHip);
    return p;
  };
  auto loaderHolding = [&](Vector2 hands, float lean) {
    Pose p;
    p.lean = lean;
    p.nearLeg = Stand(6);
    p.farLeg = Stand(-6);
    p.nearHand = hands;
    p.farHand = hands + Vector2{2.5f, 1.5f};
    p.held = Pose::Held::Shell;
    return p;
  };

  auto build = [&](const CrewPose& c, const SoldierParts& parts) -> FrameBuild {
    return [look, parts, c](Figure& f) {
      Figure gun;
      DrawGun(gun, look, c.gun);
      Figure gunner, loader;
      BuildSoldier(gunner, look, parts, c.gunner, {kGunnerX, 0});
      BuildSoldier(loader, look, parts, c.loader, {kLoaderX, 0});
      AddShadow(f, loader);
      AddShadow(f, gunner);
      f.Ellipse({kAxleX - 16, 1.6f}, {36, 2.6f}, 0, Color(0, 0, 0, 0.16f), Edge::None);
      f.Append(loader);
      f.Append(gun);
      f.Append(gunner);
      DrawShot(f, c.gun, gun);
    };
  };
  auto frame = [&](const CrewPose& c) { return art.AddFrame(build(c, parts)); };

  // Idle: the gunner at the handwheel, the loader with a shell ready.
  CrewPose ready{gunnerAt(10, 0), loaderHolding({8, 6}, 4), {}};
  CrewPose ready2 = ready;
  ready2.gunner.headTilt = -8;
  ready2.loader.lean = 6;
  const int iReady = frame(ready), iReady2 = frame(ready2);
  ClipBuilder(art, "Idle", 3, true).Show(iReady, 3).Show(iReady2, 2).Done();

  // Move: the loader lifts the trail, the gunner leans on the wheel; the wheel turns.
  ClipBuilder move(art, "Move", 6, true);
  for (int i = 0; i < 8; ++i) {
    CrewPose c;
    c.gun.trailLift = 9;
    c.gun.wheel = -15.0f * i;
    c.gunner.lean = 26;
    WalkLegs(c.gunner, i / 8.0f, 0.6f);
    const Vector2 trailEnd = Xf::Rotate(-9, {kAxleX, kWheel})({kAxleX - 50, 4});
    c.gunner.nearHand = ToHip({kAxleX - 4, kWheel + 12}, kGunnerX, standHip);
    c.gunner.farHand = ToHip({kAxleX - 1, kWheel + 14}, kGunnerX, standHip);
    c.loader.lean = 14;
    WalkLegs(c.loader, i / 8.0f + 0.5f, 0.6f);
    c.loader.nearHand = ToHip(trailEnd + Vector2{0, 1}, kLoaderX, standHip);
    c.loader.farHand = ToHip(trailEnd + Vector2{2, 1.5f}, kLoaderX, standHip);
    move.Show(frame(c));
  }
  move.Done();

  // Shoot: load, close, lay (the controller holds the aim), fire, recoil, run out, eject, fetch.
  CrewPose load{gunnerAt(10, 4), loaderHolding(ToHip(breech + Vector2{-6, 0}, kLoaderX, standHip), 24), {}};
  load.gun.breechOpen = true;
  CrewPose closed{gunnerAt(12, 6), loaderHolding({6, 4}, 6), {}};
  closed.loader.held = Pose::Held::None;
  CrewPose aim = closed;
  aim.gunner = gunnerAt(18, 16);
  aim.loader.nearHand = Vector2{3, 22};
  aim.loader.farHand = Vector2{1, 23};
  aim.loader.headTilt = 10;
  CrewPose fire = aim;
  fire.gun.recoil = 8;
  fire.gun.jump = 1.5f;
  fire.gun.flash = 2.1f;
  fire.gun.smoke = 0.1f;
  fire.gunner.lean = 6;
  fire.gunner.headTilt = -6;
  CrewPose recoil = aim;
  recoil.gun.recoil = 6;
  recoil.gun.jump = 1;
  recoil.gun.flash = 1.0f;
  recoil.gun.smoke = 0.45f;
  recoil.gunner.lean = 8;
  CrewPose runOut = aim;
  runOut.gun.recoil = 1.5f;
  runOut.gun.smoke = 0.8f;
  CrewPose eject = closed;
  eject.gun.breechOpen = true;
  eject.gun.spentCase = true;
  eject.gun.smoke = 1;
  eject.loader = loaderHolding({12, -10}, 40);
  eject.loader.held = Pose::Held::None;
  CrewPose fetch = closed;
  fetch.gun.breechOpen = true;
  fetch.loader = loaderHolding({10, 2}, 16);
  const int sLoad = frame(load), sClosed = frame(closed), sAim = frame(aim), sFire = frame(fire);
  const int sRecoil = frame(recoil), sRunOut = frame(runOut), sEject = frame(eject), sFetch = frame(fetch);
  ClipBuilder(art, "Shoot", 8, true)
      .Show(sLoad, 2)
      .Show(sClosed, 2)
      .Event("OnAim")
      .Show(sAim, 2)
      .Event("OnShoot")
      .Show(sFire)
      .Show(sRecoil, 2)
      .Show(sRunOut, 2)
      .Show(sEject, 2)
      .Show(sFetch, 3)
      .Done();
  {
    Figure gun;
    DrawGun(gun, look, {});
    art.points["muzzle"] = gun.MarkAt("muzzle");
  }

  SoldierParts detailed = parts;
  detailed.scaleDetail = 2;
  art.icon = build(aim, parts);
  art.picture = build(ready, detailed);

  // The gun stands where it was when its crew falls.
  const Look gunLook = look;
  const FrameBuild gunLeft = [gunLook](Figure& f) { DrawGun(f, gunLook, {}); };
  AddDeathClips(art, look, {{{kGunnerX, 0}, ready.gunner, parts}, {{kLoaderX, 0}, ready.loader, parts}}, gunLeft);
  return art;
}

}  // namespace kw::art

// The machine-gunner: a heavy water-cooled gun carried on the shoulder with its tripod, set up
// kneeling, fired in long bursts and fed with a fresh belt from the box beside it.
#include "units/art/kind_art.h"

namespace kw::art {

namespace {

const Color kIron = Color::Hex(0x2C2E31);
const Color kBox = Color::Hex(0x55603A);

SoldierParts Parts() { return {Gear{WeaponKind::HeavyMg, BackItem::None, false, true}, 1}; }

Pose Deployed() {
  Pose p;
  KneelLegs(p);
  p.lean = 14;
  p.headTilt = 8;
  p.weaponAt = {17.5f, 7.5f};
  p.weaponAngle = 0;
  return p;
}

// The tripod standing with its head at top (feet space), and the ammunition box beside it.
void Tripod(Figure& f, Vector2 top, bool box) {
  f.Limb({top, {top.x + 12, 0.8f}}, 1.8f, kIron);
  f.Limb({top, {top.x - 10, 0.8f}}, 1.8f, Shade(kIron, 1.3f));
  if (box) {
    // Under the feed, where the belt hangs into it.
    const float x = top.x - 11;
    f.Polygon({{x, 0}, {x, 6.5f}, {x + 9, 6.5f}, {x + 9, 0}}, kBox, Edge::Own);
    f.Line({x, 5}, {x + 9, 5}, 0.6f, Shade(kBox, 0.7f));
    f.Limb({{x + 3, 6.5f}, {x + 3.5f, 8}, {x + 5.5f, 8}, {x + 6, 6.5f}}, 0.8f, kIron);
  }
  f.Limb({top + Vector2{-1, 0}, {top.x - 3, 2}}, 1.6f, kIron);
  f.Limb({top + Vector2{-2, 0.5f}, top + Vector2{2, 0.5f}}, 3.0f, kIron);
}

// The tripod folded and carried, hanging from the hand.
void FoldedTripod(Figure& f, Vector2 hand) {
  f.Limb({hand, hand + Vector2{-3, -15}}, 1.6f, kIron);
  f.Limb({hand, hand + Vector2{1.5f, -15}}, 1.6f, Shade(kIron, 1.3f));
  f.Limb({hand, hand + Vector2{4, -13}}, 1.6f, kIron);
}

}  // namespace

KindArt MachinegunnerArt(const Look& look) {
  KindArt art;
  art.canvas = {128, 72};
  const SoldierParts parts = Parts();
  const WeaponGeometry& gun = Geometry(WeaponKind::HeavyMg);

  // Where the set-up gun and its tripod stand, in feet space: the kneeling pose fixes them.
  Figure probe;
  BuildSoldier(probe, look, parts, Deployed());
  const Vector2 hip = probe.MarkAt("hip");
  const Vector2 mount = Vector2{Deployed().weaponAt.x + 8, Deployed().weaponAt.y - 2.2f} + hip;
  auto withTripod = [&](const Pose& p, bool box) {
    return art.AddSoldier(look, parts, p, [mount, box](Figure& f) { Tripod(f, mount, box); }, nullptr);
  };

  // Idle: set up and watching, now and then sighting along the gun.
  Pose watch = Deployed();
  watch.headTilt = -4;
  watch.lean = 10;
  const int iSight = withTripod(Deployed(), true), iWatch = withTripod(watch, true);
  ClipBuilder(art, "Idle", 3, true).Show(iWatch, 3).Show(iSight, 2).Done();

  // Move: the gun on the shoulder, the folded tripod in the other hand.
  ClipBuilder move(art, "Move", 8, true);
  for (int i = 0; i < 8; ++i) {
    Pose p;
    WalkLegs(p, i / 8.0f, 0.85f);
    p.lean = 9;
    const Vector2 shoulder = Rotated({0.6f, 16}, -p.lean) + Vector2{0, 2.8f + (i % 4 == 1 ? 0.6f : 0)};
    p.weaponAngle = 8;
    p.weaponAt = shoulder - Rotated({6, -2.2f}, p.weaponAngle);
    p.nearHand = (Xf::Translate(p.weaponAt) * Xf::Rotate(p.weaponAngle))({17, -2.2f});
    p.farHand = Vector2{-1.5f, -1};
    p.weaponState.magazineOut = true;
    move.Show(art.AddSoldier(look, parts, p, nullptr,
                             [](Figure& f, const Figure& body) { FoldedTripod(f, body.MarkAt("farHand")); }));
  }
  move.Done();

  // Shoot: the gun lowered onto its tripod, cocked and laid, then bursts of five.
  Pose lower = Deployed();
  lower.weaponAt += Vector2{-2, 6};
  lower.weaponAngle = 10;
  lower.lean = 6;
  lower.headTilt = 0;
  Pose cock = Deployed();
  const Xf laid = Xf::Translate(cock.weaponAt);
  cock.weaponState.bolt = 1;
  cock.nearHand = laid(gun.bolt + Vector2{-3, 0.5f});
  cock.headTilt = 2;
  Pose aim = Deployed();
  aim.headTilt = 14;
  Pose fire = aim;
  fire.weaponState.flash = 1;
  fire.weaponAt.x -= 1;
  fire.lean = 12;
  Pose fire2 = aim;
  fire2.weaponState.flash = 0.65f;
  fire2.weaponState.flashSeed = 1;
  fire2.weaponState.smoke = 0.25f;
  fire2.weaponAt.x -= 0.5f;
  Pose rest = aim;
  rest.weaponState.smoke = 0.6f;
  const int sLower = withTripod(lower, true);
  const int sSeated = withTripod(Deployed(), true);
  const int sCock = withTripod(cock, true);
  const int sAim = withTripod(aim, true);
  const int sFire = withTripod(fire, true);
  const int sFire2 = withTripod(fire2, true);
  const int sRest = withTripod(rest, true);
  ClipBuilder shoot(art, "Shoot", 12, true);
  shoot.Show(sLower, 2).Show(sSeated, 2).Show(sCock, 2).Show(sAim, 2);
  // Seven bursts hold more rounds than a magazine: the gun always reloads before the clip loops.
  for (int burst = 0; burst < 7; ++burst) {
    for (int round = 0; round < 5; ++round) shoot.Event("OnShoot").Show(sFire).Show(sFire2);
    shoot.Show(sRest, 4);
  }
  shoot.Done();

  // Reload: the feed cover up, a fresh belt from the box, fed, the cover down, cocked.
  Pose cover = Deployed();
  cover.headTilt = 18;
  cover.weaponState.magazineOut = true;
  cover.nearHand = laid({0, 5});
  Pose toBox = cover;
  toBox.lean = 26;
  toBox.nearHand = Vector2{9, -9};
  toBox.held = Pose::Held::Belt;
  toBox.heldAngle = -20;
  Pose feed = cover;
  feed.nearHand = laid({0.5f, -2.5f});
  feed.held = Pose::Held::Belt;
  feed.weaponState.magazineOut = false;
  Pose shut = Deployed();
  shut.headTilt = 18;
  shut.nearHand = laid({0, 4.5f});
  const int rCover = withTripod(cover, true), rBox = withTripod(toBox, true), rFeed = withTripod(feed, true);
  const int rShut = withTripod(shut, true);
  ClipBuilder(art, "Reload", 10, false)
      .Show(rCover, 4)
      .Show(rBox, 6)
      .Show(rFeed, 6)
      .Show(rShut, 3)
      .Show(sCock, 3)
      .Show(sAim, 2)
      .Done();

  art.points["muzzle"] = art.MarkOf(sAim, "muzzle");
  SoldierParts detailed = parts;
  detailed.scaleDetail = 2;
  art.icon = art.frames[static_cast<size_t>(sAim)];
  art.picture = KindArt::Soldier(look, detailed, aim, [mount](Figure& f) { Tripod(f, mount, true); });

  // The gun stays on its tripod when its gunner falls.
  const Vector2 gunAt = Deployed().weaponAt + hip;
  const Look gunLook = look;
  const FrameBuild gunLeft = [mount, gunAt, gunLook](Figure& f) {
    Tripod(f, mount, true);
    DrawWeapon(f, WeaponKind::HeavyMg, gunLook, Xf::Translate(gunAt), WeaponState{0, 0, 0, 0, false, false});
  };
  SoldierParts unarmed = parts;
  unarmed.gear.weapon = WeaponKind::None;
  AddDeathClips(art, look, {{Vector2{}, Deployed(), unarmed}}, gunLeft);
  return art;
}

}  // namespace kw::art

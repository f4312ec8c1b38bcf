// The rifleman: the rifle with its bayonet held across the chest, aimed from the shoulder, a bolt
// worked between shots.
#include "units/art/kind_art.h"

namespace kw::art {

namespace {

SoldierParts Parts() { return {Gear{WeaponKind::Rifle, BackItem::Pack, false, true}, 1}; }

// Port arms: the rifle upright across the chest.
Pose PortArms() {
  Pose p;
  p.nearLeg = Stand(3);
  p.farLeg = Stand(-4);
  p.weaponAt = {6.5f, 5};
  p.weaponAngle = 62;
  return p;
}

Pose Aim() {
  Pose p;
  p.lean = 6;
  p.headTilt = 12;
  p.farShoulder = 5;
  p.nearLeg = Stand(-10);
  p.farLeg = {18, 10, 0};
  p.weaponAt = {14.5f, 15.8f};
  p.weaponAngle = 1;
  return p;
}

}  // namespace

KindArt RiflemanArt(const Look& look) {
  KindArt art;
  art.canvas = {128, 72};
  const SoldierParts parts = Parts();

  // Idle: at port arms, breathing, now and then a look along the line.
  std::vector<int> idle;
  for (int i = 0; i < 4; ++i) {
    Pose p = PortArms();
    p.weaponAt.y += i == 1 || i == 2 ? 0.6f : 0;
    p.lean = i == 1 || i == 2 ? 1.0f : 0;
    p.headTilt = i == 3 ? -6 : 0;
    idle.push_back(art.AddSoldier(look, parts, p));
  }
  ClipBuilder(art, "Idle", 4, true).Show(idle[0], 2).Show(idle[1]).Show(idle[2]).Show(idle[0], 2).Show(idle[3], 2).Done();

  // Move: advancing with the rifle at the ready, bayonet forward.
  ClipBuilder move(art, "Move", 8, true);
  for (int i = 0; i < 8; ++i) {
    Pose p;
    WalkLegs(p, i / 8.0f);
    p.lean = 7;
    p.weaponAt = {8, 6.0f + (i % 4 == 1 ? 0.6f : 0)};
    p.weaponAngle = 38;
    move.Show(art.AddSoldier(look, parts, p));
  }
  move.Done();

  // Shoot: raise, aim (the controller holds the aim), fire with flash and recoil, work the bolt.
  Pose ready = Aim();
  ready.weaponAt = {12, 11.5f};
  ready.weaponAngle = 14;
  ready.headTilt = 4;
  Pose fire = Aim();
  fire.weaponState.flash = 1;
  fire.weaponAt.x -= 1.5f;
  fire.weaponAngle = 5;
  fire.lean = 3;
  fire.headTilt = 8;
  Pose recoil = Aim();
  recoil.weaponState.flash = 0.45f;
  recoil.weaponState.flashSeed = 1;
  recoil.weaponState.smoke = 0.2f;
  recoil.weaponAt.x -= 1;
  recoil.weaponAngle = 7;
  recoil.lean = 2;
  Pose settle = Aim();
  settle.weaponState.smoke = 0.6f;
  Pose boltUp = Aim();
  boltUp.weaponAt = {12.5f, 13.5f};
  boltUp.weaponAngle = -3;
  boltUp.headTilt = 6;
  boltUp.weaponState.smoke = 0.9f;
  const WeaponGeometry& rifle = Geometry(WeaponKind::Rifle);
  const Xf boltXf = Xf::Translate(boltUp.weaponAt) * Xf::Rotate(boltUp.weaponAngle);
  boltUp.nearHand = boltXf(rifle.bolt + Vector2{0.5f, 0.5f});
  Pose boltBack = boltUp;
  boltBack.weaponState.bolt = 1;
  boltBack.weaponState.smoke = 0;
  boltBack.nearHand = boltXf(rifle.bolt + Vector2{-3.5f, 0.5f});
  Pose boltHome = boltUp;
  boltHome.weaponState.smoke = 0;
  const int fReady = art.AddSoldier(look, parts, ready);
  const int fAim = art.AddSoldier(look, parts, Aim());
  const int fFire = art.AddSoldier(look, parts, fire);
  const int fRecoil = art.AddSoldier(look, parts, recoil);
  const int fSettle = art.AddSoldier(look, parts, settle);
  const int fBoltUp = art.AddSoldier(look, parts, boltUp);
  const int fBoltBack = art.AddSoldier(look, parts, boltBack, nullptr, [](Figure& f, const Figure& body) {
    // The spent case, flicked up and back.
    const Vector2 hand = body.MarkAt("nearHand");
    f.Polygon({hand + Vector2{-2, 5}, hand + Vector2{-0.8f, 5.6f}, hand + Vector2{-1.4f, 7.4f}, hand + Vector2{-2.6f, 6.8f}},
              Color::Hex(0xD8B040), Edge::Silhouette);
  });
  const int fBoltHome = art.AddSoldier(look, parts, boltHome);
  ClipBuilder(art, "Shoot", 10, true)
      .Show(fReady)
      .Event("OnAim")
      .Show(fAim, 2)
      .Event("OnShoot")
      .Show(fFire)
      .Show(fRecoil)
      .Show(fSettle, 2)
      .Show(fBoltUp)
      .Show(fBoltBack, 2)
      .Show(fBoltHome)
      .Event("OnReloadFinished")
      .Show(fReady)
      .Done();

  SoldierParts detailed = parts;
  detailed.scaleDetail = 2;
  art.icon = KindArt::Soldier(look, parts, Aim());
  art.picture = KindArt::Soldier(look, detailed, PortArms());
  art.points["muzzle"] = art.MarkOf(fAim, "muzzle");
  AddDeathClips(art, look, parts, PortArms());
  return art;
}

}  // namespace kw::art

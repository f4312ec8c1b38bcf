// The sentry: upright, a light machine gun with its flat pan magazine slung at the hip, firing
// as he walks and braced when he stands.
#include "units/art/kind_art.h"

namespace kw::art {

namespace {

SoldierParts Parts() { return {Gear{WeaponKind::LightMg, BackItem::Pack, false, true}, 1}; }

Pose Hip() {
  Pose p;
  p.lean = 3;
  p.nearLeg = Stand(4);
  p.farLeg = Stand(-5);
  p.weaponAt = {6, 3.5f};
  p.weaponAngle = 2;
  return p;
}

// One step of the walk, the gun at the hip; firing adds its flash and kick.
Pose Walking(int i, bool firing) {
  Pose p = Hip();
  WalkLegs(p, i / 8.0f, 0.85f);
  p.lean = 5;
  p.weaponAt.y += i % 4 == 1 ? 0.6f : 0;
  if (firing) {
    p.weaponState.flash = 0.9f;
    p.weaponState.flashSeed = i;
    p.weaponAt.x -= 1;
    p.weaponAngle = 5;
  }
  return p;
}

}  // namespace

KindArt SentryArt(const Look& look) {
  KindArt art;
  art.canvas = {128, 72};
  const SoldierParts parts = Parts();

  std::vector<int> idle;
  for (int i = 0; i < 3; ++i) {
    Pose p = Hip();
    p.weaponAt.y += i == 1 ? 0.5f : 0;
    p.headTilt = i == 2 ? -6 : 0;
    idle.push_back(art.AddSoldier(look, parts, p));
  }
  ClipBuilder(art, "Idle", 4, true).Show(idle[0], 2).Show(idle[1], 2).Show(idle[0]).Show(idle[2], 2).Done();

  std::vector<int> steps, firingSteps;
  for (int i = 0; i < 8; ++i) steps.push_back(art.AddSoldier(look, parts, Walking(i, false)));
  for (int i : {1, 5}) firingSteps.push_back(art.AddSoldier(look, parts, Walking(i, true)));
  ClipBuilder move(art, "Move", 10, true);
  for (int s : steps) move.Show(s);
  move.Done();

  // ShootAndMove: the same walk, a round on each stride.
  ClipBuilder walkFire(art, "ShootAndMove", 10, true);
  for (int i = 0; i < 8; ++i) {
    if (i == 1 || i == 5) walkFire.Event("OnShoot").Show(firingSteps[i == 1 ? 0 : 1]);
    else walkFire.Show(steps[static_cast<size_t>(i)]);
  }
  walkFire.Done();

  // Shoot: standing, feet apart, leaning into the gun.
  Pose braced = Hip();
  braced.lean = 9;
  braced.nearLeg = {-12, 6, 0};
  braced.farLeg = {20, 14, 0};
  braced.weaponAt = {7, 4.5f};
  braced.weaponAngle = 3;
  Pose fire = braced;
  fire.weaponState.flash = 1;
  fire.weaponAt.x -= 1.2f;
  fire.weaponAngle = 6;
  fire.lean = 7;
  Pose after = braced;
  after.weaponState.smoke = 0.4f;
  const int sBraced = art.AddSoldier(look, parts, braced);
  const int sFire = art.AddSoldier(look, parts, fire);
  const int sAfter = art.AddSoldier(look, parts, after);
  ClipBuilder(art, "Shoot", 10, true)
      .Event("OnShoot")
      .Show(sFire)
      .Show(sAfter)
      .Show(sBraced)
      .Event("OnShoot")
      .Show(sFire)
      .Show(sAfter)
      .Show(sBraced)
      .Done();

  SoldierParts detailed = parts;
  detailed.scaleDetail = 2;
  art.icon = KindArt::Soldier(look, parts, braced);
  art.picture = KindArt::Soldier(look, detailed, Hip());
  art.points["muzzle"] = art.MarkOf(sBraced, "muzzle");
  AddDeathClips(art, look, parts, Hip());
  return art;
}

}  // namespace kw::art

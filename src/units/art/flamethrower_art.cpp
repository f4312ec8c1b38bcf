// The flamethrower: twin tanks on his back, a hose to the lance held low in both hands, a pilot
// flame at the nozzle. The jet itself is a separate effect (FlameJetAnimations) that the soldier
// moves to the nozzle: the walking clip names each frame's nozzle with OnMove1..OnMove10.
#include <string>

#include "units/art/kind_art.h"

namespace kw::art {

namespace {

SoldierParts Parts() { return {Gear{WeaponKind::FlameLance, BackItem::FlameTanks, false, false}, 1}; }

Pose Low() {
  Pose p;
  p.lean = 6;
  p.nearLeg = Stand(4);
  p.farLeg = Stand(-5);
  p.weaponAt = {5, 2};
  p.weaponAngle = -6;
  return p;
}

}  // namespace

KindArt FlamethrowerArt(const Look& look) {
  KindArt art;
  art.canvas = {128, 72};
  const SoldierParts parts = Parts();

  std::vector<int> idle;
  for (int i = 0; i < 3; ++i) {
    Pose p = Low();
    p.lean += i == 1 ? 1.5f : 0;
    p.weaponAt.y += i == 1 ? 0.5f : 0;
    p.headTilt = i == 2 ? -6 : 0;
    idle.push_back(art.AddSoldier(look, parts, p));
  }
  ClipBuilder(art, "Idle", 4, true).Show(idle[0], 2).Show(idle[1], 2).Show(idle[0]).Show(idle[2], 2).Done();

  // Move: ten frames, the weight of the tanks in a short, leaning stride.
  ClipBuilder move(art, "Move", 8, true);
  for (int i = 0; i < 10; ++i) {
    Pose p = Low();
    WalkLegs(p, i / 10.0f, 0.8f);
    p.lean = 11;
    p.weaponAt.y += 0.8f * (i % 5 == 1 || i % 5 == 2 ? 1 : 0);
    p.weaponAngle = -4;
    const int frame = art.AddSoldier(look, parts, p);
    move.Event("OnMove" + std::to_string(i + 1)).Show(frame);
    art.points["flameMove" + std::to_string(i + 1)] = art.MarkOf(frame, "nozzle");
  }
  move.Done();

  // Shoot: braced against the jet, the lance steady (the jet stays put), the body rocking.
  ClipBuilder shoot(art, "Shoot", 8, true);
  for (int i = 0; i < 4; ++i) {
    Pose p = Low();
    p.lean = 14 + (i % 2 ? 1.5f : 0);
    p.nearLeg = {-14, 6, 0};
    p.farLeg = {22, 16, 0};
    p.weaponAt = {9, 5};
    p.weaponAngle = 2;
    p.weaponState.pilotFlame = false;
    p.headTilt = i == 2 ? -4 : 2;
    const int frame = art.AddSoldier(look, parts, p);
    if (i == 0) art.points["flameShoot"] = art.MarkOf(frame, "nozzle");
    shoot.Show(frame);
  }
  shoot.Done();

  art.points["muzzle"] = art.points["flameShoot"];
  // The icon shows a short burst of flame from the nozzle: the jet itself is too long for it.
  Pose burning = Low();
  burning.lean = 14;
  burning.nearLeg = {-14, 6, 0};
  burning.farLeg = {22, 16, 0};
  burning.weaponAt = {9, 5};
  burning.weaponAngle = 2;
  const FrameBuild soldier = KindArt::Soldier(look, parts, burning);
  art.icon = [soldier](Figure& f) {
    soldier(f);
    const Vector2 n = f.MarkAt("nozzle");
    f.Ellipse(n + Vector2{9, 0.5f}, {10, 4.2f}, 3, Color::Hex(0xE0501A), Edge::None);
    f.Ellipse(n + Vector2{7, 0.5f}, {7, 2.8f}, 3, Color::Hex(0xFF9A1E), Edge::None);
    f.Ellipse(n + Vector2{4, 0.4f}, {4, 1.5f}, 3, Color::Hex(0xFFE27A), Edge::None);
  };
  SoldierParts detailed = parts;
  detailed.scaleDetail = 2;
  art.picture = KindArt::Soldier(look, detailed, Low());
  AddDeathClips(art, look, parts, Low());
  return art;
}

}  // namespace kw::art

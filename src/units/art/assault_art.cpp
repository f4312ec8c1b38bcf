// The assault trooper: crouched, the sub-machine gun held low at the hip, grenades in the belt
// and a bag of them at his side; short bursts, a long overarm throw.
#include "units/art/kind_art.h"

namespace kw::art {

namespace {

// Every clip is drawn with these same parts, so the trooper's gear can't change between
// animations.
SoldierParts Parts() { return {Gear{WeaponKind::Smg, BackItem::None, true, false}, 1}; }

// The stance the other poses grow from: most clips copy it and change a few fields, and the deaths
// start from it, so an edit here shows almost everywhere.
Pose Crouch() {
  Pose p;
  p.lean = 12;
  p.nearLeg = {22, 34, 0};
  p.farLeg = {-10, 22, 0};
  p.weaponAt = {7, 3};
  p.weaponAngle = -5;
  return p;
}

}  // namespace

// Each pose is drawn once by AddSoldier, which returns a frame index, and the clips are then put
// together from those indices. A frame can thus be held, repeated or shared between clips without
// being drawn again.
KindArt AssaultArt(const Look& look) {
  KindArt art;
  art.canvas = {128, 72};
  const SoldierParts parts = Parts();

  std::vector<int> idle;
  for (int i = 0; i < 3; ++i) {
    Pose p = Crouch();
    // Frame 0 is the plain crouch, frame 1 a breath with the gun and body shifted slightly, and
    // frame 2 a turn of the head.
    p.weaponAt.y += i == 1 ? 0.6f : 0;
    p.lean += i == 1 ? 1.5f : 0;
    p.headTilt = i == 2 ? -8 : 0;
    idle.push_back(art.AddSoldier(look, parts, p));
  }
  // Seven counts at 4 frames a second make a loop of 1.75 seconds.
  ClipBuilder(art, "Idle", 4, true).Show(idle[0], 2).Show(idle[1], 2).Show(idle[0]).Show(idle[2], 2).Done();

  // Move: a crouched run, the gun low and forward.
  ClipBuilder move(art, "Move", 10, true);
  // Eight even phases of one walk cycle, ending at 7/8: a frame at 8/8 would repeat the first and
  // make the loop stutter.
  for (int i = 0; i < 8; ++i) {
    Pose p;
    WalkLegs(p, i / 8.0f, 1.15f, 1.25f);
    p.lean = 17;
    // The gun lifts on frames 1 and 5, once for each step.
    p.weaponAt = {8, 1.5f + (i % 4 == 1 ? 0.8f : 0)};
    p.weaponAngle = -10;
    move.Show(art.AddSoldier(look, parts, p));
  }
  move.Done();

  // Shoot: three-round bursts from the hip, the muzzle climbing with each round.
  Pose aim = Crouch();
  aim.weaponAt = {8, 4};
  aim.weaponAngle = 0;
  aim.headTilt = 6;
  // Poses are copied in a chain, so fire2 also takes the flash and the kick backwards from fire.
  // Fields set on fire after that copy would not reach it.
  Pose fire = aim;
  fire.weaponState.flash = 0.8f;
  fire.weaponAt.x -= 1;
  fire.weaponAngle = 4;
  Pose fire2 = fire;
  fire2.weaponState.flashSeed = 1;
  fire2.weaponAngle = 6;
  Pose between = aim;
  between.weaponState.smoke = 0.3f;
  between.weaponAngle = 3;
  const int fAim = art.AddSoldier(look, parts, aim);
  const int fFire = art.AddSoldier(look, parts, fire);
  const int fFire2 = art.AddSoldier(look, parts, fire2);
  const int fBetween = art.AddSoldier(look, parts, between);
  // Each OnShoot stands right before a flash frame, so shot and flash coincide. Six frames of
  // burst and four of aiming take 10/12 of a second per loop.
  ClipBuilder(art, "Shoot", 12, true)
      .Event("OnShoot")
      .Show(fFire)
      .Show(fBetween)
      .Event("OnShoot")
      .Show(fFire2)
      .Show(fBetween)
      .Event("OnShoot")
      .Show(fFire)
      .Show(fBetween)
      .Show(fAim, 4)
      .Done();

  // Throw: a grenade from the belt, drawn back over the shoulder and flung overarm.
  Pose reach = Crouch();
  reach.lean = 8;
  reach.nearHand = Vector2{4, 0};
  Pose drawBack = Crouch();
  drawBack.lean = -6;
  drawBack.nearLeg = {26, 12, 0};
  drawBack.farLeg = {-16, 10, 0};
  drawBack.nearHand = Vector2{-13, 14};
  drawBack.held = Pose::Held::StickGrenade;
  drawBack.heldAngle = 70;
  drawBack.weaponAt = {9, 0};
  drawBack.weaponAngle = -25;
  Pose windUp = drawBack;
  windUp.lean = -18;
  windUp.headTilt = -8;
  windUp.nearHand = Vector2{-22, 24};
  windUp.heldAngle = 35;
  Pose release = drawBack;
  release.lean = 20;
  release.headTilt = -6;
  release.nearLeg = {30, 18, 0};
  release.farLeg = {-22, 6, -10};
  release.nearHand = Vector2{22, 27};
  // The grenade is gone from the hand from this pose on; follow is copied from release and so
  // stays empty-handed.
  release.held = Pose::Held::None;
  Pose follow = release;
  follow.lean = 26;
  follow.nearHand = Vector2{16, 4};
  follow.headTilt = 0;
  Pose recover = Crouch();
  recover.lean = 16;
  const int tReach = art.AddSoldier(look, parts, reach);
  const int tBack = art.AddSoldier(look, parts, drawBack);
  const int tWind = art.AddSoldier(look, parts, windUp);
  // The release leaves a faint arc behind the hand, so the throw reads at a glance.
  const int tRelease = art.AddSoldier(look, parts, release, nullptr, [](Figure& f, const Figure& body) {
    // The arc is placed relative to the hand's mark in the finished body, so it follows if the
    // release pose is changed.
    const Vector2 hand = body.MarkAt("nearHand");
    f.Limb({hand + Vector2{-26, -4}, hand + Vector2{-17, 4}, hand + Vector2{-8, 3}}, 1.6f,
           Color(1, 1, 0.95f, 0.35f), Edge::None);
  });
  const int tFollow = art.AddSoldier(look, parts, follow);
  const int tRecover = art.AddSoldier(look, parts, recover);
  // OnThrow comes after 1 + 2 + 2 = 5 counts, half a second into a clip of one second.
  ClipBuilder(art, "Throw", 10, false)
      .Show(tReach)
      .Show(tBack, 2)
      .Show(tWind, 2)
      .Event("OnThrow")
      .Show(tRelease)
      .Show(tFollow, 2)
      .Show(tRecover, 2)
      .Done();
  // Taken from the release frame, the one shown right at OnThrow, so the point matches where the
  // hand lets go.
  art.points["grenade"] = art.MarkOf(tRelease, "nearHand");

  // Reload: the empty magazine out, a full one from the belt, in, and the bolt drawn.
  Pose out = Crouch();
  out.weaponAngle = 34;
  out.weaponAt = {6, 9};
  out.weaponState.magazineOut = true;
  out.nearHand = Vector2{13, 0};
  out.held = Pose::Held::Magazine;
  out.heldAngle = 20;
  out.headTilt = 18;
  Pose fetch = out;
  fetch.nearHand = Vector2{3, -3};
  fetch.heldAngle = -10;
  Pose insert = out;
  // Maps a point on the gun to the body's space, turning it first and then moving it. Hand
  // positions can so be given on the gun itself: (4.8, -5.5) lands at about (13.1, 7.1).
  const Xf gun = Xf::Translate(out.weaponAt) * Xf::Rotate(out.weaponAngle);
  insert.nearHand = gun({4.8f, -5.5f});
  insert.heldAngle = out.weaponAngle;
  Pose seated = Crouch();
  // Must equal the angle and place in out, because the transform above was made from those and
  // also sets the hands of seated and cock.
  seated.weaponAngle = 34;
  seated.weaponAt = {6, 9};
  seated.headTilt = 16;
  seated.nearHand = gun({4.8f, -5.0f});
  Pose cock = seated;
  cock.weaponState.bolt = 1;
  cock.nearHand = gun(Geometry(WeaponKind::Smg).bolt + Vector2{-3, 0.5f});
  const int rOut = art.AddSoldier(look, parts, out);
  const int rFetch = art.AddSoldier(look, parts, fetch);
  const int rInsert = art.AddSoldier(look, parts, insert);
  const int rSeated = art.AddSoldier(look, parts, seated);
  const int rCock = art.AddSoldier(look, parts, cock);
  // Twelve counts, 1.2 seconds, ending on the first idle frame so that the return to Idle doesn't
  // jump.
  ClipBuilder(art, "Reload", 10, false)
      .Show(rOut, 2)
      .Show(rFetch, 3)
      .Show(rInsert, 2)
      .Show(rSeated)
      .Show(rCock, 2)
      .Show(idle[0], 2)
      .Done();

  // A copy, so the finer detail goes into the large picture alone and not into the icon or the
  // clips.
  SoldierParts detailed = parts;
  detailed.scaleDetail = 2;
  art.icon = KindArt::Soldier(look, parts, windUp);
  art.picture = KindArt::Soldier(look, detailed, aim);
  // Measured on the aiming frame, where the gun is level and not yet kicked back by a shot.
  art.points["muzzle"] = art.MarkOf(fAim, "muzzle");
  AddDeathClips(art, look, parts, Crouch());
  return art;
}

}  // namespace kw::art

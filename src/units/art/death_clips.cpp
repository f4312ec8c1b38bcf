// The four deaths, shared by every kind: each starts from the kind's ordinary pose and differs in
// its key pose, so shot, gas and fire read apart at a glance.
#include "units/art/kind_art.h"

namespace kw::art {

namespace {

// The pose a death starts from: the kind's legs and lean, the weapon let go.
Pose From(const Pose& stand) {
  Pose p;
  p.nearLeg = stand.nearLeg;
  p.farLeg = stand.farLeg;
  p.lean = stand.lean;
  p.weaponDropped = true;
  return p;
}

// Flat on the ground along the body's line, the legs on it.
void Lying(Pose& p, float angle) {
  p.bodyAngle = angle;
  p.groundLegs = true;
  p.nearLeg = {4, 8, 0};
  p.farLeg = {-4, 12, 0};
}

// A gas cloud's remains around the head: translucent yellow-green puffs.
FrameBuild WithGas(FrameBuild body, Vector2 at, float amount) {
  return [body = std::move(body), at, amount](Figure& f) {
    body(f);
    const Color gas = Color::Hex(0xC2CC6E, 0.32f * amount);
    f.Circle(at + Vector2{4, 1}, 6.5f, gas, Edge::None);
    f.Circle(at + Vector2{-3, 4}, 5.0f, gas, Edge::None);
    f.Circle(at + Vector2{8, 6}, 4.0f, gas.WithAlpha(gas.a * 0.8f), Edge::None);
  };
}

void ShotDeath(KindArt& art, const Look& look, const SoldierParts& parts, const Pose& stand) {
  // Hit: thrown back, arms out, the weapon flying.
  Pose hit = From(stand);
  hit.lean = -14;
  hit.headTilt = -18;
  hit.nearHand = Vector2{-8, 34};
  hit.farHand = Vector2{15, 27};
  hit.weaponAt = {16, 26};
  hit.weaponAngle = 70;
  hit.eyesShut = true;
  hit.mouthOpen = true;
  Pose stagger = hit;
  stagger.lean = -20;
  stagger.nearLeg = {14, 34, 0};
  stagger.farLeg = {-8, 22, 0};
  stagger.nearHand = Vector2{-15, 22};
  stagger.farHand = Vector2{10, 32};
  stagger.weaponAt = {20, 10};
  stagger.weaponAngle = 140;
  Pose fall1 = stagger;
  fall1.bodyAngle = -35;
  fall1.weaponAt = {14, 2};
  fall1.weaponAngle = 178;
  Pose fall2 = fall1;
  fall2.bodyAngle = -62;
  fall2.nearLeg = {24, 44, 0};
  fall2.nearHand = Vector2{-12, 24};
  fall2.farHand = Vector2{6, 26};
  Pose down = fall2;
  Lying(down, -86);
  down.nearLeg = {18, 26, 0};
  down.nearHand = Vector2{-6, 36};
  down.farHand = Vector2{10, 30};
  down.mouthOpen = false;
  Pose settled = down;
  Lying(settled, -88);
  settled.nearLeg = {10, 16, 0};
  const int a = art.AddSoldier(look, parts, hit), b = art.AddSoldier(look, parts, stagger);
  const int c = art.AddSoldier(look, parts, fall1), d = art.AddSoldier(look, parts, fall2);
  const int e = art.AddSoldier(look, parts, down), g = art.AddSoldier(look, parts, settled);
  ClipBuilder(art, "Death", 12, false).Show(a, 2).Show(b, 2).Show(c).Show(d).Show(e).Show(g).Done();
}

void RetreatDeath(KindArt& art, const Look& look, const SoldierParts& parts, const Pose& stand) {
  // Hit in the back: arched, then pitched forward onto the face.
  Pose hit = From(stand);
  hit.lean = -10;
  hit.headTilt = -22;
  hit.nearHand = Vector2{-8, 12};
  hit.farHand = Vector2{-12, 16};
  hit.weaponAt = {22, 22};
  hit.weaponAngle = 40;
  hit.eyesShut = true;
  hit.mouthOpen = true;
  Pose stumble = hit;
  stumble.lean = 18;
  stumble.headTilt = -6;
  stumble.nearLeg = {28, 20, 0};
  stumble.farLeg = {-18, 10, -10};
  stumble.nearHand = Vector2{16, 8};
  stumble.farHand = Vector2{12, 14};
  stumble.weaponAt = {26, 8};
  stumble.weaponAngle = 10;
  Pose fall1 = stumble;
  fall1.bodyAngle = 32;
  fall1.weaponAt = {22, 1.5f};
  fall1.weaponAngle = 0;
  Pose fall2 = fall1;
  fall2.bodyAngle = 60;
  fall2.nearLeg = {-10, 30, 0};
  fall2.nearHand = Vector2{24, 20};
  fall2.farHand = Vector2{18, 24};
  Pose down = fall2;
  Lying(down, 86);
  down.nearLeg = {-4, 18, 0};
  down.farLeg = {2, 8, 0};
  down.nearHand = Vector2{6, 30};
  down.farHand = Vector2{-6, 28};
  down.mouthOpen = false;
  Pose settled = down;
  settled.bodyAngle = 88;
  const int a = art.AddSoldier(look, parts, hit), b = art.AddSoldier(look, parts, stumble);
  const int c = art.AddSoldier(look, parts, fall1), d = art.AddSoldier(look, parts, fall2);
  const int e = art.AddSoldier(look, parts, down), g = art.AddSoldier(look, parts, settled);
  ClipBuilder(art, "DeathRetreat", 12, false).Show(a, 2).Show(b, 2).Show(c).Show(d).Show(e).Show(g).Done();
}

void GasDeath(KindArt& art, const Look& look, const SoldierParts& parts, const Pose& stand) {
  // Hands at the throat, doubled over coughing, down on the knees, then curled on the ground.
  Pose choke = From(stand);
  choke.weaponAt = {10, 1.5f};
  choke.weaponAngle = 0;
  choke.headTilt = -14;
  choke.mouthOpen = true;
  choke.nearLeg = Stand(4);
  choke.farLeg = Stand(-6);
  choke.lean = -4;
  choke.nearHand = Vector2{6, 17};
  choke.farHand = Vector2{5, 19};
  Pose cough = choke;
  cough.lean = 28;
  cough.headTilt = 16;
  cough.nearLeg = {16, 30, 0};
  cough.farLeg = {-6, 20, 0};
  cough.nearHand = Vector2{13, 14};
  cough.farHand = Vector2{12, 16};
  Pose cough2 = cough;
  cough2.lean = 36;
  cough2.headTilt = 22;
  Pose knees = cough;
  knees.nearLeg = {10, 100, -70};
  knees.farLeg = {2, 104, -72};
  knees.lean = 30;
  knees.nearHand = Vector2{12, 10};
  knees.farHand = Vector2{16, -12};
  Pose slump = knees;
  slump.bodyAngle = 40;
  slump.bodyPivot = {6, -14};
  slump.lean = 40;
  slump.eyesShut = true;
  Pose curled = slump;
  curled.bodyAngle = 84;
  curled.lean = 20;
  curled.nearLeg = {70, 110, 0};
  curled.farLeg = {60, 100, 0};
  curled.nearHand = Vector2{12, 14};
  curled.farHand = Vector2{10, 16};
  curled.mouthOpen = false;
  const Vector2 mouth{8, 50};
  const int a = art.AddSoldier(look, parts, choke), b = art.AddSoldier(look, parts, cough);
  const int c = art.AddSoldier(look, parts, cough2), d = art.AddSoldier(look, parts, knees);
  const int e = art.AddSoldier(look, parts, slump), g = art.AddSoldier(look, parts, curled);
  const int ga = art.AddFrame(WithGas(art.frames[static_cast<size_t>(a)], mouth, 1));
  const int gb = art.AddFrame(WithGas(art.frames[static_cast<size_t>(b)], mouth + Vector2{8, -6}, 0.8f));
  const int gc = art.AddFrame(WithGas(art.frames[static_cast<size_t>(c)], mouth + Vector2{10, -8}, 0.6f));
  ClipBuilder(art, "DeathGas", 8, false)
      .Show(ga, 2)
      .Show(gb)
      .Show(gc)
      .Show(gb)
      .Show(gc)
      .Show(d, 2)
      .Show(e)
      .Show(g, 2)
      .Done();
}

void FireDeath(KindArt& art, const Look& look, const SoldierParts& parts, const Pose& stand) {
  // Arms flailing over the head, a few blind steps, down on the knees and forward.
  Pose flail = From(stand);
  flail.weaponAt = {4, 1.5f};
  flail.weaponAngle = 180;
  flail.lean = -8;
  flail.headTilt = -16;
  flail.mouthOpen = true;
  flail.eyesShut = true;
  flail.nearHand = Vector2{6, 40};
  flail.farHand = Vector2{-15, 24};
  flail.nearElbowUp = flail.farElbowUp = true;
  WalkLegs(flail, 0.1f, 0.8f);
  Pose flail2 = flail;
  flail2.nearHand = Vector2{17, 26};
  flail2.farHand = Vector2{-4, 40};
  flail2.lean = 6;
  WalkLegs(flail2, 0.35f, 0.8f);
  Pose flail3 = flail;
  flail3.nearHand = Vector2{7, 31};
  flail3.farHand = Vector2{13, 37};
  flail3.lean = -4;
  WalkLegs(flail3, 0.6f, 0.8f);
  Pose kneel = flail;
  kneel.nearLeg = {10, 100, -70};
  kneel.farLeg = {2, 104, -72};
  kneel.lean = 26;
  kneel.headTilt = 10;
  kneel.nearHand = Vector2{8, 26};
  kneel.farHand = Vector2{4, 28};
  Pose fall = kneel;
  fall.bodyAngle = 48;
  fall.bodyPivot = {6, -14};
  Pose down = fall;
  down.bodyAngle = 86;
  down.lean = 10;
  down.nearLeg = {40, 80, 0};
  down.farLeg = {30, 70, 0};
  down.nearHand = Vector2{12, 26};
  down.farHand = Vector2{4, 30};
  down.mouthOpen = false;
  const int a = art.AddSoldier(look, parts, flail), b = art.AddSoldier(look, parts, flail2);
  const int c = art.AddSoldier(look, parts, flail3), d = art.AddSoldier(look, parts, kneel);
  const int e = art.AddSoldier(look, parts, fall), g = art.AddSoldier(look, parts, down);
  ClipBuilder(art, "DeathFire", 10, false)
      .Show(a)
      .Show(b)
      .Show(c)
      .Show(a)
      .Show(b)
      .Show(c)
      .Show(d, 2)
      .Show(e)
      .Show(g, 3)
      .Done();
}

}  // namespace

void AddDeathClips(KindArt& art, const Look& look, const SoldierParts& parts, const Pose& stand) {
  ShotDeath(art, look, parts, stand);
  RetreatDeath(art, look, parts, stand);
  GasDeath(art, look, parts, stand);
  FireDeath(art, look, parts, stand);
}

}  // namespace kw::art

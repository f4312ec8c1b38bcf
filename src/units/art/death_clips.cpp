// The four deaths, shared by every kind: each starts from the kind's ordinary pose and differs in
// its key pose, so shot, gas and fire read apart at a glance.
#include <utility>

#include "units/art/kind_art.h"

namespace kw::art {

namespace {

struct DeathFrame {
  Pose pose;
  float gas = 0;  // the remains of a gas cloud around the head, 0..1
};

// Frames of one death and how long each is held.
struct DeathClip {
  std::string name;
  float frameRate;
  std::vector<DeathFrame> frames;
  std::vector<std::pair<int, int>> sequence;  // frame index, count
};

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

DeathClip ShotDeath(const Pose& stand) {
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
  return {"Death", 12, {{hit}, {stagger}, {fall1}, {fall2}, {down}, {settled}},
          {{0, 2}, {1, 2}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}};
}

DeathClip RetreatDeath(const Pose& stand) {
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
  return {"DeathRetreat", 12, {{hit}, {stumble}, {fall1}, {fall2}, {down}, {settled}},
          {{0, 2}, {1, 2}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}};
}

DeathClip GasDeath(const Pose& stand) {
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
  return {"DeathGas",
          8,
          {{choke, 1}, {cough, 0.8f}, {cough2, 0.6f}, {knees}, {slump}, {curled}},
          {{0, 2}, {1, 1}, {2, 1}, {1, 1}, {2, 1}, {3, 2}, {4, 1}, {5, 2}}};
}

DeathClip FireDeath(const Pose& stand) {
  // Arms flailing, a few blind steps, down on the knees and forward.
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
  return {"DeathFire", 10, {{flail}, {flail2}, {flail3}, {kneel}, {fall}, {down}},
          {{0, 1}, {1, 1}, {2, 1}, {0, 1}, {1, 1}, {2, 1}, {3, 2}, {4, 1}, {5, 3}}};
}

// A gas cloud's remains around a head: translucent yellow-green puffs.
void Gas(Figure& f, Vector2 head, float amount) {
  const Color gas = Color::Hex(0xC2CC6E, 0.32f * amount);
  f.Circle(head + Vector2{5, -1}, 6.5f, gas, Edge::None);
  f.Circle(head + Vector2{-2, 3}, 5.0f, gas, Edge::None);
  f.Circle(head + Vector2{9, 4}, 4.0f, gas.WithAlpha(gas.a * 0.8f), Edge::None);
}

using DeathOf = DeathClip (*)(const Pose& stand);

void AddClip(KindArt& art, const Look& look, const std::vector<CrewMember>& crew, const FrameBuild& prop,
             DeathOf deathOf) {
  // Each man dies the same way from his own stand; a weapon he held falls where he stood. The
  // first man's clip gives the name, the timing and the gas.
  std::vector<DeathClip> own;
  for (const CrewMember& m : crew) own.push_back(deathOf(m.stand));
  const DeathClip& death = own.front();
  std::vector<int> frames;
  for (size_t k = 0; k < death.frames.size(); ++k) {
    std::vector<std::pair<Vector2, Pose>> men;
    std::vector<SoldierParts> parts;
    for (size_t i = 0; i < crew.size(); ++i) {
      men.push_back({crew[i].offset, own[i].frames[k].pose});
      parts.push_back(crew[i].parts);
    }
    const float gas = death.frames[k].gas;
    frames.push_back(art.AddFrame([look, men, parts, prop, gas](Figure& f) {
      if (prop) prop(f);
      for (size_t i = 0; i < men.size(); ++i) {
        Figure body;
        BuildSoldier(body, look, parts[i], men[i].second, men[i].first);
        AddShadow(f, body);
        f.Append(body);
        if (gas > 0) Gas(f, body.MarkAt("head"), gas);
      }
    }));
  }
  ClipBuilder clip(art, death.name, death.frameRate, false);
  for (auto [index, count] : death.sequence) clip.Show(frames[static_cast<size_t>(index)], count);
  clip.Done();
}

}  // namespace

void AddDeathClips(KindArt& art, const Look& look, const std::vector<CrewMember>& crew, const FrameBuild& prop) {
  if (crew.empty()) return;
  for (DeathOf deathOf : {&ShotDeath, &RetreatDeath, &GasDeath, &FireDeath}) AddClip(art, look, crew, prop, deathOf);
}

void AddDeathClips(KindArt& art, const Look& look, const SoldierParts& parts, const Pose& stand) {
  AddDeathClips(art, look, std::vector<CrewMember>{{Vector2{}, stand, parts}}, {});
}

}  // namespace kw::art

/*
 * Builds a posed soldier out of simple shapes, facing +x with the hip at the origin. BuildSoldier
 * works out the joints first: legs from their angles, hands from the pose or the weapon's grips,
 * then elbows from shoulders and hands. It then draws from the far side to the near one, since
 * later shapes cover earlier ones, and leaves marks that shadows, props and muzzle points are read
 * from. The man is assembled in a figure of his own, grounded there, and appended to the output at
 * his offset.
 */
#include "units/art/soldier_body.h"

#include <algorithm>
#include <cmath>

#include "units/art/headgear.h"

namespace kw::art {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kFar = 0.78f;  // the far side's limbs are darker
// Set around both DrawLeg calls so that Ground can tell the legs from the rest of the body.
constexpr int kLegTag = 1;

struct Leg {
  Vector2 hip, knee, ankle;
};

Leg LegJoints(Vector2 hip, const LegPose& p) {
  Leg l;
  l.hip = hip;
  l.knee = hip + FromDown(p.thigh) * kThigh;
  // The shin's angle is the thigh's less the knee's, so a larger knee value folds the shin further
  // back.
  l.ankle = l.knee + FromDown(p.thigh - p.knee) * kShin;
  return l;
}

// The elbow of an arm from shoulder s reaching for hand h; the hand is pulled in when out of reach.
Vector2 Elbow(Vector2 s, Vector2& h, bool up) {
  const float a = kUpperArm, b = kForearm;
  Vector2 d = h - s;
  float len = d.Magnitude();
  // A hand right on the shoulder gives no direction to divide by, so the arm is taken to point
  // straight down.
  if (len < 1e-3f) {
    d = {0, -1};
    len = 1e-3f;
  }
  const Vector2 dir = d / len;
  // Keeps shoulder, elbow and hand a real triangle: never quite straight, never folded flat.
  const float reach = std::clamp(len, std::fabs(a - b) + 0.5f, a + b - 0.05f);
  // Written back through the reference, so the caller draws and marks the hand where the arm
  // really ends. A hand too close to the shoulder is pushed out in the same way.
  h = s + dir * reach;
  // The law of cosines gives the angle at the shoulder. Were both bones as long as the reach, the
  // cosine would be 0.5 and the angle 60 degrees.
  const float cosA = std::clamp((a * a + reach * reach - b * b) / (2 * a * reach), -1.0f, 1.0f);
  const float angle = std::acos(cosA) * 180 / kPi;
  // The elbow can lie on either side of the line from shoulder to hand; the lower candidate is
  // taken unless up asks for the higher.
  const Vector2 e1 = s + Rotated(dir, angle) * a, e2 = s + Rotated(dir, -angle) * a;
  const bool firstLower = e1.y < e2.y;
  return (firstLower != up) ? e1 : e2;
}

void DrawLeg(Figure& f, const Look& look, const Leg& l, const LegPose& p, float shade, Edge edge) {
  const Color trousers = Shade(look.trousers, shade);
  const Color shin = Shade(look.tallBoots ? look.boots : look.legs, shade);
  f.Limb({l.hip, l.knee}, 7.2f, trousers, edge);
  const Vector2 below = Vector2::Lerp(l.knee, l.ankle, 0.12f);
  f.Limb({below, l.ankle}, look.tallBoots ? 6.2f : 5.8f, shin, edge);
  if (!look.tallBoots) {
    // Puttee wraps.
    for (float t : {0.35f, 0.6f, 0.85f}) {
      const Vector2 c = Vector2::Lerp(l.knee, l.ankle, t);
      f.Line(c + Vector2{-2.4f, 0.9f}, c + Vector2{2.4f, -0.5f}, 0.5f, Shade(shin, 0.8f));
    }
  }
  // The foot turns about the ankle by its own angle, without adding the shin's, so a foot of 0
  // stays level however the leg is bent.
  f.Push(Xf::Translate(l.ankle) * Xf::Rotate(p.foot));
  f.Polygon({{-2.6f, 1.2f}, {2.0f, 1.2f}, {3.4f, -0.6f}, {6.4f, -1.2f}, {6.9f, -3.3f}, {-2.9f, -3.3f}},
            Shade(look.boots, shade), edge);
  f.Pop();
}

void DrawArm(Figure& f, const Look& look, Vector2 shoulder, Vector2 elbow, Vector2 hand, float shade, Edge edge) {
  const Color sleeve = Shade(look.tunic, shade * 0.96f);
  f.Limb({shoulder, elbow}, 5.4f, sleeve, edge);
  // The sleeve stops at 86% of the forearm, leaving room for the hand.
  f.Limb({elbow, Vector2::Lerp(elbow, hand, 0.86f)}, 4.8f, sleeve, edge);
  f.Circle(hand, 2.2f, Shade(look.skin, shade), edge);
}

// Coordinates are in torso space, where negative x is behind his back; the caller pushes that
// transform.
void DrawBackItem(Figure& f, const Look& look, BackItem back) {
  switch (back) {
    case BackItem::None: break;
    case BackItem::Pack:
      f.Polygon({{-4.6f, 5.5f}, {-10.0f, 6.2f}, {-10.4f, 14.5f}, {-4.6f, 15.6f}}, look.pack);
      f.Limb({{-9.8f, 16.2f}, {-4.8f, 16.8f}}, 3.8f, Shade(look.pack, 0.82f));
      f.Line({-10.0f, 10.5f}, {-4.8f, 10.8f}, 0.7f, Shade(look.pack, 0.7f));
      break;
    case BackItem::FlameTanks: {
      const Color steel = Color::Hex(0x6B6353);
      f.Limb({{-10.6f, 3.0f}, {-10.6f, 16.0f}}, 6.8f, Shade(steel, 0.75f));
      f.Limb({{-8.6f, 2.0f}, {-8.6f, 15.2f}}, 6.6f, steel, Edge::Own);
      f.Line({-10.8f, 14.6f}, {-10.8f, 3.6f}, 1.0f, Shade(steel, 1.15f));
      f.Limb({{-9.2f, 18.4f}, {-9.2f, 20.6f}}, 1.6f, Color::Hex(0x3A3630));
      f.Circle({-9.2f, 21.0f}, 1.3f, Color::Hex(0x8E2A1E));
      f.Line({-12.0f, 9.0f}, {-5.2f, 9.0f}, 1.2f, look.leather);
      break;
    }
  }
}

void DrawTorso(Figure& f, const Look& look, const SoldierParts& parts, const Leg& nearLeg, const Leg& farLeg,
               const Xf& torso, bool hasHeldWeapon) {
  const Color tunic = look.tunic;
  if (look.longCoat) {
    // The skirt of the coat follows the thighs down to the knees.
    const Leg& front = nearLeg.knee.x >= farLeg.knee.x ? nearLeg : farLeg;
    // front is a reference to one of the two legs, so comparing addresses tells which one is left.
    const Leg& back = &front == &nearLeg ? farLeg : nearLeg;
    // The skirt joins the waist to the knees, which live in different spaces. It is therefore
    // drawn before the torso transform is pushed, with the waist points converted by hand.
    const Vector2 wb = torso({-5.6f, 3}), wf = torso({5.6f, 3});
    f.Polygon({wb, wf, front.knee + Vector2{3.2f, 2.0f}, front.knee + Vector2{0.5f, 0.6f}, back.knee + Vector2{-1, 0.4f},
               back.knee + Vector2{-3.8f, 2.4f}},
              Shade(tunic, 0.97f), Edge::Own);
    f.Line(Vector2::Lerp(wf, wb, 0.45f), Vector2::Lerp(front.knee, back.knee, 0.45f) + Vector2{0, 1.5f}, 0.7f,
           Shade(tunic, 0.72f));
  }
  f.Push(torso);
  f.Polygon({{-5.6f, -5.5f}, {-5.3f, 2}, {-5.7f, 10}, {-5.0f, 16}, {-2.2f, 19}, {2.8f, 19}, {5.8f, 15.5f},
             {6.3f, 9}, {5.3f, 3}, {5.8f, -5.5f}},
            {0, 18}, Shade(tunic, 1.06f), {0, -5}, Shade(tunic, 0.86f));
  f.Polygon({{-2.6f, 18.9f}, {3.0f, 18.9f}, {3.7f, 16.8f}, {-3.0f, 16.8f}}, Shade(tunic, 0.82f), Edge::None);
  // Belt, straps, pouches.
  f.Polygon({{-5.2f, 1.0f}, {5.2f, 1.0f}, {5.3f, 3.6f}, {-5.3f, 3.6f}}, look.leather, Edge::None);
  f.Line({3.2f, 3.4f}, {1.6f, 17.2f}, 1.3f, look.webbing);
  if (look.bandolier) {
    f.Line({-4.6f, 3.5f}, {3.4f, 17.6f}, 2.2f, Shade(look.leather, 1.1f));
    // Five rounds, at t = 0.15, 0.33, 0.51, 0.69 and 0.87.
    for (float t = 0.15f; t < 0.9f; t += 0.18f)
      f.Dot(Vector2::Lerp({-4.6f, 3.5f}, {3.4f, 17.6f}, t), 0.6f, Shade(look.leather, 0.7f));
  }
  if (parts.gear.pouches) f.Polygon({{2.2f, 3.8f}, {5.4f, 3.8f}, {5.4f, 7.2f}, {2.2f, 7.2f}}, look.webbing, Edge::None);
  if (parts.gear.grenades) {
    // A bag of grenades at the hip on a strap, two more in the belt.
    f.Line({-4.2f, 0}, {3.6f, 16.8f}, 1.2f, look.webbing);
    f.Polygon({{-5.8f, -0.5f}, {-0.5f, -0.5f}, {-0.2f, -6.5f}, {-6.2f, -6.5f}}, Shade(look.webbing, 0.9f), Edge::Own);
    DrawStickGrenade(f, Xf::Translate({3.6f, 2.2f}) * Xf::Rotate(-96));
    DrawStickGrenade(f, Xf::Translate({0.8f, 2.2f}) * Xf::Rotate(-84));
  }
  // Buttons and pocket flap are for the larger picture, where the kinds set scaleDetail to 2.
  if (parts.scaleDetail > 1) {
    for (float y : {7.0f, 11.0f, 15.0f}) f.Dot({5.3f, y}, 0.45f, Color::Hex(0xB89A4A));
    f.Line({1.5f, 14.8f}, {4.8f, 14.6f}, 0.5f, Shade(tunic, 0.75f));  // pocket flap
  }
  (void)hasHeldWeapon;
  f.Pop();
}

// Drawn around the head's centre, with the head transform already pushed. The order matters: skin,
// then the brow's shadow, then the eye over it.
void DrawFace(Figure& f, const Look& look, const Pose& pose, float detail) {
  const Color skin = look.skin;
  f.Circle({0, 0}, kHeadRadius, skin);
  f.Polygon({{5.5f, 1.6f}, {7.3f, -0.6f}, {5.7f, -1.2f}}, skin);  // nose
  f.Ellipse({-0.9f, 0.1f}, {1.3f, 1.8f}, 0, Shade(skin, 0.82f), Edge::None);
  // The shadow of the headgear over the brow, the eye and the brow line.
  f.Ellipse({1.2f, 3.0f}, {5.4f, 1.7f}, 0, Shade(skin, 0.78f), Edge::None);
  const Color ink = Color::Hex(0x1E1814);
  if (pose.eyesShut) {
    f.Line({2.4f, 0.6f}, {4.2f, 0.4f}, 0.8f, ink);
  } else {
    f.Dot({3.3f, 0.7f}, 0.95f, ink);
  }
  f.Line({2.1f, 2.1f}, {4.6f, 1.9f}, 0.8f, Shade(skin, 0.55f));
  // An open mouth shows at any detail, a closed one just in the larger picture.
  if (pose.mouthOpen) {
    f.Ellipse({4.8f, -3.0f}, {0.9f, 0.8f}, 0, Color::Hex(0x3A1E18), Edge::None);
  } else if (detail > 1) {
    f.Line({4.2f, -3.2f}, {5.8f, -3.0f}, 0.55f, Shade(skin, 0.5f));
  }
  if (detail > 1) f.Line({0.0f, -0.6f}, {1.6f, -2.4f}, 0.35f, Shade(skin, 0.7f));  // cheek
}

}  // namespace

LegPose Stand(float thigh) { return {thigh, 4, 0}; }

// Sets the two legs and nothing else, so it can be laid over a finished pose. A phase from 0 to 1
// is one full cycle of two steps, with the far leg half a cycle behind.
void WalkLegs(Pose& pose, float phase, float stride, float bend) {
  auto leg = [&](float p) {
    const float w = 2 * kPi * p;
    // Above zero roughly while the thigh swings forward, so that the knee lifts the foot then and
    // stays nearly straight while the leg carries him.
    const float swing = std::max(0.0f, std::cos(w + 0.35f));
    LegPose l;
    l.thigh = 24 * stride * std::sin(w);
    // At phase 0 with stride and bend 1, swing is about 0.94 and the knee about 34 degrees; the
    // other leg, at phase 0.5, has swing 0 and a knee of 4.
    l.knee = bend * (4 + 34 * swing * swing * stride);
    l.foot = 12 * std::sin(w + 0.9f) * stride;
    return l;
  };
  pose.nearLeg = leg(phase);
  pose.farLeg = leg(phase + 0.5f);
}

void KneelLegs(Pose& pose) {
  // The near thigh is almost level and its shin at 80 - 82 = -2, nearly upright. The far thigh
  // hangs down with its shin at 6 - 98 = -92, flat behind him, and the foot is tipped to suit.
  pose.nearLeg = {80, 82, 0};
  pose.farLeg = {6, 98, -68};
}

void BuildSoldier(Figure& out, const Look& look, const SoldierParts& parts, const Pose& pose, Vector2 offset) {
  const Gear& gear = parts.gear;
  const WeaponGeometry& geom = Geometry(gear.weapon);
  Figure f;
  // Turns the whole man about bodyPivot until the matching Pop near the end, as when he falls.
  f.Push(Xf::Rotate(-pose.bodyAngle, pose.bodyPivot));

  // Lean tips the upper body forward, hence the minus sign. The legs don't go through this
  // transform, so leaning leaves them in place.
  const Xf torso = Xf::Rotate(-pose.lean);
  const Leg nearLeg = LegJoints({0.6f, 0}, pose.nearLeg), farLeg = LegJoints({-0.6f, 0}, pose.farLeg);
  const Vector2 nearShoulder = torso({0.6f, 16.0f}), farShoulder = torso({-0.6f + pose.farShoulder, 16.4f});
  const Vector2 headCenter = torso({1.4f, 23.8f});
  // The tilt adds to the lean: a lean of 10 with a tilt of -4 leaves the head 6 degrees forward.
  const Xf head = Xf::Translate(headCenter) * Xf::Rotate(-(pose.lean + pose.headTilt));
  // A hidden weapon isn't drawn at all; a dropped one is drawn separately at the end.
  const bool held = gear.weapon != WeaponKind::None && !pose.weaponDropped && !pose.weaponHidden;
  // Placed from the hip and not from the torso, so a pose that changes its lean has to move
  // weaponAt itself if the gun should follow.
  const Xf weapon = Xf::Translate(pose.weaponAt) * Xf::Rotate(pose.weaponAngle);

  // Hands hold the weapon unless told otherwise; empty hands hang.
  Vector2 nearHand = pose.nearHand ? *pose.nearHand : held ? weapon(geom.rearGrip) : nearShoulder + Vector2{1.5f, -17};
  Vector2 farHand = pose.farHand ? *pose.farHand : held ? weapon(geom.foreGrip) : farShoulder + Vector2{-1.0f, -17};
  // Both calls may move the hand, so they come before anything is drawn or marked at it.
  const Vector2 farElbow = Elbow(farShoulder, farHand, pose.farElbowUp);
  const Vector2 nearElbow = Elbow(nearShoulder, nearHand, pose.nearElbowUp);

  DrawArm(f, look, farShoulder, farElbow, farHand, kFar, Edge::Silhouette);
  f.SetTag(kLegTag);
  DrawLeg(f, look, farLeg, pose.farLeg, kFar, Edge::Silhouette);
  f.SetTag(0);
  // The pack goes between the far leg and the near one, and the torso then covers its front edge.
  f.Push(torso);
  DrawBackItem(f, look, gear.back);
  f.Pop();
  f.SetTag(kLegTag);
  DrawLeg(f, look, nearLeg, pose.nearLeg, 1, Edge::Own);
  f.SetTag(0);
  DrawTorso(f, look, parts, nearLeg, farLeg, torso, held);

  f.Limb({torso({1.2f, 18}), torso({1.6f, 21})}, 4.6f, look.skin);  // neck
  f.Push(head);
  DrawFace(f, look, pose, parts.scaleDetail);
  DrawHeadgear(f, look);
  f.Pop();
  f.Mark("head", headCenter);

  if (gear.back == BackItem::FlameTanks && gear.weapon == WeaponKind::FlameLance) {
    // The hose from the bottom of the tanks to the back of the lance, sagging between.
    const Vector2 from = torso({-8.0f, 1.5f});
    // Without the lance in hand the hose ends at a fixed point on the torso.
    const Vector2 to = held ? weapon({-2.5f, -0.3f}) : torso({2, -4});
    const Vector2 mid = Vector2::Lerp(from, to, 0.5f) + Vector2{0, -5};
    f.Limb({from, Vector2::Lerp(from, mid, 0.6f), mid, Vector2::Lerp(mid, to, 0.5f), to}, 1.9f,
           Color::Hex(0x2A2622));
  }
  // Over the torso and head but under the near arm, whose hand then closes over the grip.
  if (held) DrawWeapon(f, gear.weapon, look, weapon, pose.weaponState);

  // Held things hang from the corrected near hand and are drawn before the arm, so the hand covers
  // their end.
  switch (pose.held) {
    case Pose::Held::None: break;
    case Pose::Held::StickGrenade: DrawStickGrenade(f, Xf::Translate(nearHand) * Xf::Rotate(pose.heldAngle)); break;
    case Pose::Held::Magazine: DrawMagazine(f, Xf::Translate(nearHand) * Xf::Rotate(pose.heldAngle), false); break;
    case Pose::Held::Drum: DrawMagazine(f, Xf::Translate(nearHand) * Xf::Rotate(pose.heldAngle), true); break;
    case Pose::Held::Shell: DrawShell(f, Xf::Translate(nearHand) * Xf::Rotate(pose.heldAngle)); break;
    case Pose::Held::Belt:
      f.Limb({nearHand, nearHand + Rotated({0, -7}, pose.heldAngle)}, 2.2f, Color::Hex(0x7A6A48));
      break;
  }
  DrawArm(f, look, nearShoulder, nearElbow, nearHand, 1, Edge::Own);
  f.Mark("nearHand", nearHand);
  // The hip is the origin here; grounding and offset come later, which is why the machine-gunner
  // reads this mark back to place his tripod.
  f.Mark("hip", {0, 0});
  f.Mark("nearFoot", nearLeg.ankle);
  f.Mark("farFoot", farLeg.ankle);
  f.Mark("farHand", farHand);
  f.Pop();

  // Done before the offset is applied, so a man placed higher or lower by his offset keeps that
  // height.
  if (pose.ground) f.Ground(pose.groundLegs ? -0.5f : 0, pose.groundLegs ? kLegTag : -1);
  // A dropped weapon goes straight into out, ahead of the body and so beneath it. It skips the
  // body's turn and grounding, so weaponAt is measured from the man's offset here and not from his
  // hip.
  if (gear.weapon != WeaponKind::None && pose.weaponDropped)
    DrawWeapon(out, gear.weapon, look, Xf::Translate(offset + pose.weaponAt) * Xf::Rotate(pose.weaponAngle),
               WeaponState{0, 0, 0, 0, false, false});
  out.Append(f, Xf::Translate(offset));
}

}  // namespace kw::art

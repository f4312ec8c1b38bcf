#include "units/art/emplacement_art.h"

#include <cmath>
#include <string>
#include <vector>

#include "combat/art/paint_helpers.h"
#include "platform/render/painter.h"
#include "platform/sprite/sprite_atlas.h"
#include "util/art_random.h"

namespace kw {

namespace {

using art::Puff;

constexpr float kPpu = 64;
constexpr float kPi = 3.14159265f;

const Color kInk = Color::Hex(0x16140F);
const Color kSteelDark = Color::Hex(0x363C33);
const Color kSteel = Color::Hex(0x535D4B);
const Color kSteelLight = Color::Hex(0x7A856C);
const Color kGun = Color::Hex(0x3E423C);
const Color kWheel = Color::Hex(0x5A4630);
const Color kBag = Color::Hex(0xA8946E);
const Color kBagShade = Color::Hex(0x7A6848);
const Color kBagLight = Color::Hex(0xC8B48C);
const Color kTimber = Color::Hex(0x6E5030);
const Color kTimberDark = Color::Hex(0x463220);
const Color kHelmet = Color::Hex(0x4C5036);
const Color kFace = Color::Hex(0xC09070);
const Color kFlash = Color::Hex(0xFFE27A);
const Color kFlashCore = Color::Hex(0xFFFBE0);
const Color kFire = Color::Hex(0xFF9A1E);
const Color kFireRed = Color::Hex(0xD8481A);
const Color kSoot = Color::Hex(0x24211E);
const Color kSmoke = Color::Hex(0x6E6A66);

// How a picture is drawn: the gun's recoil in pixels, a flash at the muzzle, smoke drifting from
// it, and for deaths how far the wreck has gone (0 whole .. 1 wrecked) with the fire on it.
struct Pose {
  float recoil = 0;
  bool flash = false;
  float smoke = 0;
  float wreck = 0;
  float fire = 0;
  // The blow-up's fireball at the start of a death, 0 none .. 1 full.
  float blast = 0;
};

// The fireball of a blow-up: a glow from red rim to white heart, with rays.
void Fireball(Painter& p, Vector2 c, float r, float strength) {
  if (strength <= 0) return;
  const float k = r * strength;
  for (int i = 0; i < 6; ++i) {
    const float a = 2 * kPi * (i + 0.3f) / 6;
    const Vector2 d{std::cos(a), std::sin(a) * 0.7f}, side{-d.y, d.x};
    const Vector2 ray[] = {c + side * (k * 0.15f), c + d * (k * 1.25f), c - side * (k * 0.15f)};
    p.FillPolygon(ray, Color::Hex(0xFFB030, 0.85f));
  }
  p.FillEllipse(c, {k, k * 0.8f}, Color::Hex(0xD8481A, 0.9f));
  p.FillEllipse(c, {k * 0.78f, k * 0.62f}, kFire);
  p.FillEllipse(c + Vector2{-k * 0.1f, -k * 0.1f}, {k * 0.5f, k * 0.4f}, kFlash);
  p.FillCircle(c + Vector2{-k * 0.12f, -k * 0.12f}, k * 0.22f, kFlashCore);
}

// A flash at a muzzle pointing +x: a star of rays round a white core.
void MuzzleFlash(Painter& p, Vector2 at, float size) {
  const Vector2 rays[] = {at + Vector2{0, -size * 0.35f}, at + Vector2{size * 1.3f, 0}, at + Vector2{0, size * 0.35f}};
  p.FillPolygon(rays, kFire);
  const Vector2 up[] = {at, at + Vector2{size * 0.7f, -size * 0.75f}, at + Vector2{size * 0.45f, 0}};
  const Vector2 down[] = {at, at + Vector2{size * 0.7f, size * 0.75f}, at + Vector2{size * 0.45f, 0}};
  p.FillPolygon(up, kFire);
  p.FillPolygon(down, kFire);
  p.FillEllipse(at + Vector2{size * 0.35f, 0}, {size * 0.55f, size * 0.32f}, kFlash);
  p.FillCircle(at + Vector2{size * 0.2f, 0}, size * 0.2f, kFlashCore);
}

// Smoke drifting up and forward from a muzzle; t from 0 (fresh) to 1 (gone).
void MuzzleSmoke(Painter& p, Vector2 at, float size, float t) {
  if (t <= 0 || t >= 1) return;
  const float alpha = 1.0f - 0.8f * t;
  for (int i = 0; i < 4; ++i) {
    const float k = static_cast<float>(i) / 3;
    Puff(p, at + Vector2{size * (0.5f + 1.2f * t + 0.9f * k), -size * (0.2f + 0.9f * t) * (0.3f + k)},
         size * (0.55f + 0.5f * t) * (1 - 0.25f * k), Color::Lerp(Color::Hex(0xC8C2B8), kSmoke, t).WithAlpha(alpha));
  }
}

// Fire and smoke over a wreck: flames licking up from the base line, soot above.
void Burning(Painter& p, Vector2 base, float width, float strength, uint32_t seed) {
  if (strength <= 0) return;
  ArtRandom rng(seed);
  for (int i = 0; i < 5; ++i) {
    const Vector2 c = base + Vector2{rng.Range(-0.45f, 0.45f) * width, -rng.Range(0.5f, 1.2f) * width * 0.45f * strength};
    Puff(p, c, width * rng.Range(0.16f, 0.26f) * (0.6f + strength), kSoot.WithAlpha(0.8f * strength));
  }
  for (int i = 0; i < 4; ++i) {
    const float x = base.x + rng.Range(-0.35f, 0.35f) * width;
    const float h = width * rng.Range(0.18f, 0.32f) * strength;
    const Vector2 flame[] = {{x - h * 0.35f, base.y}, {x, base.y - h}, {x + h * 0.35f, base.y}};
    p.FillPolygon(flame, kFireRed);
    const Vector2 inner[] = {{x - h * 0.18f, base.y}, {x, base.y - h * 0.6f}, {x + h * 0.18f, base.y}};
    p.FillPolygon(inner, kFire);
  }
}

// One sandbag: a rounded lump with a lit top and a seam.
void Sandbag(Painter& p, Rect r) {
  p.FillRoundedRect({r.x - 1, r.y - 1, r.width + 2, r.height + 2}, r.height * 0.45f, kInk);
  p.FillRoundedRect(r, r.height * 0.45f, kBagShade);
  p.FillRoundedRect({r.x + 1, r.y + 1, r.width - 2, r.height * 0.55f}, r.height * 0.3f, kBag);
  p.Line({r.x + r.width * 0.2f, r.y + 2}, {r.x + r.width * 0.75f, r.y + 2}, kBagLight, 1.2f);
}

// A wall of sandbags, `rows` high, from x0 to x1 with its foot at y; rows shorten towards the top.
// Wrecked, the top rows are gone and the rest slump.
void SandbagWall(Painter& p, float x0, float x1, float y, int rows, float bagH, float wreck = 0) {
  const int kept = rows - static_cast<int>(std::round(wreck * (rows - 1)));
  for (int row = 0; row < kept; ++row) {
    const float inset = row * bagH * 0.5f;
    const float top = y - bagH * (row + 1) + wreck * bagH * 0.3f * row;
    const float bagW = bagH * 2.2f;
    const float offset = (row % 2) * bagW * 0.5f;
    for (float x = x0 + inset - offset; x < x1 - inset; x += bagW) {
      const float left = std::max(x, x0 + inset), right = std::min(x + bagW - 1, x1 - inset);
      if (right - left > bagH * 0.6f) Sandbag(p, {left, top, right - left, bagH});
    }
  }
}

// A head in a steel helmet seen from the side, facing +x.
void HelmetedHead(Painter& p, Vector2 c, float r) {
  p.FillCircle(c, r * 1.1f, kInk);
  p.FillCircle(c, r, kFace);
  p.FillCircle(c + Vector2{r * 0.45f, -r * 0.05f}, r * 0.14f, kInk);
  p.FillEllipse(c + Vector2{0, -r * 0.45f}, {r * 1.15f, r * 0.72f}, kInk);
  p.FillEllipse(c + Vector2{0, -r * 0.5f}, {r * 1.0f, r * 0.6f}, kHelmet);
  p.Line(c + Vector2{-r * 1.35f, -r * 0.2f}, c + Vector2{r * 1.35f, -r * 0.2f}, kInk, r * 0.3f);
}

// A spoked wheel.
void SpokedWheel(Painter& p, Vector2 c, float r, float turn) {
  p.FillCircle(c, r + 1.5f, kInk);
  p.StrokeCircle(c, r - 1.5f, kWheel, 3.2f);
  for (int i = 0; i < 6; ++i) {
    const float a = turn + kPi * i / 3;
    p.Line(c, c + Vector2{std::cos(a), std::sin(a)} * (r - 2), kWheel, 1.8f);
  }
  p.FillCircle(c, r * 0.22f, kGun);
}

// ---- field gun: 176 x 112, ground at y 106, gun centred at x 88 ----

constexpr PixelSize kCannonSize{176, 112};
constexpr float kCannonGround = 106;

void Cannon(Painter& p, const Pose& pose) {
  const float g = kCannonGround;
  const float w = pose.wreck;
  // The trail runs back to the spade on the ground.
  p.Line({78, g - 20}, {14, g - 2}, kInk, 8);
  p.Line({78, g - 20}, {15, g - 2}, kGun, 5);
  // The barrel, raised a little; recoil slides it back along itself, a wreck's droops.
  const float droop = w * 22;
  const Vector2 breech{70 - pose.recoil, g - 48};
  const Vector2 muzzle{150 - pose.recoil, g - 62 + droop};
  p.Line(breech, muzzle, kInk, 10);
  p.Line(breech, muzzle, kGun, 7);
  p.Line(breech + Vector2{0, -2}, muzzle + Vector2{0, -2}, kSteelLight.WithAlpha(0.6f), 1.5f);
  p.FillRect({muzzle.x - 4, muzzle.y - 5, 6, 10}, kInk);
  // The recuperator under the barrel and the cradle.
  p.Line(breech + Vector2{6, 7}, breech + Vector2{48, 0 + droop * 0.6f}, kSteelDark, 5);
  // The shield: a slanted plate with a lit edge; a wreck's is torn and tilted.
  const float tilt = w * 10;
  const Vector2 shield[] = {{86 + tilt, g - 76 + w * 14}, {104 + tilt, g - 72 + w * 14}, {106, g - 22}, {84, g - 24}};
  p.FillPolygon(shield, kInk);
  const Vector2 plate[] = {{88 + tilt, g - 73 + w * 14}, {102 + tilt, g - 70 + w * 14}, {104, g - 25}, {86.5f, g - 26}};
  p.FillPolygon(plate, kSteel);
  p.Line({89 + tilt, g - 72 + w * 14}, {87.5f, g - 27}, kSteelLight, 2);
  p.Line({90, g - 48}, {103, g - 47}, kSteelDark, 1.5f);
  // The wheel, broken on a wreck.
  if (w < 0.5f) {
    SpokedWheel(p, {78, g - 20}, 20, 0.3f);
  } else {
    p.FillEllipse({80, g - 8}, {20, 7}, kInk);
    p.FillEllipse({80, g - 9}, {18, 5}, kWheel);
  }
  // The sandbag wall in front of the gun.
  SandbagWall(p, 108, 170, g, 3, 10, w);
  // A crew man kneeling behind the shield, until the gun goes.
  if (w <= 0) {
    p.FillRoundedRect({60, g - 42, 14, 22}, 5, kInk);
    p.FillRoundedRect({61, g - 41, 12, 20}, 4, kHelmet);
    HelmetedHead(p, {68, g - 48}, 6);
  }
  if (pose.flash) MuzzleFlash(p, muzzle + Vector2{2, 0}, 26);
  MuzzleSmoke(p, muzzle, 12, pose.smoke);
  if (w > 0) {
    // Scorch over the wreck.
    p.SetComposite(Composite::Atop);
    p.FillRect({0, 0, 176, 112}, kSoot.WithAlpha(0.5f * w));
    p.SetComposite(Composite::Over);
  }
  Burning(p, {95, g - 10}, 90, pose.fire, 7);
  Fireball(p, {92, g - 50}, 46, pose.blast);
}

// ---- machine-gun nest: 112 x 88, ground at y 84 ----

constexpr PixelSize kNestSize{112, 88};
constexpr float kNestGround = 84;

void Nest(Painter& p, const Pose& pose) {
  const float g = kNestGround;
  const float w = pose.wreck;
  // Two posts and a roof of timber and corrugated iron over the gun; a wreck's roof has fallen.
  const float sag = w * 26;
  p.Line({18, g - 6}, {18 + w * 8, g - 62 + sag}, kInk, 7);
  p.Line({18, g - 6}, {18 + w * 8, g - 62 + sag}, kTimber, 4.5f);
  p.Line({92, g - 6}, {92 - w * 4, g - 58 + sag * 1.4f}, kInk, 7);
  p.Line({92, g - 6}, {92 - w * 4, g - 58 + sag * 1.4f}, kTimber, 4.5f);
  const Vector2 roof[] = {{6, g - 66 + sag}, {104, g - 60 + sag * 1.5f}, {104, g - 52 + sag * 1.5f}, {6, g - 58 + sag}};
  p.FillPolygon(roof, kInk);
  const Vector2 iron[] = {{8, g - 64 + sag}, {102, g - 58.5f + sag * 1.5f}, {102, g - 54 + sag * 1.5f}, {8, g - 60 + sag}};
  p.FillPolygon(iron, kSteel);
  for (int i = 0; i < 6; ++i) {
    const float x = 14 + i * 16;
    p.Line({x, g - 63.5f + sag + (x - 8) * 0.06f * (1 + w)}, {x + 6, g - 63 + sag + (x - 2) * 0.06f * (1 + w)}, kSteelLight, 1.2f);
  }
  // The gunner behind the gun, and the gun on its tripod poking over the bags.
  if (w <= 0) {
    p.FillRoundedRect({34, g - 40, 16, 20}, 5, kInk);
    p.FillRoundedRect({35, g - 39, 14, 18}, 4, kHelmet);
    HelmetedHead(p, {44, g - 44}, 6.5f);
  }
  const Vector2 gunBack{48 - pose.recoil, g - 38 + w * 20};
  const Vector2 gunEnd{106 - pose.recoil, g - 40 + w * 24};
  p.Line(gunBack, gunBack + Vector2{30, -1}, kInk, 10);
  p.Line(gunBack, gunBack + Vector2{30, -1}, kGun, 7);  // the water jacket
  p.Line(gunBack + Vector2{28, -1}, gunEnd, kInk, 4.5f);
  p.Line(gunBack + Vector2{28, -1}, gunEnd, kGun, 2.5f);
  p.FillRect({gunBack.x + 4, gunBack.y - 10, 8, 6}, kInk);  // the feed
  // The sandbag ring round the front of the nest.
  SandbagWall(p, 8, 108, g, 3, 11, w);
  if (pose.flash) MuzzleFlash(p, gunEnd + Vector2{1, 0}, 14);
  if (w > 0) {
    p.SetComposite(Composite::Atop);
    p.FillRect({0, 0, 112, 88}, kSoot.WithAlpha(0.45f * w));
    p.SetComposite(Composite::Over);
  }
  Burning(p, {56, g - 18}, 70, pose.fire, 11);
  Fireball(p, {56, g - 40}, 38, pose.blast);
}

// ---- rifleman's post: 80 x 136, ground at y 132 ----

constexpr PixelSize kPostSize{80, 136};
constexpr float kPostGround = 132;

void Post(Painter& p, const Pose& pose) {
  const float g = kPostGround;
  const float w = pose.wreck;
  // Falling, the whole post leans back over its foot; fallen, it lies as a heap of timber and bags.
  p.Save();
  p.Translate({40, g});
  p.Rotate(-w * 70);
  p.Translate({-40, -g});
  // Four legs with cross braces up to the platform.
  const float top = g - 70;
  for (float x : {12.0f, 64.0f}) {
    p.Line({x, g}, {x + (x < 40 ? 4.0f : -4.0f), top}, kInk, 7);
    p.Line({x, g}, {x + (x < 40 ? 4.0f : -4.0f), top}, kTimber, 4.5f);
  }
  p.Line({14, g - 6}, {62, top + 4}, kInk, 4.5f);
  p.Line({14, g - 6}, {62, top + 4}, kTimberDark, 2.5f);
  p.Line({62, g - 6}, {16, top + 4}, kInk, 4.5f);
  p.Line({62, g - 6}, {16, top + 4}, kTimberDark, 2.5f);
  p.FillRect({6, top - 3, 68, 8}, kInk);
  p.FillRect({7, top - 2, 66, 6}, kTimber);
  // The rifleman behind the parapet, rifle over the top; the bolt worked between shots.
  const float raise = pose.smoke > 0 ? 5 : 0;
  if (w <= 0) HelmetedHead(p, {34, top - 30}, 7);
  const Vector2 butt{26 - pose.recoil, top - 24 + raise};
  const Vector2 end{76 - pose.recoil, top - 27 - raise * 0.5f};
  p.Line(butt, end, kInk, 4.5f);
  p.Line(butt, end, kTimberDark, 2.5f);
  p.Line(butt + Vector2{22, -1}, end, kGun, 1.8f);
  // The parapet: two rows of sandbags round the platform.
  SandbagWall(p, 4, 76, top - 2, 2, 10, 0);
  if (pose.flash) MuzzleFlash(p, end + Vector2{1, 0}, 12);
  p.Restore();
  if (w > 0) {
    p.SetComposite(Composite::Atop);
    p.FillRect({0, 0, 80, 136}, kSoot.WithAlpha(0.4f * w));
    p.SetComposite(Composite::Over);
  }
  MuzzleSmoke(p, {76 - pose.recoil, top - 27}, 6, pose.smoke > 0 ? pose.smoke : 0);
  Burning(p, {40, g - 6}, 60, pose.fire, 13);
  Fireball(p, {40, g - 90}, 30, pose.blast);
}

// ---- armoured train: 416 x 160, rails at y 154 ----

constexpr PixelSize kTrainSize{416, 160};
constexpr float kTrainRail = 154;

void Bogie(Painter& p, float x, float rail) {
  for (float dx : {-13.0f, 13.0f}) {
    p.FillCircle({x + dx, rail - 10}, 11, kInk);
    p.FillCircle({x + dx, rail - 10}, 9, kSteelDark);
    p.FillCircle({x + dx, rail - 10}, 3, kSteelLight);
  }
}

// An armoured box with a lit top edge, rivets and a dark outline.
void ArmourBox(Painter& p, Rect r, float wreck) {
  p.FillRect({r.x - 2, r.y - 2, r.width + 4, r.height + 4}, kInk);
  p.FillRect(r, Color::Lerp(kSteel, kSoot, wreck * 0.6f));
  p.FillRect({r.x, r.y, r.width, 4}, Color::Lerp(kSteelLight, kSoot, wreck * 0.6f));
  p.FillRect({r.x, r.y + r.height - 6, r.width, 6}, kSteelDark);
  for (float x = r.x + 6; x < r.x + r.width - 3; x += 12) {
    p.FillCircle({x, r.y + 9}, 1.3f, kSteelDark);
    p.FillCircle({x, r.y + r.height - 10}, 1.3f, kSteelDark);
  }
}

// A turret on the wagon's roof with its gun pointing +x; a wreck's gun droops.
void Turret(Painter& p, Vector2 c, float recoil, float wreck) {
  const Vector2 gunEnd{c.x + 48 - recoil, c.y - 2 + wreck * 16};
  p.Line({c.x + 10 - recoil, c.y - 2}, gunEnd, kInk, 8);
  p.Line({c.x + 10 - recoil, c.y - 2}, gunEnd, kGun, 5);
  p.FillEllipse(c, {24, 15}, kInk);
  p.FillEllipse(c, {22, 13}, Color::Lerp(kSteel, kSoot, wreck * 0.6f));
  p.FillEllipse(c + Vector2{-3, -5}, {15, 5}, Color::Lerp(kSteelLight, kSoot, wreck * 0.6f));
  p.FillRect({c.x - 24, c.y + 2, 48, 10}, kInk);
  p.FillRect({c.x - 22, c.y + 2, 44, 8}, kSteelDark);
}

void Train(Painter& p, const Pose& pose) {
  const float rail = kTrainRail;
  const float w = pose.wreck;
  // Rails and sleepers under the whole train.
  for (float x = 4; x < 412; x += 18) p.FillRect({x, rail - 1, 10, 5}, kTimberDark);
  p.FillRect({0, rail - 3, 416, 3}, Color::Hex(0x4A4A46));
  // The locomotive (behind, at the left): armoured boiler, cab and a short funnel.
  const float tiltLoco = w * 6;
  ArmourBox(p, {14, rail - 82 + tiltLoco, 118, 58}, w);       // boiler casing
  ArmourBox(p, {130, rail - 104 + tiltLoco, 44, 80}, w);      // cab
  p.FillRect({138, rail - 96 + tiltLoco, 22, 6}, kInk);       // cab slit
  p.FillRect({30, rail - 100 + tiltLoco, 14, 20}, kInk);      // funnel
  p.FillRect({32, rail - 98 + tiltLoco, 10, 18}, kSteelDark);
  Bogie(p, 44, rail);
  Bogie(p, 112, rail);
  Bogie(p, 156, rail);
  // The coupling.
  p.Line({174, rail - 30}, {190, rail - 30}, kInk, 4);
  // The gun wagon (in front, at the right): a long armoured box with a sloped nose, two turrets
  // and the machine gun's slit in the nose.
  const float tilt = w * 8;
  ArmourBox(p, {188, rail - 92 + tilt, 200, 68}, w);
  const Vector2 nose[] = {{388, rail - 92 + tilt}, {408, rail - 70 + tilt}, {408, rail - 26}, {388, rail - 24}};
  p.FillPolygon(nose, kInk);
  const Vector2 noseIn[] = {{388, rail - 89 + tilt}, {406, rail - 69 + tilt}, {406, rail - 28}, {388, rail - 26}};
  p.FillPolygon(noseIn, Color::Lerp(kSteelDark, kSoot, w * 0.6f));
  for (float x : {220.0f, 260.0f, 300.0f, 340.0f}) p.FillRect({x, rail - 66 + tilt, 12, 5}, kInk);  // loopholes
  Bogie(p, 222, rail);
  Bogie(p, 356, rail);
  // Turrets: the rear one over the middle of the wagon, the front one near the nose.
  const float cannonRecoil = pose.recoil;
  Turret(p, {298 - 90 + 42, rail - 104 + tilt}, cannonRecoil, w);
  Turret(p, {350, rail - 104 + tilt}, cannonRecoil, w);
  // The machine gun in the nose.
  p.Line({396, rail - 54 + tilt}, {412, rail - 54 + tilt + w * 8}, kInk, 5);
  p.Line({396, rail - 54 + tilt}, {412, rail - 54 + tilt + w * 8}, kGun, 3);
  if (w > 0) {
    p.SetComposite(Composite::Atop);
    p.FillRect({0, 0, 416, 160}, kSoot.WithAlpha(0.45f * w));
    p.SetComposite(Composite::Over);
  }
  Burning(p, {120, rail - 70}, 140, pose.fire, 17);
  Burning(p, {300, rail - 80}, 150, pose.fire, 19);
  Fireball(p, {300, rail - 80}, 70, pose.blast);
  Fireball(p, {130, rail - 74}, 55, pose.blast * 0.8f);
}

// ---- clips ----

using PaintPose = void (*)(Painter&, const Pose&);

struct KindArt {
  std::shared_ptr<const AnimatorController> clips;
  Sprite idle;
};

struct EmplacementArt {
  KindArt cannon, nest, post, train;
  std::shared_ptr<const AnimatorController> trainSmoke;
};

// A death of `frames` frames at 8 a second: fire swelling and the wreck going, ending on the wreck
// with a little fire left on it.
std::vector<Pose> DeathPoses(int frames) {
  std::vector<Pose> poses;
  for (int i = 0; i < frames; ++i) {
    const float t = static_cast<float>(i) / (frames - 1);
    Pose pose;
    pose.wreck = std::min(1.0f, t * 1.6f);
    pose.fire = t < 0.5f ? 0.4f + 1.2f * t : 1.0f - 1.2f * (t - 0.5f);
    pose.blast = i == 0 ? 0.7f : i == 1 ? 1.0f : i == 2 ? 0.6f : 0;
    poses.push_back(pose);
  }
  return poses;
}

void AddPoses(AtlasBuilder& b, const std::string& base, PixelSize size, Vector2 pivot, PaintPose paint,
              const std::vector<Pose>& poses) {
  for (size_t i = 0; i < poses.size(); ++i) {
    const Pose pose = poses[i];
    b.Add(base + "/" + std::to_string(i), size, [paint, pose](Painter& p) { paint(p, pose); }, {pivot, kPpu, {}});
  }
}

std::shared_ptr<AnimationClip> Clip(const SpriteAtlas& atlas, const std::string& name, const std::string& base, int count,
                                    float rate, bool loop, std::vector<AnimationEvent> events = {}) {
  auto clip = art::ClipOf(atlas, name, art::FrameNames(base, count), rate, loop);
  clip->events = std::move(events);
  return clip;
}

const EmplacementArt& Art() {
  static const EmplacementArt art = [] {
    AtlasBuilder b;
    const Vector2 cannonPivot{0.5f, (kCannonSize.height - kCannonGround) / kCannonSize.height};
    const Vector2 nestPivot{0.5f, (kNestSize.height - kNestGround) / kNestSize.height};
    const Vector2 postPivot{0.5f, (kPostSize.height - kPostGround) / kPostSize.height};
    const Vector2 trainPivot{0.5f, (kTrainSize.height - kTrainRail) / kTrainSize.height};

    // Field gun: the lay, the shot (flash and full recoil), the barrel running out in smoke,
    // then the long lay of the crew: 32 frames at 8 a second.
    std::vector<Pose> fire(32);
    fire[1] = {7, true, 0.1f};
    fire[2] = {6, false, 0.3f};
    fire[3] = {4, false, 0.5f};
    fire[4] = {2, false, 0.7f};
    fire[5] = {0, false, 0.9f};
    AddPoses(b, "cannon/fire", kCannonSize, cannonPivot, Cannon, fire);
    AddPoses(b, "cannon/death", kCannonSize, cannonPivot, Cannon, DeathPoses(12));

    // Nest: four shots a frame apart every other frame, then a pause: 12 frames at 12 a second.
    std::vector<Pose> burst(12);
    for (int i = 0; i < 8; i += 2) burst[static_cast<size_t>(i)] = {2, true, 0};
    AddPoses(b, "nest/fire", kNestSize, nestPivot, Nest, burst);
    AddPoses(b, "nest/death", kNestSize, nestPivot, Nest, DeathPoses(8));

    // Post: the aim, the shot, the bolt worked: 20 frames at 10 a second.
    std::vector<Pose> aim(20);
    aim[10] = {4, true, 0};
    for (int i = 11; i < 17; ++i) aim[static_cast<size_t>(i)] = {i < 13 ? 2.0f : 0.0f, false, (i - 10) / 7.0f};
    AddPoses(b, "post/fire", kPostSize, postPivot, Post, aim);
    std::vector<Pose> fall = DeathPoses(8);
    AddPoses(b, "post/death", kPostSize, postPivot, Post, fall);

    AddPoses(b, "train/idle", kTrainSize, trainPivot, Train, {Pose{}});
    AddPoses(b, "train/death", kTrainSize, trainPivot, Train, DeathPoses(12));

    for (int i = 0; i < 6; ++i)
      b.Add("train/smoke/" + std::to_string(i), PixelSize{96, 72},
            [i](Painter& p) {
              if (i <= 1) MuzzleFlash(p, {2, 48}, 30 - 8 * i);
              MuzzleSmoke(p, {4, 48}, 18, 0.1f + 0.16f * i);
            },
            {{0, 24 / 72.0f}, kPpu, {}});
    b.Add("empty", PixelSize{2, 2}, [](Painter&) {}, {{0.5f, 0.5f}, kPpu, {}});
    const SpriteAtlas atlas = b.Build();

    EmplacementArt e;
    auto cannon = std::make_shared<AnimatorController>();
    cannon->AddState("Attack", Clip(atlas, "Attack", "cannon/fire", 32, 8, true, {{0.125f, "OnShoot"}}));
    cannon->AddState("Death", Clip(atlas, "Death", "cannon/death", 12, 8, false));
    e.cannon = {cannon, atlas.Get("cannon/fire/0")};

    auto nest = std::make_shared<AnimatorController>();
    nest->AddState("Shoot", Clip(atlas, "Shoot", "nest/fire", 12, 12, true,
                                 {{0, "OnShoot"}, {2 / 12.0f, "OnShoot"}, {4 / 12.0f, "OnShoot"}, {6 / 12.0f, "OnShoot"}}));
    nest->AddState("Death", Clip(atlas, "Death", "nest/death", 8, 8, false));
    e.nest = {nest, atlas.Get("nest/fire/1")};

    auto post = std::make_shared<AnimatorController>();
    post->AddState("Shoot", Clip(atlas, "Shoot", "post/fire", 20, 10, true, {{1.0f, "OnShoot"}}));
    post->AddState("Death", Clip(atlas, "Death", "post/death", 8, 8, false));
    e.post = {post, atlas.Get("post/fire/0")};

    auto train = std::make_shared<AnimatorController>();
    train->AddState("Death", Clip(atlas, "Death", "train/death", 12, 8, false));
    e.train = {train, atlas.Get("train/idle/0")};

    auto smoke = art::ClipOf(atlas, "Smoke", art::FrameNames("train/smoke", 6, true), 12, false);
    e.trainSmoke = art::SingleState(smoke);
    return e;
  }();
  return art;
}

const KindArt* Find(std::string_view kind) {
  const EmplacementArt& a = Art();
  if (kind == "artillery_cannon") return &a.cannon;
  if (kind == "machinegun_nest") return &a.nest;
  if (kind == "rifle_post") return &a.post;
  if (kind == "armoured_train") return &a.train;
  return nullptr;
}

}  // namespace

std::shared_ptr<const AnimatorController> EmplacementAnimations(std::string_view kind) {
  const KindArt* art = Find(kind);
  return art ? art->clips : nullptr;
}

Sprite EmplacementIdleSprite(std::string_view kind) {
  const KindArt* art = Find(kind);
  return art ? art->idle : Sprite{};
}

PixelSize EmplacementPictureSize(std::string_view kind) {
  if (kind == "artillery_cannon") return kCannonSize;
  if (kind == "machinegun_nest") return kNestSize;
  if (kind == "rifle_post") return kPostSize;
  if (kind == "armoured_train") return kTrainSize;
  return {};
}

void PaintEmplacementPicture(std::string_view kind, Painter& p) {
  if (kind == "artillery_cannon") Cannon(p, {});
  else if (kind == "machinegun_nest") Nest(p, {});
  else if (kind == "rifle_post") Post(p, {});
  else if (kind == "armoured_train") Train(p, {});
}

std::shared_ptr<const AnimatorController> TrainCannonSmokeAnimations() { return Art().trainSmoke; }

Vector2 EmplacementMuzzle(std::string_view kind) {
  if (kind == "artillery_cannon") return {(150 - 88) / kPpu, 62 / kPpu};
  if (kind == "machinegun_nest") return {(106 - 56) / kPpu, 40 / kPpu};
  if (kind == "rifle_post") return {(76 - 40) / kPpu, 97 / kPpu};
  if (kind == "armoured_train") return TrainMuzzles::Machinegun;
  return {};
}

}  // namespace kw

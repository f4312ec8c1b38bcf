/*
 * Paints the pictures of the support attacks in code: the target marker, the enemy warning,
 * falling shells, gas clouds and puffs, and the icons. The public functions derive a key from
 * whatever changes the picture and create a sprite only when that key is new. Their recipes
 * capture values, since painting may happen long after the call. Gas is computed point by point,
 * from random blobs to a density and from that to a colour, with fixed seeds so that a key gives
 * the same picture in every run.
 */
#include "support/art/support_attack_art.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "combat/art/paint_helpers.h"
#include "platform/render/painter.h"
#include "platform/render/value_noise.h"
#include "platform/sprite/sprite_atlas.h"
#include "support/support_attack_kinds.h"
#include "util/art_random.h"

namespace kw {

namespace {

// Pixels per world unit: an area 2.5 units wide is painted 160 pixels wide.
constexpr float kPpu = 64;
constexpr float kIconPpu = 96;  // the icon on a marker is a little over a unit across
constexpr float kPi = 3.14159265f;

const Color kInk = Color::Hex(0x1C1814);
const Color kSteel = Color::Hex(0x5C6258);
const Color kSteelLight = Color::Hex(0x8E9587);
const Color kCopper = Color::Hex(0xB2803A);
const Color kBrass = Color::Hex(0xC9A24C);
const Color kFire = Color::Hex(0xFF9A1E);
const Color kFireYellow = Color::Hex(0xFFE27A);
const Color kFireRed = Color::Hex(0xD8481A);
const Color kSmoke = Color::Hex(0xCFC9BE);

// Sprites painted so far, by key. Painting itself is lazy; this only keeps the registrations.
template <class Make>
Sprite Cached(const std::string& key, Make make) {
  // Statics of a template belong to each instantiation, and each lambda has its own type, so every
  // call site below has its own lock and map. Keys need to be distinct only within one call site.
  static std::mutex lock;
  static std::map<std::string, Sprite> made;
  // Held while make runs as well, so two threads cannot create the same sprite twice. A make must
  // not come back to its own call site, because this mutex is not recursive.
  std::lock_guard<std::mutex> guard(lock);
  auto it = made.find(key);
  if (it != made.end()) return it->second;
  return made.emplace(key, make()).first->second;
}

// Wraps a single picture in an atlas of its own; the name only has to match between Add and Get.
Sprite One(PixelSize size, PaintRecipe paint, SpriteSettings settings) {
  AtlasBuilder b;
  b.Add("art", size, std::move(paint), settings);
  return b.Build().Get("art");
}

// Only for gas variants: std::get throws if the recipe holds another kind. The reference points
// into the variant, so callers copy the look before they capture it.
const GasLook& LookOf(const SupportAttackVariant& gas) { return std::get<GasAttackRecipe>(gas.recipe).look; }

// Eases from 0 at e0 to 1 at e1, flat at both ends. The two edges must differ, as their distance
// is the divisor. For 0.3 and 0.9, x = 0.45 gives t = 0.25 and a result of about 0.16.
float Smooth(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// --- the marker ---

void ImpactArea(Painter& p, float w, float h) {
  // The widest stroke is 11 pixels, 5.5 to either side of its path, so an inset of 6 keeps it
  // inside the sprite.
  const float inset = 6;
  const Rect r{inset, inset, w - 2 * inset, h - 2 * inset};
  p.FillRoundedRect(r, 18, Color::white().WithAlpha(0.12f));
  // Corner brackets, with a dark edge so they read on pale ground and on mud alike.
  const float arm = std::min(r.width, r.height) * 0.2f;
  // Corners and directions are paired by index: each direction points from its corner into the
  // rectangle.
  const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
  const Vector2 dirs[4] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  // The whole dark pass comes first, so no dark edge falls on a white line. The bracket's edge
  // shows 2.5 pixels on each side, half of 11 - 6.
  for (int pass = 0; pass < 2; ++pass) {
    const Color c = pass == 0 ? kInk.WithAlpha(0.45f) : Color::white();
    const float width = pass == 0 ? 11.0f : 6.0f;
    for (int i = 0; i < 4; ++i) {
      const Vector2 pts[3] = {corners[i] + Vector2{0, dirs[i].y * arm}, corners[i], corners[i] + Vector2{dirs[i].x * arm, 0}};
      p.StrokePolyline(pts, c, {width, LineCap::Round, LineJoin::Round}, false);
    }
    // Dashes along the long sides between the brackets.
    for (float y = r.yMin() + arm + 16; y < r.yMax() - arm - 10; y += 28) {
      for (float x : {r.xMin(), r.xMax()})
        p.Line({x, y}, {x, y + 12}, pass == 0 ? kInk.WithAlpha(0.3f) : Color::white().WithAlpha(0.7f), width * 0.6f);
    }
    for (float x = r.xMin() + arm + 16; x < r.xMax() - arm - 10; x += 28) {
      for (float y : {r.yMin(), r.yMax()})
        p.Line({x, y}, {x + 12, y}, pass == 0 ? kInk.WithAlpha(0.3f) : Color::white().WithAlpha(0.7f), width * 0.6f);
    }
  }
  // The badge the attack's icon sits on, at the aiming point.
  const Vector2 c0 = r.center();
  // The badge has a fixed size whatever the area. The 128-pixel icon at 96 per unit covers about
  // 85 of this marker's pixels, so it fits the 100-pixel circle.
  p.FillCircle(c0, 50, kInk.WithAlpha(0.4f));
  p.StrokeCircle(c0, 50, Color::white().WithAlpha(0.85f), 4);
}

void WarningSign(Painter& p) {
  const Vector2 tri[3] = {{42, 6}, {80, 76}, {4, 76}};
  // Stroked before the fill, which hides the inner half of the line and leaves a 5-pixel border.
  p.StrokePolyline(tri, kInk, {10, LineCap::Round, LineJoin::Round}, true);
  p.FillPolygon(tri, Color::Hex(0xE8402A));
  const Vector2 inner[3] = {{42, 20}, {68, 68}, {16, 68}};
  p.StrokePolyline(inner, Color::Hex(0xFFD24A), {3, LineCap::Round, LineJoin::Round}, true);
  p.FillRoundedRect({38, 30, 8, 24}, 4, Color::Hex(0xFFF3D8));
  p.FillCircle({42, 62}, 4.5f, Color::Hex(0xFFF3D8));
}

// --- shells ---

// A shell from its base to its nose, `width` pixels across, with a driving band and a lit side.
void Shell(Painter& p, Vector2 base, Vector2 nose, float width, Color body, Color band, Color outline) {
  // Everything below is laid out along this axis and its perpendicular, so a shell can point
  // anywhere, but base and nose must be different points.
  const Vector2 axis = (nose - base).Normalized();
  const Vector2 side{-axis.y, axis.x};
  const float length = Vector2::Distance(base, nose);
  const float hw = width / 2;
  const Vector2 shoulder = base + axis * (length * 0.62f);
  std::vector<Vector2> outlinePts{base + side * hw, shoulder + side * hw};
  for (int i = 1; i <= 6; ++i) {  // the ogive
    // A quarter ellipse: the radius shrinks with the cosine while the distance grows with the
    // sine. Halfway, at i = 3, the shell is still 71% of its width; at i = 6 the radius is 0,
    // which is the nose.
    const float t = i / 6.0f;
    const float r = hw * std::cos(t * kPi / 2);
    outlinePts.push_back(shoulder + axis * (length * 0.38f * std::sin(t * kPi / 2)) + side * r);
  }
  // Back down the other flank, starting at 5 because the nose point is already in the list.
  for (int i = 5; i >= 1; --i) {
    const float t = i / 6.0f;
    const float r = hw * std::cos(t * kPi / 2);
    outlinePts.push_back(shoulder + axis * (length * 0.38f * std::sin(t * kPi / 2)) - side * r);
  }
  outlinePts.push_back(shoulder - side * hw);
  outlinePts.push_back(base - side * hw);
  p.StrokePolyline(outlinePts, outline, {std::max(2.0f, width * 0.22f), LineCap::Round, LineJoin::Round}, true);
  p.FillPolygon(outlinePts, body);
  // Lit side: a strip along one flank.
  const Vector2 lit[4] = {base + side * (hw * 0.75f), shoulder + side * (hw * 0.75f), shoulder + side * (hw * 0.2f),
                          base + side * (hw * 0.2f)};
  p.FillPolygon(lit, Color::Lerp(body, Color::white(), 0.35f));
  // The driving band near the base.
  const Vector2 b0 = base + axis * (length * 0.12f), b1 = base + axis * (length * 0.22f);
  // Half a pixel wider than the body on both sides, so the band stands out a little from the
  // flanks.
  const Vector2 bandPts[4] = {b0 + side * (hw + 0.5f), b1 + side * (hw + 0.5f), b1 - side * (hw + 0.5f), b0 - side * (hw + 0.5f)};
  p.FillPolygon(bandPts, band);
}

void IncomingShell(Painter& p, float w, float h, bool heavy) {
  const float shellLength = heavy ? 64 : 48;
  const float shellWidth = heavy ? 26 : 18;
  // The shell points down the canvas, its nose 3 pixels from the lower edge to leave room for the
  // outline.
  const Vector2 nose{w / 2, h - 3};
  const Vector2 base{w / 2, h - 3 - shellLength};
  // The trail: smoke thinning out upwards, hot at the shell.
  const float trailTop = 4;
  std::vector<GradientStop> stops{{0, kSmoke.WithAlpha(0)}, {0.5f, kSmoke.WithAlpha(0.5f)}, {1, kSmoke.WithAlpha(0.9f)}};
  // The trail widens from 0.4 of the shell's width to all of it and runs 4 pixels past the base,
  // so no gap shows between them.
  const Vector2 trail[4] = {{w / 2 - shellWidth * 0.2f, trailTop}, {w / 2 + shellWidth * 0.2f, trailTop},
                            {w / 2 + shellWidth * 0.5f, base.y + 4}, {w / 2 - shellWidth * 0.5f, base.y + 4}};
  p.FillPolygon(trail, Paint::Linear({w / 2, trailTop}, {w / 2, base.y}, stops));
  p.FillCircle({w / 2, base.y + 2}, shellWidth * 0.55f, kFire.WithAlpha(0.55f));
  p.FillCircle({w / 2, base.y + 3}, shellWidth * 0.3f, kFireYellow.WithAlpha(0.8f));
  // Painted last, over the end of the trail and the lower part of the glow.
  Shell(p, base, nose, shellWidth, heavy ? Color::Hex(0x4A4E46) : kSteel, kCopper, kInk);
}

// --- gas ---

struct Blob {
  Vector2 c;
  float r;
};

// Gas density at a point of a canvas, from overlapping soft blobs and noise; about 0..1.5.
float Density(const std::vector<Blob>& blobs, Vector2 q, uint32_t seed, float noiseCell) {
  float d = 0;
  for (const Blob& b : blobs) {
    const float dx = q.x - b.c.x, dy = q.y - b.c.y;
    const float k = (dx * dx + dy * dy) / (b.r * b.r);
    // k is the squared distance in blob radii: at the radius a blob adds about 0.2. Beyond two
    // radii it would add less than 0.002, so skipping it leaves no visible edge.
    if (k < 4) d += std::exp(-k * 1.6f);
  }
  // Taking 0.5 off the noise lets it thin the gas as well as thicken it, which breaks up the round
  // blobs.
  return d + 0.45f * (FractalNoise2D(q.x / noiseCell, q.y / noiseCell, seed, 3) - 0.5f);
}

Color GasAt(const GasLook& look, const std::vector<Blob>& blobs, Vector2 q, float height, uint32_t seed, float cell,
            float maxAlpha) {
  const float d = Density(blobs, q, seed, cell);
  // Below a density of 0.3 there is no gas at all, and the early return skips the second noise
  // lookup; from 0.9 on the cover is full.
  const float cover = Smooth(0.3f, 0.9f, d);
  if (cover <= 0) return Color::clear();
  // Lit from above: billows pale on top, a soft shade in the lower folds; never so thick that
  // the soldiers inside vanish.
  const float fold = FractalNoise2D(q.x / (cell * 1.3f), q.y / (cell * 1.3f), seed + 7, 2);
  // 1 at the top of the canvas and 0 at the given height, so q must be measured from y = 0.
  const float up = 1 - q.y / height;
  Color c = Color::Lerp(Color::Lerp(look.body, look.shade, 0.55f), look.body, Smooth(0.2f, 0.55f, fold + 0.3f * up));
  c = Color::Lerp(c, look.light, Smooth(0.55f, 0.95f, fold * 0.5f + 0.55f * up));
  const float thick = Smooth(0.9f, 1.6f, d);
  // Thin gas with full cover gets 60% of maxAlpha and reaches all of it at a density of 1.6, so
  // maxAlpha is the upper limit.
  return c.WithAlpha(maxAlpha * (0.6f + 0.4f * thick) * cover);
}

void GasCloud(Painter& p, const GasLook& look, float w, float h, uint32_t seed) {
  ArtRandom rng(seed);
  std::vector<Blob> blobs;
  const float area = w * h;
  // One blob per 3600 pixels within 10 to 40: a 256 by 128 cloud would get 9 and is raised to 10,
  // a 384 by 192 one gets 20.
  const int count = std::clamp(static_cast<int>(area / 3600), 10, 40);
  for (int i = 0; i < count; ++i) {
    const float r = rng.Range(0.16f, 0.26f) * std::min(w, h * 0.7f);
    // Centres stay away from the borders so that the cloud thins out before the canvas ends.
    // Braces evaluate from left to right, which keeps the order of the random draws fixed.
    blobs.push_back({{rng.Range(0.18f, 0.82f) * w, rng.Range(0.14f, 0.86f) * h}, r});
  }
  const float maxAlpha = 0.48f * look.density;
  p.FillField({0, 0, w, h}, [look, blobs, h, seed, maxAlpha](Vector2 q) {
    return GasAt(look, blobs, q, h, seed, 56, maxAlpha);
  });
}

void GasPuff(Painter& p, const GasLook& look, int variant) {
  // The variant number feeds both the blob seed and the noise seed, so the puffs differ in outline
  // and in texture.
  ArtRandom rng(static_cast<uint32_t>(91 + variant * 13));
  std::vector<Blob> blobs;
  for (int i = 0; i < 5; ++i) blobs.push_back({{rng.Range(34, 62), rng.Range(36, 60)}, rng.Range(16, 24)});
  const float maxAlpha = 0.5f * look.density;
  const uint32_t seed = static_cast<uint32_t>(300 + variant);
  p.FillField({0, 0, 96, 96}, [look, blobs, seed, maxAlpha](Vector2 q) {
    return GasAt(look, blobs, q, 96, seed, 30, maxAlpha);
  });
}

// --- icons ---

void Burst(Painter& p, Vector2 c, float r, Color outer, Color inner) {
  std::vector<Vector2> star;
  for (int i = 0; i < 18; ++i) {
    const float a = 2 * kPi * i / 18;
    // Even points lie on the full radius and odd ones at 0.55 of it, which makes nine spikes.
    const float k = i % 2 == 0 ? 1.0f : 0.55f;
    star.push_back(c + Vector2{std::cos(a), std::sin(a)} * r * k);
  }
  p.StrokePolyline(star, kInk.WithAlpha(0.8f), {4, LineCap::Round, LineJoin::Round}, true);
  p.FillPolygon(star, outer);
  p.FillCircle(c, r * 0.42f, inner);
}

void Splash(Painter& p, Vector2 c, float r) {
  for (int i = -3; i <= 3; ++i) {
    const float a = -kPi / 2 + i * 0.32f;
    // Seven jets fan out 0.32 radians apart around straight up. The even ones, -2, 0 and 2, are
    // full length; the test also holds for negative i.
    p.Line(c, c + Vector2{std::cos(a), std::sin(a)} * r * (i % 2 == 0 ? 1.0f : 0.7f), Color::Hex(0xDDEAF0), 7);
  }
  p.FillEllipse(c + Vector2{0, 4}, {r * 0.8f, r * 0.22f}, Color::Hex(0x5A7E96));
}

void Cylinder(Painter& p, Rect r, Color body) {
  // The outline is a larger ink shape underneath. The valve reaches 16 pixels above r, so callers
  // must leave that room.
  p.FillRoundedRect({r.x - 3, r.y - 3, r.width + 6, r.height + 6}, r.width / 2 + 3, kInk);
  p.FillRoundedRect(r, r.width / 2, body);
  p.FillRoundedRect({r.x + r.width * 0.18f, r.y + 8, r.width * 0.2f, r.height - 16}, 3,
                    Color::Lerp(body, Color::white(), 0.35f));
  p.FillRect({r.x + r.width * 0.3f, r.y - 12, r.width * 0.4f, 12}, kInk);  // the valve
  p.FillRect({r.x + r.width * 0.2f, r.y - 16, r.width * 0.6f, 6}, Color::Hex(0x8A8F86));
  p.FillRect({r.x, r.y + r.height * 0.3f, r.width, 6}, Color::Hex(0xE0C040));  // the painted band
}

void CloudBehind(Painter& p, const GasLook& look, Rect area, uint32_t seed) {
  ArtRandom rng(seed);
  std::vector<Blob> blobs;
  for (int i = 0; i < 7; ++i)
    blobs.push_back({{area.x + rng.Range(0.2f, 0.8f) * area.width, area.y + rng.Range(0.3f, 0.75f) * area.height},
                     rng.Range(0.2f, 0.3f) * area.width});
  GasLook strong = look;
  p.FillField(area, [strong, blobs, area, seed](Vector2 q) {
    Color c = GasAt(strong, blobs, q, area.yMax(), seed, 16, 1);
    // An icon needs a denser cloud than the field does: alpha is raised by 1.6 and capped, so
    // anything from 0.625 up becomes solid.
    return c.WithAlpha(std::min(1.0f, c.a * 1.6f));
  });
}

// A gas icon's cloud, behind what it shows.
void IconCloud(Painter& p, const SupportAttackVariant& gas) {
  // The seed comes from the length of the variant's name, so names of equal length share one cloud
  // shape and differ only in their look.
  CloudBehind(p, LookOf(gas), {4, 10, 120, 112}, 5 + static_cast<uint32_t>(gas.variant.size()));
}

std::string Key(Vector2 size) {
  // Sizes are rounded to hundredths of a unit, so 2.5 by 1.25 becomes 250x125. A hundredth is less
  // than a pixel at 64 per unit, so sizes that share a key look alike.
  return std::to_string(static_cast<int>(std::lround(size.x * 100))) + "x" +
         std::to_string(static_cast<int>(std::lround(size.y * 100)));
}

}  // namespace

Sprite ImpactAreaSprite(Vector2 size) {
  return Cached("area/" + Key(size), [size] {
    const float w = std::round(size.x * kPpu), h = std::round(size.y * kPpu);
    return One(PixelSize{static_cast<int>(w), static_cast<int>(h)}, [w, h](Painter& p) { ImpactArea(p, w, h); },
               {{0.5f, 0.5f}, kPpu, {}});
  });
}

Sprite EnemyWarningSprite() {
  return Cached("warning", [] { return One(PixelSize{84, 84}, WarningSign, {{0.5f, 0.5f}, kPpu, {}}); });
}

// The pivot is the middle of the lower edge, so the sprite's position is where the nose points,
// and the trail extends upwards from there.
Sprite IncomingShellSprite(bool heavy) {
  return Cached(heavy ? "shell/heavy" : "shell/light", [heavy] {
    const float w = heavy ? 44 : 34, h = heavy ? 210 : 170;
    return One(PixelSize{static_cast<int>(w), static_cast<int>(h)}, [w, h, heavy](Painter& p) { IncomingShell(p, w, h, heavy); },
               {{0.5f, 0}, kPpu, {}});
  });
}

Sprite GasCloudSprite(const SupportAttackVariant& gas, Vector2 size) {
  const std::string v(gas.variant);
  const GasLook look = LookOf(gas);
  return Cached("cloud/" + v + "/" + Key(size), [v, look, size] {
    const float w = std::round(size.x * kPpu), h = std::round(size.y * kPpu);
    const uint32_t seed = 11 + static_cast<uint32_t>(v.size()) * 7;
    return One(PixelSize{static_cast<int>(w), static_cast<int>(h)}, [look, w, h, seed](Painter& p) { GasCloud(p, look, w, h, seed); },
               {{0.5f, 0.5f}, kPpu, {}});
  });
}

Sprite GasPuffSprite(const SupportAttackVariant& gas, int i) {
  const std::string v(gas.variant);
  const GasLook look = LookOf(gas);
  // Wraps any index onto the four puffs, negative ones included: 5 gives 1 and -1 gives 3.
  const int k = ((i % 4) + 4) % 4;
  return Cached("puff/" + v + "/" + std::to_string(k), [look, k] {
    return One(PixelSize{96, 96}, [look, k](Painter& p) { GasPuff(p, look, k); }, {{0.5f, 0.5f}, kPpu, {}});
  });
}

Sprite SupportAttackIcon(std::string_view templateName) {
  const SupportAttackVariant* row = FindSupportAttackVariant(templateName);
  // An unknown name gives an empty sprite. It is not cached, so each further request warns again.
  if (!row) {
    spdlog::warn("no support attack '{}' to paint an icon of", templateName);
    return {};
  }
  // The recipe keeps the row's address and may paint later, so the rows must stay in place as long
  // as their icons are in use.
  return Cached("icon/" + std::string(row->Kind()) + "/" + std::string(row->variant), [row] {
    return One(PixelSize{128, 128}, [row](Painter& p) { row->paintIcon(p, *row); }, {{0.5f, 0.5f}, kIconPpu, {}});
  });
}

// --- the rows' icons ---

void PaintFieldBatteryIcon(Painter& p, const SupportAttackVariant&) {
  // The burst goes first so that the shell's nose lies over it.
  Burst(p, {82, 42}, 38, kFire, kFireYellow);
  Shell(p, {22, 110}, {90, 42}, 26, kSteel, kCopper, kInk);
}

void PaintQuickFireIcon(Painter& p, const SupportAttackVariant&) {
  Burst(p, {84, 42}, 36, kFire, kFireYellow);
  Shell(p, {18, 104}, {56, 40}, 16, kSteel, kCopper, kInk);
  Shell(p, {44, 116}, {84, 52}, 16, kSteel, kCopper, kInk);
  Shell(p, {74, 122}, {110, 70}, 16, kSteel, kCopper, kInk);
}

void PaintNavalIcon(Painter& p, const SupportAttackVariant&) {
  Splash(p, {78, 50}, 40);
  Shell(p, {14, 114}, {92, 36}, 26, Color::Hex(0x55606A), kBrass, kInk);
}

void PaintHeavyIcon(Painter& p, const SupportAttackVariant&) {
  Burst(p, {80, 44}, 42, kFireRed, kFire);
  Shell(p, {20, 112}, {88, 44}, 36, Color::Hex(0x45483F), Color::Hex(0xB0302A), kInk);
}

void PaintCylinderGasIcon(Painter& p, const SupportAttackVariant& gas) {
  IconCloud(p, gas);
  // The valve reaches up to y = 28, still inside the cloud that starts at 10.
  Cylinder(p, {48, 44, 32, 74}, Color::Hex(0x3E5A3A));
}

void PaintGasShellIcon(Painter& p, const SupportAttackVariant& gas) {
  IconCloud(p, gas);
  Shell(p, {34, 100}, {92, 28}, 30, Color::Hex(0x59604E), kCopper, kInk);
  p.Line({52, 78}, {66, 60}, Color::white(), 6, LineCap::Butt);  // the gas shell's white cross
}

void PaintGasShellsIcon(Painter& p, const SupportAttackVariant& gas) {
  IconCloud(p, gas);
  Shell(p, {22, 104}, {62, 36}, 22, Color::Hex(0x59604E), kCopper, kInk);
  Shell(p, {62, 110}, {104, 42}, 22, Color::Hex(0x59604E), kCopper, kInk);
  // These marks are placed by hand along the axis of each shell, so moving a shell means moving
  // its mark too.
  p.Line({36, 82}, {44, 68}, Color::Hex(0xF0D040), 5, LineCap::Butt);
  p.Line({77, 88}, {85, 74}, Color::Hex(0xF0D040), 5, LineCap::Butt);
}

}  // namespace kw

/*
 * Paints the gunfire and fire effects from vector shapes when they are first asked for, with no
 * image files. Each paint function draws one frame by its index, AddFrames registers a run of such
 * frames with an atlas builder, and Shots and Fire build one atlas each and wrap the frames in
 * single-state animation controllers. The public functions at the end hand out members of those
 * two cached sets. Random shapes come from fixed seeds, so the art is repeatable. In painter
 * coordinates y grows downward, while sprite pivots count from the bottom.
 */
#include "combat/art/effects_art.h"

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

const Color kFlashCore = Color::Hex(0xFFFBE8);
const Color kFlashYellow = Color::Hex(0xFFE27A);
const Color kFlashOrange = Color::Hex(0xFF9A1E);
const Color kFlameRed = Color::Hex(0xE0501A);
const Color kDirt = Color::Hex(0x7E6A4C);

// The streak fades in from a transparent tail at the left to a bright head at the right, so it is
// drawn for travel toward +x. The thinner, whiter core covers only the front part, from x = 24.
void Trace(Painter& p) {
  p.Line({2, 3}, {62, 3},
         Paint::Linear({0, 3}, {64, 3},
                       {{0, Color(1, 0.85f, 0.55f, 0)}, {0.6f, Color(1, 0.85f, 0.5f, 0.35f)}, {1, Color(1, 0.9f, 0.6f, 0.85f)}}),
         3.2f);
  p.Line({24, 3}, {63, 3}, Paint::Linear({24, 3}, {64, 3}, Color(1, 1, 0.9f, 0), Color(1, 1, 0.92f, 1)), 1.3f);
}

// A star-shaped flash at origin pointing +x.
void Flash(Painter& p, Vector2 o, float s, bool spiky) {
  // Painted from the outside in: soft glow, orange star, yellow centre, pale core. Each shape
  // covers the middle of the one before, so changing the order would hide the hot centre.
  Puff(p, o + Vector2{9 * s, 0}, 13 * s, kFlashOrange.WithAlpha(0.7f));
  const float side = spiky ? 10.0f : 6.0f;
  // All offsets scale with s. At s = 1 the tip reaches 28 pixels from the origin, and at 0.6 about
  // 17. Only the two side points respond to spiky, standing 10 instead of 6 pixels off the axis
  // before scaling.
  const Vector2 star[] = {o + Vector2{0, -3 * s},      o + Vector2{9 * s, -side * s}, o + Vector2{10 * s, -2.5f * s},
                          o + Vector2{28 * s, 0},      o + Vector2{10 * s, 2.5f * s}, o + Vector2{9 * s, side * s},
                          o + Vector2{0, 3 * s}};
  p.FillPolygon(star, kFlashOrange);
  const Vector2 inner[] = {o + Vector2{0, -2 * s}, o + Vector2{8 * s, -3 * s}, o + Vector2{17 * s, 0},
                           o + Vector2{8 * s, 3 * s}, o + Vector2{0, 2 * s}};
  p.FillPolygon(inner, kFlashYellow);
  p.FillEllipse(o + Vector2{4 * s, 0}, {5 * s, 2 * s}, kFlashCore);
}

void MuzzleFlash(Painter& p, int frame) {
  // The middle of the left edge of the 48 by 32 canvas, which is also the pivot in kMuzzle, so the
  // flash grows out of the point where the sprite is placed.
  const Vector2 o{0, 16};
  switch (frame) {
    case 0: Flash(p, o, 1.0f, true); break;
    case 1:
      Puff(p, o + Vector2{12, -3}, 7, Color::Hex(0xB8B2A6, 0.5f));
      Flash(p, o, 0.6f, false);
      break;
    default:
      Puff(p, o + Vector2{15, -5}, 9, Color::Hex(0xB8B2A6, 0.35f));
      Puff(p, o + Vector2{24, -8}, 6, Color::Hex(0xC8C2B6, 0.25f));
      break;
  }
}

void Ricochet(Painter& p, int frame) {
  // Must agree with the pivot in kRicochet. On the 48 by 40 canvas, 24 / 48 = 0.5 across and (40 -
  // 30) / 40 = 0.25 up from the bottom.
  const Vector2 hit{24, 30};
  // The seed leaves the frame out on purpose: each speck then draws the same angle and base
  // distance in every frame, and only t moves it. A seed that changed with the frame would make
  // the specks jump about.
  ArtRandom rng(7);
  if (frame == 0) {
    const Vector2 spark[] = {hit + Vector2{-6, -2}, hit + Vector2{-1, -1}, hit + Vector2{0, -7},
                             hit + Vector2{1, -1},  hit + Vector2{5, 0},   hit + Vector2{1, 1},
                             hit + Vector2{-1, 1}};
    p.FillPolygon(spark, kFlashYellow);
    p.FillCircle(hit, 1.6f, kFlashCore);
  }
  // Dirt thrown up and onward (toward -x), growing and thinning out frame by frame.
  const float t = static_cast<float>(frame) / 4.0f;
  // Over the five frames t runs from 0 to 1, so fade falls from 1 to 0.2 and the last frame is
  // still faintly visible.
  const float fade = 1.0f - 0.8f * t;
  const Vector2 dir{-0.55f, -0.85f};
  for (int i = 0; i < 3; ++i) {
    // The puffs spread out as they travel. The third one has a base distance of 18, so it goes
    // from 10.8 pixels in frame 0 to 28.8 in frame 4.
    const float along = (4 + 7 * i) * (0.6f + t);
    Puff(p, hit + dir * along + Vector2{2.0f * i, 0}, (4.5f + 2.5f * i) * (0.7f + t), kDirt.WithAlpha(0.95f * fade));
  }
  for (int i = 0; i < 7; ++i) {
    // With y downward, every angle in this range has a negative sine, so all specks start upward,
    // more of them leaning toward -x.
    const float a = rng.Range(-2.6f, -0.9f);
    const float d = rng.Range(6, 16) * (0.5f + 1.4f * t);
    // The last term acts as gravity: it grows with the square of t and pulls a speck down by 20
    // pixels in the final frame.
    const Vector2 speck = hit + Vector2{std::cos(a), std::sin(a)} * d + Vector2{0, 20 * t * t};
    p.FillCircle(speck, 1.4f, Color::Hex(0x4E3F2A, fade));
  }
}

void HitMark(Painter& p, int frame) {
  const Vector2 c{16, 16};
  // As in Ricochet, the seed is the same for all frames, so each drop keeps its direction while t,
  // at 0, 0.5 and 1, pushes it outward.
  ArtRandom rng(3);
  const float t = frame / 2.0f;
  const float fade = 1 - 0.7f * t;
  Puff(p, c, 5 + 4 * t, Color::Hex(0x6E1A14, 0.8f * fade));
  Puff(p, c + Vector2{-3, -2}, 3 + 3 * t, Color::Hex(0x8A7A62, 0.6f * fade));
  for (int i = 0; i < 5; ++i) {
    const float a = rng.Range(0, 6.28f);
    const Vector2 drop = c + Vector2{std::cos(a), std::sin(a)} * (4 + 8 * t) * rng.Range(0.6f, 1.0f);
    p.FillCircle(drop, 1.0f, Color::Hex(0x5A120E, fade));
  }
}

// One tongue of flame from a base line up to a tip that sways.
void Tongue(Painter& p, Vector2 base, float width, float height, float sway, Color color) {
  // The base is the bottom edge, and subtracting height moves up. The tip takes the whole sway and
  // the flanks only 0.3 and 0.4 of it, so the tongue bends while its foot stays in place.
  const Vector2 pts[] = {base + Vector2{-width / 2, 0},
                         base + Vector2{-width * 0.55f + sway * 0.3f, -height * 0.45f},
                         base + Vector2{sway, -height},
                         base + Vector2{width * 0.5f + sway * 0.4f, -height * 0.4f},
                         base + Vector2{width / 2, 0}};
  p.FillPolygon(pts, color);
}

void Burning(Painter& p, int frame) {
  // Here the seed does include the frame, so the smoke changes from one frame to the next and the
  // fire flickers.
  ArtRandom rng(11 + frame * 17);
  for (int i = 0; i < 3; ++i)
    Puff(p, {rng.Range(18, 46), rng.Range(6, 20)}, rng.Range(7, 10), Color::Hex(0x3A3430, 0.35f));
  const int tongues = 7;
  for (int layer = 0; layer < 3; ++layer) {
    const Color color = layer == 0 ? kFlameRed : layer == 1 ? kFlashOrange : kFlashYellow;
    const float scale = 1.0f - 0.3f * layer;
    // Seeded again for each layer with the same value, so the red, orange and yellow tongues share
    // positions, sway and height variation, and the smaller ones nest inside the larger. An extra
    // random call in only some layers would break that match.
    ArtRandom shape(100 + frame * 31);
    for (int i = 0; i < tongues; ++i) {
      const float x = 10 + 44.0f * i / (tongues - 1) + shape.Range(-2, 2);
      // Makes the fire tallest in the centre. Tongue 3 of 0 to 6 gets 1, and the outer ones get 1
      // - 3 / 7 = 0.57, giving heights of 52 and about 37 before the random factor. The tallest
      // possible, 52 * 1.1 = 57, still fits the 64-pixel canvas.
      const float middle = 1.0f - std::fabs(i - (tongues - 1) / 2.0f) / tongues;
      const float h = (18 + 34 * middle) * shape.Range(0.7f, 1.1f) * scale;
      Tongue(p, {x, 64}, 11 * scale, h, shape.Range(-5, 5), color);
    }
  }
}

void FlameJet(Painter& p, int frame) {
  ArtRandom rng(5 + frame * 13);
  const float length = 150;
  auto path = [&](float t) {
    // A stream that droops a little, then billows up at its end.
    const float x = t * length;
    // The max keeps the upward billow at zero until t = 0.75. There the stream has sunk to about y
    // = 35, and by t = 1 it has risen to 31.
    const float y = 32 + 6 * t * t - 14 * std::pow(std::max(0.0f, t - 0.75f) / 0.25f, 2.0f) * 0.5f;
    return Vector2{x, y};
  };
  // Smoke rolling off the far end.
  for (int i = 0; i < 4; ++i)
    Puff(p, path(0.8f + 0.06f * i) + Vector2{rng.Range(-4, 6), -8.0f - 3.5f * i}, 7 + 1.5f * i,
         Color::Hex(0x2E2A28, 0.45f));
  for (int layer = 0; layer < 3; ++layer) {
    const Color color = layer == 0 ? kFlameRed : layer == 1 ? kFlashOrange : kFlashYellow;
    const float k = 1.0f - 0.32f * layer;
    // The yellow layer stops at 70 percent of the length, leaving the far end to orange and red.
    const float reach = layer == 2 ? 0.7f : 1.0f;
    // Unlike in Burning, the layer is part of the seed, so the edges of the three colours do not
    // follow one another.
    ArtRandom jitter(40 + frame * 7 + layer);
    for (float t = 0.02f; t <= reach; t += 0.035f) {
      // Ragged toward the end, where the stream breaks up into tongues.
      const float ragged = t > 0.8f ? jitter.Range(0.55f, 1.1f) : jitter.Range(0.85f, 1.1f);
      // The stream widens along its way: before the layer and raggedness factors, the radius is
      // about 8.6 pixels at t = 0.5 and 17.5 at t = 1. Centres lie 5.25 pixels apart, so the
      // circles merge into one body as they grow.
      const float r = (2.5f + 15 * std::pow(t, 1.3f)) * k * ragged;
      p.FillCircle(path(t) + Vector2{jitter.Range(-2, 2), jitter.Range(-2, 2)}, r, color.WithAlpha(0.9f));
    }
  }
  p.FillEllipse({8, 32}, {9, 2.6f}, kFlashCore);
}

// One animation's frames: name is the prefix of the sprite names, and paint is called with each
// index from 0 to count - 1.
struct Frames {
  std::string name;
  PixelSize size;
  SpriteSettings settings;
  int count;
  void (*paint)(Painter&, int);
};

void AddFrames(AtlasBuilder& b, const Frames& f) {
  for (int i = 0; i < f.count; ++i) {
    // Copied out so that the lambda holds the function pointer itself and no reference to f.
    auto paint = f.paint;
    b.Add(f.name + "/" + std::to_string(i), f.size, [paint, i](Painter& p) { paint(p, i); }, f.settings);
  }
}

// The counts in this table are repeated in the FrameNames calls of Shots and Fire, and the paint
// functions scale their timing to them, so a change to one needs the others changed too.
const Frames kMuzzle{"muzzle", {48, 32}, {{0, 0.5f}, kPpu, {}}, 3, MuzzleFlash};
const Frames kRicochet{"ricochet", {48, 40}, {{0.5f, 0.25f}, kPpu, {}}, 5, Ricochet};
const Frames kHit{"hit", {32, 32}, {{0.5f, 0.5f}, kPpu, {}}, 3, HitMark};
const Frames kBurn{"burn", {64, 64}, {{0.5f, 0}, kPpu, {}}, 6, Burning};
const Frames kJet{"jet", {160, 64}, {{0, 0.5f}, kPpu, {}}, 4, FlameJet};

struct ShotEffects {
  Sprite trace;
  std::shared_ptr<const AnimatorController> muzzle, ricochet, hit;
};

const ShotEffects& Shots() {
  // A function-local static, so painting and packing happen once, on the first call, and later
  // calls return the same set.
  static const ShotEffects effects = [] {
    AtlasBuilder b;
    b.Add("trace", PixelSize{64, 6}, Trace, {{0, 0.5f}, kPpu, {}});
    b.Add("empty", PixelSize{2, 2}, nullptr, {{0.5f, 0.5f}, kPpu, {}});
    AddFrames(b, kMuzzle);
    AddFrames(b, kRicochet);
    AddFrames(b, kHit);
    const SpriteAtlas atlas = b.Build();
    ShotEffects e;
    e.trace = atlas.Get("trace");
    e.muzzle = art::SingleState(art::ClipOf(atlas, "Flash", art::FrameNames("muzzle", 3, true), 20, false));
    e.ricochet = art::SingleState(art::ClipOf(atlas, "Ricochet", art::FrameNames("ricochet", 5, true), 20, false));
    e.hit = art::SingleState(art::ClipOf(atlas, "Hit", art::FrameNames("hit", 3, true), 20, false));
    return e;
  }();
  return effects;
}

struct FireEffects {
  std::shared_ptr<const AnimatorController> burning, jet;
};

// Kept apart from Shots so that asking for gunfire effects does not also paint the larger fire
// frames.
const FireEffects& Fire() {
  static const FireEffects effects = [] {
    AtlasBuilder b;
    AddFrames(b, kBurn);
    AddFrames(b, kJet);
    const SpriteAtlas atlas = b.Build();
    FireEffects e;
    e.burning = art::SingleState(art::ClipOf(atlas, "Burn", art::FrameNames("burn", 6, false), 12, true));
    // This clip is named "Burn" like the one above, though its frames come from the "jet" sprites;
    // each sits in a controller of its own.
    e.jet = art::SingleState(art::ClipOf(atlas, "Burn", art::FrameNames("jet", 4, false), 15, true));
    return e;
  }();
  return effects;
}

}  // namespace

// The first call to any of these four shot functions builds the whole shot set. The controllers
// are shared, so all callers get the same const object.
Sprite BulletTraceSprite() { return Shots().trace; }
std::shared_ptr<const AnimatorController> MuzzleFlashAnimations() { return Shots().muzzle; }
std::shared_ptr<const AnimatorController> ImpactDustAnimations() { return Shots().ricochet; }
std::shared_ptr<const AnimatorController> HitMarkAnimations() { return Shots().hit; }
std::shared_ptr<const AnimatorController> BurningAnimations() { return Fire().burning; }
std::shared_ptr<const AnimatorController> FlameJetAnimations() { return Fire().jet; }

}  // namespace kw

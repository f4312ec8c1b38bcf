#include "combat/art/explosives_art.h"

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
// The atlas loops and clip lengths count from this; ten frames at 12 a second last about 0.83 s.
// The stage limits written out inside Blast (smoke from frame 2, earth up to 5, clods up to 7) do
// not scale with it and would have to be retimed by hand.
constexpr int kBlastFrames = 10;  // the last one empty
constexpr float kPi = 3.14159265f;

const Color kEarth = Color::Hex(0x5E4A32);
const Color kClod = Color::Hex(0x3E3022);
const Color kFire = Color::Hex(0xFF9A1E);
const Color kFireRed = Color::Hex(0xD8481A);
const Color kFireYellow = Color::Hex(0xFFE27A);
const Color kIron = Color::Hex(0x2E2F31);
const Color kInk = Color::Hex(0x1C1814);

// An irregular lump: a polygon around c with radii jittered by rng.
void Lump(Painter& p, Vector2 c, float r, Color color, ArtRandom& rng, int corners = 7) {
  // Takes one number from rng per corner, so changing the corner count also changes what later
  // shapes drawn from the same stream look like.
  std::vector<Vector2> pts;
  for (int i = 0; i < corners; ++i) {
    const float a = 2 * kPi * i / corners;
    const float k = rng.Range(0.65f, 1.15f);
    pts.push_back(c + Vector2{std::cos(a), std::sin(a)} * r * k);
  }
  p.FillPolygon(pts, color);
}

// A soft glow: ellipses from the rim inwards, each a little brighter, so the middle burns white.
void Glow(Painter& p, Vector2 c, Vector2 radii, Color rim, Color core, int steps = 6) {
  for (int i = 0; i < steps; ++i) {
    const float k = static_cast<float>(i) / (steps - 1);
    p.FillEllipse(c, radii * (1 - 0.8f * k), Color::Lerp(rim, core, k));
  }
}
void Glow(Painter& p, Vector2 c, float radius, Color rim, Color core, int steps = 6) {
  Glow(p, c, Vector2{radius, radius}, rim, core, steps);
}

// The ring of dust and air the blast pushes out along the ground, seen at the field's slant.
void ShockRing(Painter& p, Vector2 g, float r, float spread, float alpha) {
  const Vector2 radii{r * spread, r * spread * 0.2f};
  p.StrokeEllipse(g, radii, Color::Hex(0x8A7A62, alpha * 0.6f), r * 0.1f);
  p.StrokeEllipse(g, radii, Color::Hex(0xFFF2D0, alpha), r * 0.04f);
}

// Earth thrown up: tapering jets fanned out from the crater, clods at their tips.
void EarthJets(Painter& p, Vector2 g, float r, float length, float alpha, ArtRandom& rng) {
  for (int i = 0; i < 7; ++i) {
    const float a = kPi * (0.5f + rng.Range(-0.38f, 0.38f));
    const float len = r * length * rng.Range(0.7f, 1.15f);
    const Vector2 dir{std::cos(a), -std::sin(a)}, side{-dir.y, dir.x};
    const float w = r * rng.Range(0.07f, 0.11f);
    const Vector2 tip = g + dir * len;
    const Vector2 jet[] = {g + side * w, g + dir * (len * 0.6f) + side * (w * 0.7f), tip, g + dir * (len * 0.6f) - side * (w * 0.7f),
                           g - side * w};
    p.FillPolygon(jet, kEarth.WithAlpha(alpha));
    Lump(p, tip, w * 0.9f, kClod.WithAlpha(alpha), rng, 5);
  }
}

// One frame of a blast whose ground point is g (canvas pixels, y down) and radius r: a white
// flash, a fireball that reddens and goes out into smoke, earth thrown up and out, and a ring
// pushed along the ground. Bright against dark so that it reads as a blast when small.
void Blast(Painter& p, Vector2 g, float r, int frame, uint32_t seed) {
  if (frame >= kBlastFrames - 1) return;
  const float t = static_cast<float>(frame) / (kBlastFrames - 2);  // 0..1
  const Vector2 heart = g + Vector2{0, -r * 0.3f};
  // The ring runs out along the ground and fades.
  if (frame <= 3) ShockRing(p, g, r, 0.45f + 0.17f * frame, 1.0f - 0.22f * frame);
  // Smoke behind the fire: it gathers over the blast, rises, greys and thins.
  if (frame >= 2) {
    const float rise = r * (0.3f + 0.65f * t);
    const float size = r * (0.24f + 0.3f * t);
    const float alpha = frame <= 4 ? 0.92f : 0.92f * (1 - (t - 0.4f) / 0.7f);
    ArtRandom puffs(seed + 1);
    for (int i = 0; i < 7; ++i) {
      const Vector2 c = g + Vector2{puffs.Range(-0.42f, 0.42f) * r * (0.6f + 0.6f * t), -rise + puffs.Range(-0.25f, 0.25f) * r};
      const Color smoke = Color::Lerp(Color::Hex(0x2A2826), Color::Hex(0x6E6A66), t);
      Puff(p, c, size * puffs.Range(0.75f, 1.1f), smoke.WithAlpha(alpha));
    }
    // Dust rolling out along the ground behind the ring.
    const Color dust = Color::Hex(0x8A7A62, alpha * 0.6f);
    Puff(p, g + Vector2{-r * (0.35f + 0.35f * t), -r * 0.05f}, r * (0.14f + 0.12f * t), dust);
    Puff(p, g + Vector2{r * (0.35f + 0.35f * t), -r * 0.05f}, r * (0.14f + 0.12f * t), dust);
  }
  // Earth thrown up from the crater, then falling back.
  if (frame >= 1 && frame <= 4) {
    ArtRandom jets(seed + 2);
    EarthJets(p, g, r, 0.55f + 0.2f * std::min(frame, 3), frame <= 2 ? 1.0f : 0.75f - 0.2f * (frame - 3), jets);
  }
  // Fire: a white flash with a glow round it, then a fireball that swells, reddens, and goes
  // out as the smoke takes it.
  if (frame == 0) {
    // Flattened below, where the ground stops it.
    Glow(p, heart, Vector2{0.95f, 0.52f} * r, Color::Hex(0xFFB030, 0.35f), Color::Hex(0xFFF6C8, 0.9f));
    p.FillCircle(heart, r * 0.36f, Color::Hex(0xFFFDF2));
    for (int i = 0; i < 8; ++i) {
      const float a = 2 * kPi * (i + 0.5f) / 8;
      const Vector2 d{std::cos(a), std::sin(a) * (std::sin(a) < 0 ? 0.8f : 0.26f)}, side{-d.y, d.x};
      const Vector2 ray[] = {heart + side * (r * 0.09f), heart + d * (r * 0.92f), heart - side * (r * 0.09f)};
      p.FillPolygon(ray, Color::Hex(0xFFF4C0, 0.8f));
    }
  } else if (frame <= 3) {
    // Billows of fire, each with a dark rim, a hot body and a bright side towards the light;
    // they cool from yellow to red to embers as the smoke closes over them.
    struct Heat {
      uint32_t rim, body, core;
    };
    static constexpr Heat kHeat[] = {
        {0xE8601A, 0xFFA62A, 0xFFEE9A}, {0xB8381A, 0xFF8C1E, 0xFFCF55}, {0x7A2A16, 0xD8501A, 0xFF9A2A}};
    const Heat& heat = kHeat[frame - 1];
    const float k = r * (0.5f + 0.09f * frame);
    const Vector2 c = heart + Vector2{0, -r * 0.07f * frame};
    ArtRandom balls(seed + 3);
    Vector2 at[9];
    float size[9];
    for (int i = 0; i < 9; ++i) {
      const float a = 2 * kPi * i / 9 + balls.Range(-0.3f, 0.3f);
      at[i] = c + Vector2{std::cos(a) * 0.5f, std::sin(a) * 0.42f - 0.1f} * k;
      size[i] = k * balls.Range(0.38f, 0.52f);
    }
    for (int i = 0; i < 9; ++i) p.FillCircle(at[i], size[i], Color::Hex(heat.rim));
    p.FillCircle(c, k * 0.62f, Color::Hex(heat.rim));
    for (int i = 0; i < 9; ++i) p.FillCircle(at[i] + Vector2{-0.06f, -0.08f} * size[i], size[i] * 0.78f, Color::Hex(heat.body));
    p.FillCircle(c, k * 0.5f, Color::Hex(heat.body));
    for (int i = 0; i < 9; ++i)
      if (at[i].y < c.y) p.FillCircle(at[i] + Vector2{-0.15f, -0.15f} * size[i], size[i] * 0.45f, Color::Hex(heat.core));
    Glow(p, c, k * 0.42f, Color::Hex(heat.body), Color::Hex(heat.core), 4);
    if (frame <= 2) p.FillCircle(c, k * (frame == 1 ? 0.24f : 0.12f), Color::Hex(0xFFFBE8));
    // The smoke closing over the top of the ball.
    if (frame == 3) {
      ArtRandom cap(seed + 5);
      for (int i = 0; i < 5; ++i)
        Puff(p, c + Vector2{cap.Range(-0.55f, 0.55f) * k, -k * cap.Range(0.35f, 0.75f)}, k * cap.Range(0.32f, 0.45f),
             Color::Hex(0x2A2624, 0.85f));
    }
  } else if (frame == 4) {
    // Embers glowing low in the smoke.
    ArtRandom embers(seed + 6);
    for (int i = 0; i < 4; ++i)
      Glow(p, heart + Vector2{embers.Range(-0.3f, 0.3f), embers.Range(-0.1f, 0.25f)} * r, r * embers.Range(0.06f, 0.1f),
           Color::Hex(0xB83A18, 0.8f), Color::Hex(0xFF9A2A), 3);
  }
  // Clods flung out on arcs from the fireball's edge, falling back as the smoke rises.
  if (frame >= 1 && frame <= 7) {
    ArtRandom clods(seed + 4);
    const float time = frame / 8.0f;
    for (int i = 0; i < 12; ++i) {
      const float a = clods.Range(0.2f, kPi - 0.2f);
      const float v = clods.Range(0.8f, 1.6f) * r;
      const Vector2 from = g + Vector2{std::cos(a), -std::sin(a)} * (r * 0.35f);
      const Vector2 pos =
          from + Vector2{std::cos(a) * v * time * 1.3f, -(std::sin(a) * v * time * 1.6f - 1.9f * r * time * time)};
      const float lump = clods.Range(2.0f, 4.5f) * r / 58;
      // None in front of the fire while it burns: dark specks on it read as mud, not a blast.
      if (pos.y > g.y + 2 || (frame <= 3 && (pos - heart).Magnitude() < r * 0.85f)) continue;
      Lump(p, pos, lump, kClod, clods, 5);
    }
  }
}

void Crater(Painter& p, int variant) {
  ArtRandom rng(21 + variant * 5);
  const float w = 96, cx = w / 2, cy = 16;
  // The half-width is 38, 41 or 44 pixels on a canvas 96 wide; together with the seed this is what
  // tells the three craters apart.
  const float rx = 38 + variant * 3, ry = 7;
  // The rim of thrown-up earth, the bowl, its shadowed far side.
  for (int i = 0; i < 9; ++i) {
    // Angles from pi to 2 pi have a negative sine, which is up on the canvas, so these lumps form
    // the far rim. They are painted first so that the bowl covers their lower halves.
    const float a = kPi + kPi * i / 8;
    Lump(p, {cx + std::cos(a) * rx * 1.02f, cy + std::sin(a) * ry * 1.2f}, rng.Range(4, 7), Color::Hex(0x6B5538), rng);
  }
  p.FillEllipse({cx, cy}, {rx, ry + 2}, Color::Hex(0x3A2C1C));
  p.FillEllipse({cx, cy + 1}, {rx * 0.8f, ry * 0.8f}, Color::Hex(0x241A10));
  p.FillEllipse({cx - rx * 0.15f, cy - 1.5f}, {rx * 0.55f, ry * 0.35f}, Color::Hex(0x1A130C));
  // Loose earth on the near side, 5.4 to 11 pixels below the centre, painted last because it lies
  // in front of the bowl.
  for (int i = 0; i < 6; ++i)
    Lump(p, {cx + rng.Range(-1.25f, 1.25f) * rx, cy + rng.Range(0.2f, 1.0f) * ry + 4}, rng.Range(1.5f, 3),
         Color::Hex(0x4E3E2A), rng, 5);
}

void Debris(Painter& p, int variant) {
  ArtRandom rng(40 + variant);
  // Two clods of earth, a wooden splinter and a grey chip; Art() asks for 0 to 3, so the default
  // is the fourth picture.
  switch (variant % 4) {
    case 0: Lump(p, {8, 8}, 5, kClod, rng); break;
    case 1: Lump(p, {8, 8}, 4, Color::Hex(0x5A4A38), rng, 5); break;
    case 2: p.Line({2, 10}, {14, 5}, Color::Hex(0x7A5A36), 2.2f); break;
    default: Lump(p, {8, 8}, 4, Color::Hex(0x7A7670), rng, 6); break;
  }
}

void WireStake(Painter& p, Vector2 foot, float lean, const Color wood) {
  // The foot stays put and only the top, 34 pixels higher, moves sideways with lean. The wider
  // dark line goes under the wood to leave an outline.
  const Vector2 top = foot + Vector2{lean, -34};
  p.Line(foot, top, kInk.WithAlpha(0.8f), 3.4f);
  p.Line(foot, top, wood, 2.2f);
}

void Coils(Painter& p, float x0, float x1, float cy, float sag, ArtRandom& rng) {
  const Color metal = Color::Hex(0xA6A6A0), shadow = kInk.WithAlpha(0.7f);
  // One loop every 9 pixels, including one at x1 if the steps land on it: 8 to 44 gives five
  // loops, 8 to 120 gives thirteen.
  for (float x = x0; x <= x1; x += 9) {
    // The position along the run, 0 to 1; the lower bound of 1 keeps a run of zero length from
    // dividing by zero.
    const float k = (x - x0) / std::max(1.0f, x1 - x0);
    // Sag is a half sine, nothing at the start and deepest in the middle. With sag 4 the loop at x
    // 26 of the run 8 to 44 drops 4 pixels and its base half-height shrinks from 12 to 10.4.
    const float dy = sag * std::sin(k * kPi);
    const Vector2 c{x, cy + dy};
    const Vector2 r{7.5f + rng.Range(-1, 1), 12 - dy * 0.4f};
    p.StrokeEllipse(c, r + Vector2{0.6f, 0.6f}, shadow, 1.8f);
    p.StrokeEllipse(c, r, metal, 1.0f);
    // Barbs: small ticks around the coil.
    for (int b = 0; b < 3; ++b) {
      const float a = rng.Range(0, 2 * kPi);
      const Vector2 at = c + Vector2{std::cos(a) * r.x, std::sin(a) * r.y};
      p.Line(at + Vector2{-1.4f, -1.4f}, at + Vector2{1.4f, 1.4f}, metal, 0.9f);
    }
  }
}

void Wire(Painter& p, bool cut) {
  ArtRandom rng(cut ? 9 : 8);
  const Color wood = Color::Hex(0x5B4229);
  const float ground = 46;
  if (!cut) {
    // Stake tops end at y 12, just above the upper strand at 14, and the coils are painted
    // afterwards so that they lie in front of both.
    for (float x : {10.0f, 64.0f, 118.0f}) WireStake(p, {x, ground}, 1.5f, wood);
    p.Line({10, 14}, {118, 14}, Color::Hex(0x8E8E88), 1.0f);
    p.Line({10, 26}, {118, 26}, Color::Hex(0x8E8E88), 1.0f);
    Coils(p, 8, 120, 32, 0, rng);
  } else {
    // Stakes knocked askew, the coils broken in the middle and slumped to the ground.
    WireStake(p, {10, ground}, -9, wood);
    WireStake(p, {64, ground}, 16, wood);
    WireStake(p, {118, ground}, 6, wood);
    Coils(p, 8, 44, 38, 4, rng);
    Coils(p, 84, 120, 38, 3, rng);
    // Loose ends hanging into the gap between the two halves, which run from 8 to 44 and from 84
    // to 120.
    p.Line({44, 40}, {54, 44}, Color::Hex(0x8E8E88), 1.0f);
    p.Line({84, 41}, {76, 45}, Color::Hex(0x8E8E88), 1.0f);
  }
}

// The barrel standing with its foot at f (canvas), or burst open and blackened.
void Barrel(Painter& p, Vector2 f, bool burst) {
  const float w = 24, h = 34;
  const Color paint = burst ? Color::Hex(0x3A2A24) : Color::Hex(0xA8342A);
  const Color band = burst ? Color::Hex(0x221A16) : Color::Hex(0x6E1E18);
  if (burst) {
    // Torn staves splayed out around a blackened stump.
    const Vector2 stump[] = {f + Vector2{-w / 2, 0}, f + Vector2{-w / 2 - 3, -14}, f + Vector2{-5, -9},
                             f + Vector2{-1, -17},   f + Vector2{4, -10},          f + Vector2{w / 2 + 3, -15},
                             f + Vector2{w / 2, 0}};
    // The ink shape is the outline; the same jagged shape, drawn slightly smaller on top, leaves a
    // dark edge showing. Points of the two must be moved in pairs.
    p.FillPolygon(stump, kInk);
    const Vector2 inner[] = {f + Vector2{-w / 2 + 1.5f, -1}, f + Vector2{-w / 2 - 1.5f, -12.5f}, f + Vector2{-5, -7.5f},
                             f + Vector2{-1, -15},          f + Vector2{4, -8.5f},              f + Vector2{w / 2 + 1.5f, -13},
                             f + Vector2{w / 2 - 1.5f, -1}};
    p.FillPolygon(inner, paint);
    p.Line(f + Vector2{-w / 2, -5}, f + Vector2{w / 2, -5}, band, 1.6f);
    return;
  }
  // The outline stands 1.2 pixels out on all sides, so it also reaches that far below the foot
  // point.
  p.FillRoundedRect({f.x - w / 2 - 1.2f, f.y - h - 1.2f, w + 2.4f, h + 2.4f}, 4, kInk);
  p.FillRoundedRect({f.x - w / 2, f.y - h, w, h},
                    3, Paint::Linear({f.x - w / 2, 0}, {f.x + w / 2, 0},
                                     {{0, Color::Hex(0x7E2820)}, {0.35f, Color::Hex(0xC24A3A)}, {1, paint}}));
  for (float y : {0.22f, 0.5f, 0.78f}) p.Line({f.x - w / 2, f.y - h * y}, {f.x + w / 2, f.y - h * y}, band, 1.6f);
  // A pale hazard flash on the side and the bung on top.
  const Vector2 mark[] = {{f.x - 2, f.y - 24}, {f.x + 3, f.y - 24}, {f.x, f.y - 18.5f}, {f.x + 3.5f, f.y - 18.5f},
                          {f.x - 3, f.y - 10},  {f.x - 0.5f, f.y - 16}, {f.x - 4, f.y - 16}};
  p.FillPolygon(mark, Color::Hex(0xF2E6C4));
  p.FillRect({f.x + 4, f.y - h - 2.5f, 5, 2.5f}, kIron);
}

void Mine(Painter& p, Vector2 g) {
  // A mound of earth, the dome of the mine in it and its detonator prongs.
  p.FillEllipse(g + Vector2{0, -1}, {17, 5}, Color::Hex(0x5E4A32));
  p.FillEllipse(g + Vector2{0, -3.5f}, {11.5f, 6.5f}, kInk);
  p.FillEllipse(g + Vector2{0, -3.5f}, {10.5f, 5.5f}, Color::Hex(0x4E5530));
  p.FillEllipse(g + Vector2{-2, -5.5f}, {5, 2}, Color::Hex(0x66703E));
  for (float x : {-4.0f, 0.0f, 4.0f}) {
    p.Line(g + Vector2{x, -8}, g + Vector2{x * 1.2f, -12}, kInk, 1.4f);
    p.FillCircle(g + Vector2{x * 1.2f, -12}, 1.2f, Color::Hex(0xB8B8B0));
  }
  // Earth painted over the lower part of the dome, which is what makes the mine look buried; it
  // has to come after the dome.
  p.FillEllipse(g + Vector2{0, 0}, {17, 1.8f}, Color::Hex(0x4A3A28));
}

void Grenade(Painter& p) {
  p.Line({2, 5}, {14, 5}, kInk, 3.6f);
  p.Line({2.5f, 5}, {14, 5}, Color::Hex(0x7A5A36), 2.2f);
  // The head begins at x 13, one pixel before the handle ends, so no gap shows between them.
  p.FillRoundedRect({13, 0.5f, 10, 9}, 2, kInk);
  p.FillRoundedRect({14, 1.5f, 8, 7}, 1.5f, Color::Hex(0x556038));
}

// The finished set that the getters hand out from; filled once in Art() and constant afterwards.
struct Explosives {
  std::shared_ptr<const AnimatorController> small, large, barrel, mine;
  Sprite craters[3], debris[4], wire, wireCut, grenade;
};

const Explosives& Art() {
  // A function-local static is initialised once, even if several threads arrive together, and
  // lives until the program ends, so the returned reference stays valid.
  static const Explosives art = [] {
    AtlasBuilder b;
    for (int i = 0; i < kBlastFrames; ++i) {
      // The ground point and the pivot are the same spot: 0.88 of the height down from the top is
      // 0.12 up from the bottom. The index is captured by value, so each recipe keeps its own
      // frame number whenever the builder runs it.
      b.Add("small/" + std::to_string(i), PixelSize{128, 128},
            [i](Painter& p) { Blast(p, {64, 128 * 0.88f}, 58, i, 17); }, {{0.5f, 0.12f}, kPpu, {}});
      b.Add("large/" + std::to_string(i), PixelSize{192, 192},
            [i](Painter& p) { Blast(p, {96, 192 * 0.88f}, 90, i, 29); }, {{0.5f, 0.12f}, kPpu, {}});
    }
    // The barrel: standing, then its blast, then the burst wreck that stays.
    const Vector2 barrelFoot{64, 128 * 0.9f};
    b.Add("barrel/0", PixelSize{128, 128}, [barrelFoot](Painter& p) { Barrel(p, barrelFoot, false); },
          {{0.5f, 0.1f}, kPpu, {}});
    // Stops one short of kBlastFrames because the wreck takes the place of the blast's empty
    // frame. The clip is the intact barrel, nine blast frames and the wreck, eleven in all.
    for (int i = 0; i < kBlastFrames - 1; ++i)
      b.Add("barrel/" + std::to_string(i + 1), PixelSize{128, 128},
            [barrelFoot, i](Painter& p) {
              // For the first three blast frames there is no barrel at all, then the wreck appears
              // behind the fire and smoke, so it is already there when they clear.
              if (i >= 3) Barrel(p, barrelFoot, true);
              Blast(p, barrelFoot, 56, i, 41);
            },
            {{0.5f, 0.1f}, kPpu, {}});
    b.Add("barrel/" + std::to_string(kBlastFrames), PixelSize{128, 128},
          [barrelFoot](Painter& p) { Barrel(p, barrelFoot, true); }, {{0.5f, 0.1f}, kPpu, {}});
    // The mine: buried, then its blast, then nothing (its crater is a picture of its own).
    const Vector2 mineAt{64, 128 * 0.8f};
    b.Add("mine/0", PixelSize{128, 128}, [mineAt](Painter& p) { Mine(p, mineAt); }, {{0.5f, 0.2f}, kPpu, {}});
    // Runs through all ten blast frames, the empty one included, so mine/10 is blank and the clip
    // ends showing nothing.
    for (int i = 0; i < kBlastFrames; ++i)
      b.Add("mine/" + std::to_string(i + 1), PixelSize{128, 128}, [mineAt, i](Painter& p) { Blast(p, mineAt, 52, i, 53); },
            {{0.5f, 0.2f}, kPpu, {}});
    for (int i = 0; i < 3; ++i)
      b.Add("crater/" + std::to_string(i), PixelSize{96, 32}, [i](Painter& p) { Crater(p, i); }, {{0.5f, 0.5f}, kPpu, {}});
    for (int i = 0; i < 4; ++i)
      b.Add("debris/" + std::to_string(i), PixelSize{16, 16}, [i](Painter& p) { Debris(p, i); }, {{0.5f, 0.5f}, kPpu, {}});
    // The pivot is 2 pixels above the bottom of a canvas 48 high, which is y 46, the ground line
    // used in Wire.
    b.Add("wire", PixelSize{128, 48}, [](Painter& p) { Wire(p, false); }, {{0.5f, 2 / 48.0f}, kPpu, {}});
    b.Add("wire_cut", PixelSize{128, 48}, [](Painter& p) { Wire(p, true); }, {{0.5f, 2 / 48.0f}, kPpu, {}});
    b.Add("grenade", PixelSize{24, 10}, Grenade, {{0.5f, 0.5f}, kPpu, {}});
    const SpriteAtlas atlas = b.Build();

    Explosives e;
    // The names are asked for without the extra empty frame: this atlas has no sprite called that,
    // and the blank or wreck ending is already numbered among the frames.
    e.small = art::SingleState(art::ClipOf(atlas, "Explode", art::FrameNames("small", kBlastFrames), 12, false));
    e.large = art::SingleState(art::ClipOf(atlas, "Explode", art::FrameNames("large", kBlastFrames), 12, false));
    e.barrel = art::SingleState(art::ClipOf(atlas, "Explode", art::FrameNames("barrel", kBlastFrames + 1), 12, false));
    e.mine = art::SingleState(art::ClipOf(atlas, "Explode", art::FrameNames("mine", kBlastFrames + 1), 12, false));
    for (int i = 0; i < 3; ++i) e.craters[i] = atlas.Get("crater/" + std::to_string(i));
    for (int i = 0; i < 4; ++i) e.debris[i] = atlas.Get("debris/" + std::to_string(i));
    e.wire = atlas.Get("wire");
    e.wireCut = atlas.Get("wire_cut");
    e.grenade = atlas.Get("grenade");
    return e;
  }();
  return art;
}

// The remainder of a negative number is negative or zero in C++, so n is added before the second
// modulo: -1 with n 3 goes to -1, then 2. The result is a valid index for any positive n.
int Wrap(int i, int n) { return ((i % n) + n) % n; }

}  // namespace

std::shared_ptr<const AnimatorController> ExplosionAnimations(BlastSize size) {
  return size == BlastSize::Large ? Art().large : Art().small;
}
Sprite CraterSprite(int variant) { return Art().craters[Wrap(variant, 3)]; }
Sprite DebrisSprite(int variant) { return Art().debris[Wrap(variant, 4)]; }
Sprite BarbedWireSprite() { return Art().wire; }
Sprite BarbedWireCutSprite() { return Art().wireCut; }
std::shared_ptr<const AnimatorController> ExplosiveBarrelAnimations() { return Art().barrel; }
std::shared_ptr<const AnimatorController> MineAnimations() { return Art().mine; }
Sprite GrenadeSprite() { return Art().grenade; }

}  // namespace kw

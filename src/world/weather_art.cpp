/*
 * Paints the weather's pictures in code and packs them into one sprite atlas. WeatherAtlas runs
 * PaintWeather on its first call, which gives each painter a canvas of a set size; the painters
 * repeat those sizes as plain numbers, so a change must be made in both places. Strips that repeat
 * across draw their shapes through Wrapped at the strip's full width, so a shape cut at one side
 * goes on at the other. Random shapes come from fixed seeds, and y grows downward while painting.
 */
#include "world/weather_art.h"

#include <cmath>
#include <memory>
#include <vector>

#include "platform/render/painter.h"
#include "util/art_random.h"
#include "world/terrain_paint.h"

namespace kw {
namespace {

using terrain_paint::Wrapped;

// At this scale a 1024 pixel strip is 16 units wide and the 768 pixel fog bank 12, the same tile
// widths their layers get in weather_content.cpp.
constexpr float kPpu = 64;

// A bank of soft clouds across a strip of width w: lumps of `body` over a lighter top.
void CloudBank(Painter& p, float w, Color body, Color light, Color shadow, int lumps, uint32_t seed,
               float top, float bottom) {
  ArtRandom rng(seed);
  struct Lump {
    Vector2 c, r;
  };
  // The lumps are kept because three passes need the same ones: shadows go down first, then
  // bodies, then highlights, so they merge into one bank instead of a stack of separate balls.
  std::vector<Lump> all;
  for (int i = 0; i < lumps; ++i) {
    // Braces evaluate left to right, so x is drawn before y. Adding or reordering a draw shifts
    // the numbers that follow and changes the picture.
    Vector2 c{rng.Range(0, w), rng.Range(top, bottom)};
    float rx = rng.Range(0.05f, 0.11f) * w;
    all.push_back({c, {rx, rx * rng.Range(0.35f, 0.55f)}});
  }
  for (const Lump& l : all)
    Wrapped(w, [&](float dx) { p.FillEllipse({l.c.x + dx, l.c.y + l.r.y * 0.35f}, l.r, shadow); });
  for (const Lump& l : all) Wrapped(w, [&](float dx) { p.FillEllipse({l.c.x + dx, l.c.y}, l.r, body); });
  for (const Lump& l : all)
    Wrapped(w, [&](float dx) {
      p.FillEllipse({l.c.x + dx - l.r.x * 0.15f, l.c.y - l.r.y * 0.35f}, {l.r.x * 0.6f, l.r.y * 0.45f}, light);
    });
}

void PaintOvercast(Painter& p) {
  CloudBank(p, 1024, Color::Hex(0xD6D9DC, 0.55f), Color::Hex(0xF2F3F4, 0.45f), Color::Hex(0x9AA0A8, 0.35f),
            34, 11, 40, 120);
}

void PaintRainClouds(Painter& p) {
  // Fades to the same grey at zero alpha, so the deck thins out by row 70 without a shift in hue.
  p.FillRect({0, 0, 1024, 70}, Paint::Linear({0, 0}, {0, 70}, Color::Hex(0x5E646C, 0.85f), Color::Hex(0x5E646C, 0)));
  CloudBank(p, 1024, Color::Hex(0x7C828A, 0.75f), Color::Hex(0x9CA2A8, 0.5f), Color::Hex(0x4A5058, 0.6f), 40,
            23, 30, 120);
}

void PaintStormClouds(Painter& p) {
  p.FillRect({0, 0, 1024, 110}, Paint::Linear({0, 0}, {0, 110}, Color::Hex(0x1C2026, 0.95f), Color::Hex(0x1C2026, 0)));
  CloudBank(p, 1024, Color::Hex(0x353B44, 0.9f), Color::Hex(0x555D68, 0.6f), Color::Hex(0x14171C, 0.8f), 46,
            37, 30, 150);
}

void PaintNightSky(Painter& p) {
  p.FillRect({0, 0, 1024, 192}, Paint::Linear({0, 0}, {0, 192}, {{0, Color::Hex(0x070D1C)},
                                                                  {0.7f, Color::Hex(0x18264A)},
                                                                  {1, Color::Hex(0x2E4066)}}));
  ArtRandom rng(5);
  for (int i = 0; i < 110; ++i) {
    Vector2 c{rng.Range(0, 1024), rng.Range(4, 150)};
    float r = rng.Range(0.6f, 1.5f), a = rng.Range(0.45f, 1.0f);
    Wrapped(1024, [&](float dx) {
      p.FillCircle({c.x + dx, c.y}, r, Color::Hex(0xF4F1DE, a));
      if (r > 1.3f) p.FillCircle({c.x + dx, c.y}, r * 2.8f, Color::Hex(0xC8D4FF, 0.12f));
    });
  }
}

void PaintMoon(Painter& p) {
  // Thin discs from radius 46 down to 21 overlap, so the glow thickens towards the moon. The
  // widest just fits the 96 pixel canvas.
  for (int i = 6; i >= 1; --i) p.FillCircle({48, 48}, 16.0f + i * 5, Color(0.9f, 0.92f, 0.8f, 0.04f));
  p.FillCircle({48, 48}, 16, Color::Hex(0xEDE8CF));
  p.FillCircle({43, 44}, 3.5f, Color::Hex(0xD3CDB2));
  p.FillCircle({54, 53}, 2.6f, Color::Hex(0xD8D2B8));
  p.FillCircle({50, 40}, 1.8f, Color::Hex(0xDAD4BA));
}

void PaintFogBank(Painter& p) {
  ArtRandom rng(41);
  // Soft lumps kept clear of the top and bottom rows, so a bank has no edge.
  for (int i = 0; i < 110; ++i) {
    const float t = rng.Value();
    Vector2 c{rng.Range(0, 768), 64 + (t - 0.5f) * 40};
    // Lumps flatten away from the middle row: at t = 0 the centre is row 44 and the height radius
    // at most 20 * 0.5 = 10, so the lump stops at row 34.
    Vector2 r{rng.Range(40, 120), rng.Range(8, 20) * (1 - std::fabs(t - 0.5f))};
    Wrapped(768, [&](float dx) { p.FillEllipse({c.x + dx, c.y}, r, Color(1, 1, 1, 0.09f)); });
  }
}

void PaintHazeFade(Painter& p) {
  p.FillRect({0, 0, 8, 64}, Paint::Linear({0, 0}, {0, 64}, Color(1, 1, 1, 0), Color(1, 1, 1, 1)));
}

void PaintDustCloud(Painter& p) {
  ArtRandom rng(53);
  for (int i = 0; i < 60; ++i) {
    Vector2 c{rng.Range(0, 1024), rng.Range(50, 142)};
    Vector2 r{rng.Range(70, 180), rng.Range(12, 30)};
    Color col = i % 3 ? Color::Hex(0xC9995A, 0.12f) : Color::Hex(0x8E6234, 0.1f);
    Wrapped(1024, [&](float dx) { p.FillEllipse({c.x + dx, c.y}, r, col); });
  }
}

void PaintSnowDrift(Painter& p) {
  ArtRandom rng(61);
  for (int i = 0; i < 90; ++i) {
    Vector2 a{rng.Range(0, 1024), rng.Range(10, 182)};
    float len = rng.Range(60, 200);
    // Streaks run left and down, as the snowstorm's flakes fly; one 100 pixels across drops 22.
    Vector2 b{a.x - len, a.y + len * 0.22f};
    float width = rng.Range(2, 6);
    Wrapped(1024, [&](float dx) { p.Line({a.x + dx, a.y}, {b.x + dx, b.y}, Color(1, 1, 1, 0.16f), width); });
  }
}

void PaintBolt(Painter& p) {
  ArtRandom rng(71);
  std::vector<Vector2> trunk{{96, 0}};
  // Steps of 6 to 12 pixels down until row 112 make 10 to 19 steps. The trunk tends to lean left,
  // as -11 to 7 centres on -2.
  while (trunk.back().y < 112) {
    Vector2 last = trunk.back();
    trunk.push_back({last.x + rng.Range(-11, 7), last.y + rng.Range(6, 12)});
  }
  std::vector<std::vector<Vector2>> branches;
  // Stops short of the last two points, which leaves the tip bare. A trunk of 11 points branches
  // at indices 2, 5 and 8.
  for (size_t i = 2; i + 2 < trunk.size(); i += 3) {
    std::vector<Vector2> b{trunk[i]};
    float dir = rng.Value() < 0.5f ? -1.0f : 1.0f;
    for (int k = 0; k < 3; ++k) b.push_back({b.back().x + dir * rng.Range(5, 12), b.back().y + rng.Range(5, 10)});
    branches.push_back(b);
  }
  const Color glow = Color::Hex(0xB8C8FF, 0.18f), halo = Color::Hex(0xDCE4FF, 0.55f), core = Color::white();
  // Strokes go from wide and faint to thin and bright; the 9 pixel glow lies over the 16 pixel
  // one, so light builds up towards the core.
  for (float w : {16.0f, 9.0f}) {
    p.StrokePolyline(trunk, glow, {w, LineCap::Round, LineJoin::Round}, false);
    for (auto& b : branches) p.StrokePolyline(b, glow, {w * 0.6f, LineCap::Round, LineJoin::Round}, false);
  }
  p.StrokePolyline(trunk, halo, {4, LineCap::Round, LineJoin::Round}, false);
  for (auto& b : branches) p.StrokePolyline(b, halo, {2.5f, LineCap::Round, LineJoin::Round}, false);
  p.StrokePolyline(trunk, core, {1.8f, LineCap::Round, LineJoin::Miter}, false);
  for (auto& b : branches) p.StrokePolyline(b, core, {1.0f, LineCap::Round, LineJoin::Miter}, false);
}

// White with a cool grey rim, so a flake reads on snow and sand as well as on mud.
void PaintFlake(Painter& p) {
  p.FillCircle({8, 8}, 7.5f, Color::Hex(0x5A6A80, 0.35f));
  p.FillCircle({8, 8}, 5.5f, Color::Hex(0x8A9AB0, 0.6f));
  p.FillCircle({8, 8}, 4.2f, Color(1, 1, 1, 1));
}

SpriteAtlas PaintWeather() {
  using namespace weather_sprite;
  AtlasBuilder b;
  const SpriteSettings bottomLeft{{0, 0}, kPpu, {}};
  b.Add(Overcast, {1024, 160}, PaintOvercast, bottomLeft);
  b.Add(RainClouds, {1024, 160}, PaintRainClouds, bottomLeft);
  b.Add(StormClouds, {1024, 192}, PaintStormClouds, bottomLeft);
  b.Add(NightSky, {1024, 192}, PaintNightSky, bottomLeft);
  b.Add(Moon, {96, 96}, PaintMoon, {{0.5f, 0.5f}, kPpu, {}});
  b.Add(FogBank, {768, 128}, PaintFogBank, bottomLeft);
  b.Add(Haze, {8, 8}, [](Painter& p) { p.FillRect({0, 0, 8, 8}, Color::white()); }, bottomLeft);
  b.Add(HazeFade, {8, 64}, PaintHazeFade, bottomLeft);
  b.Add(DustCloud, {1024, 192}, PaintDustCloud, bottomLeft);
  b.Add(SnowDrift, {1024, 192}, PaintSnowDrift, bottomLeft);
  b.Add(Bolt, {160, 116}, PaintBolt, bottomLeft);
  b.Add(Flake, {16, 16}, PaintFlake, {{0.5f, 0.5f}, kPpu, {}});
  return b.Build();
}

}  // namespace

const SpriteAtlas& WeatherAtlas() {
  // A local static is built once, on the first call, even if several threads arrive together.
  static const SpriteAtlas atlas = PaintWeather();
  return atlas;
}

}  // namespace kw

// The kit's icons, each painted on a 128 x 128 canvas unless said otherwise.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ui/art/paint_parts.h"
#include "ui/icons.h"
#include "ui/palette.h"

namespace kw {

namespace {

using paint_parts::Recipe;
using paint_parts::Star;

// Sets the size of the square icons and centres the sandbag rows. The other painters have their
// coordinates written out for 128, so changing it alone would not scale them.
constexpr int S = 128;
const Color Ink = palette::Ink;
const Color Gold = Color::Hex(0xE2B33F);
const Color GoldDark = Color::Hex(0x9C7420);

// A bronze-gold medal stamped with a star: what victories pay and upgrades cost.
void PaintCoin(Painter& p) {
  // The dark disc is larger by 2 and lower by 4, so it shows as a rim along the bottom (to 124
  // against 118) and is covered at the top.
  p.FillCircle({64, 66}, 58, GoldDark);
  p.FillCircle({64, 62}, 56, Paint::Linear({20, 10}, {108, 118}, Color::Hex(0xF8DA7A), Gold));
  p.StrokeCircle({64, 62}, 44, GoldDark.WithAlpha(0.8f), 4);
  Star(p, {64, 63}, 30, 12, GoldDark);
  Star(p, {63, 61}, 27, 11, Color::Hex(0xFCE8A8));
}

void PaintLock(Painter& p) {
  // The shackle is stroked twice on one outline: 8 over 14 leaves a dark edge of 3 on both sides.
  // The body comes afterwards and hides the shackle's lower end.
  p.StrokeRoundedRect({38, 14, 52, 66}, 24, Color::Hex(0x5A5A58), 14);
  p.StrokeRoundedRect({38, 14, 52, 66}, 24, Color::Hex(0xA6A49C), 8);
  p.FillRoundedRect({22, 54, 84, 64}, 12, Color::Hex(0x6B5A3A));
  p.FillRoundedRect({24, 54, 80, 58}, 11, Paint::Linear({0, 54}, {0, 112}, Color::Hex(0xD2B873), Color::Hex(0x9E8547)));
  p.FillCircle({64, 80}, 9, Ink);
  p.FillRect({60, 82, 8, 18}, Ink);
}

// Red disc with a white chevron pointing up: there is an upgrade to buy.
void PaintBadge(Painter& p) {
  p.FillCircle({64, 66}, 56, Color::Hex(0x6E1C17));
  p.FillCircle({64, 62}, 54, Paint::Linear({0, 8}, {0, 116}, Color::Hex(0xE0554A), Color::Hex(0xA3281F)));
  p.StrokeCircle({64, 62}, 54, Color::white().WithAlpha(0.9f), 6);
  const Vector2 arrow[] = {{64, 26}, {96, 62}, {76, 62}, {76, 94}, {52, 94}, {52, 62}, {32, 62}};
  p.FillPolygon(arrow, Color::white());
}

// Drawn about the origin with the tip up, then moved to the canvas centre and turned. Save and
// Restore keep the turn from carrying over to the next sabre.
void Sabre(Painter& p, float degrees) {
  p.Save();
  p.Translate({64, 64});
  p.Rotate(degrees);
  const Vector2 blade[] = {{-4, 40}, {-4, -40}, {0, -54}, {4, -40}, {4, 40}};
  p.FillPolygon(blade, Paint::Linear({-4, 0}, {4, 0}, Color::Hex(0xE6E6E0), Color::Hex(0x9A9C98)));
  p.FillRoundedRect({-16, 38, 32, 8}, 4, GoldDark);
  p.FillRoundedRect({-5, 44, 10, 16}, 3, Color::Hex(0x4A3020));
  p.FillCircle({0, 62}, 5, Gold);
  p.Restore();
}

// Hard mode: two sabres crossed over a dark red shield.
void PaintHardMode(Painter& p) {
  const Vector2 shield[] = {{64, 118}, {22, 92}, {20, 24}, {64, 12}, {108, 24}, {106, 92}};
  p.FillPolygon(shield, Color::Hex(0x4A1412));
  const Vector2 inner[] = {{64, 110}, {28, 88}, {27, 30}, {64, 20}, {101, 30}, {100, 88}};
  p.FillPolygon(inner, Paint::Linear({0, 20}, {0, 110}, Color::Hex(0xB0322A), Color::Hex(0x7A1D18)));
  Sabre(p, 40);
  Sabre(p, -40);
}

// Stays left of x = 70, leaving the right side for the sound waves or the cross.
void Speaker(Painter& p, Color c) {
  p.FillRoundedRect({18, 46, 26, 36}, 4, c);
  const Vector2 cone[] = {{40, 48}, {70, 22}, {70, 106}, {40, 80}};
  p.FillPolygon(cone, c);
}

void PaintSoundOn(Painter& p) {
  const Color c = Color::Hex(0xF1E8D2);
  Speaker(p, c);
  // Arcs of radius 18, 32 and 46 about (74, 64), each spanning about 37 degrees up and down. The
  // widest reaches x = 120, or 123.5 with half its stroke, just inside the canvas.
  for (int i = 0; i < 3; ++i) {
    float r = 18.0f + i * 14;
    std::vector<Vector2> arc;
    for (int k = -4; k <= 4; ++k) {
      float a = k * 0.16f;
      arc.push_back({74 + r * std::cos(a), 64 + r * std::sin(a)});
    }
    p.StrokePolyline(arc, c, {7, LineCap::Round, LineJoin::Round}, false);
  }
}

void PaintSoundOff(Painter& p) {
  const Color c = Color::Hex(0xF1E8D2);
  Speaker(p, c.WithAlpha(0.75f));
  p.Line({82, 46}, {114, 82}, Color::Hex(0xD9554A), 9);
  p.Line({114, 46}, {82, 82}, Color::Hex(0xD9554A), 9);
}

void PaintBack(Painter& p) {
  const Vector2 chevron[] = {{80, 20}, {36, 64}, {80, 108}};
  p.StrokePolyline(chevron, Color::Hex(0xF1E8D2), {18, LineCap::Round, LineJoin::Round}, false);
}

void PaintPlus(Painter& p) {
  p.FillCircle({64, 64}, 58, Color::Hex(0x3F5F2A));
  p.FillCircle({64, 62}, 55, Paint::Linear({0, 8}, {0, 116}, Color::Hex(0x86B05A), Color::Hex(0x5F8F3D)));
  p.Line({64, 34}, {64, 90}, Color::white(), 14);
  p.Line({36, 62}, {92, 62}, Color::white(), 14);
}

// Sandbags: what a trench gives.
void PaintTrench(Painter& p) {
  const Color bag = Color::Hex(0xA8946A), seam = Color::Hex(0x5C4E34);
  for (int row = 0; row < 3; ++row) {
    // Rows go up from the ground with 3, 2 and 1 bags. Centring each row starts them at x = 7, 26
    // and 45, so a bag sits half a bag over from those below, as in a real wall.
    int count = 3 - row;
    float w = 38, y = 88.0f - row * 26;
    float x0 = (S - count * w) / 2;
    for (int i = 0; i < count; ++i) {
      Rect r{x0 + i * w + 1, y, w - 2, 25};
      p.FillRoundedRect(r, 10, Paint::Linear({0, y}, {0, y + 25}, bag, bag * Color(0.72f, 0.72f, 0.72f, 1)));
      p.StrokeRoundedRect(r, 10, seam, 2);
    }
  }
}

void PaintSpeed(Painter& p) {  // a boot in mid-stride with speed lines
  const Color c = Ink;
  const Vector2 boot[] = {{50, 22}, {78, 22}, {78, 76}, {110, 88}, {112, 104}, {48, 104}};
  p.FillPolygon(boot, c);
  for (int i = 0; i < 3; ++i) p.Line({14, 44.0f + i * 22}, {38, 44.0f + i * 22}, c, 7);
}

void PaintRange(Painter& p) {  // cross-hairs
  const Color c = Ink;
  p.StrokeCircle({64, 64}, 40, c, 8);
  p.StrokeCircle({64, 64}, 14, c, 6);
  // The four ticks run from 30 to 58 out from the centre, crossing the outer ring at 40 and
  // stopping short of the inner one.
  for (Vector2 d : {Vector2{1, 0}, Vector2{-1, 0}, Vector2{0, 1}, Vector2{0, -1}})
    p.Line(Vector2{64, 64} + d * 30, Vector2{64, 64} + d * 58, c, 8, LineCap::Butt);
}

void PaintFiringRate(Painter& p) {  // three cartridges
  // Case and rim each overlap the part painted before them by 2, so no gap shows between bullet,
  // case and rim.
  for (int i = 0; i < 3; ++i) {
    float x = 30.0f + i * 26;
    const Vector2 tip[] = {{x, 40}, {x + 9, 16}, {x + 18, 40}};
    p.FillPolygon(tip, Color::Hex(0x9C5A28));
    p.FillRect({x, 38, 18, 66}, Color::Hex(0xC9A03A));
    p.FillRect({x - 2, 102, 22, 10}, Color::Hex(0x8E7020));
  }
}

// A card: a parchment face with a darker painted edge and a light along the top, sliced.
void PaintTile(Painter& p) {
  // The shadow lies 2 right and 4 down of the card and ends at 94, inside the 96 canvas.
  p.FillRoundedRect({2, 4, 92, 90}, 18, Color(0, 0, 0, 0.35f));
  p.FillRoundedRect({0, 0, 92, 90}, 18, Color::Hex(0xB8AB88));
  p.FillRoundedRect({3, 3, 86, 84}, 16, Paint::Linear({0, 3}, {0, 87}, Color::Hex(0xF1EAD6), Color::Hex(0xDCD0B2)));
}

// Five cells, the first `level` of them filled: one a level bought.
void PaintUpgradeBar(Painter& p, int level) {
  const float cell = 68, gap = 6, h = 36;
  for (int i = 0; i < 5; ++i) {
    Rect r{2 + i * (cell + gap), 4, cell, h};
    p.FillRoundedRect(r, 8, Color::Hex(0x3A332A));
    if (i < level) {
      p.FillRoundedRect({r.x + 3, r.y + 3, r.width - 6, r.height - 6}, 6,
                        Paint::Linear({0, r.y}, {0, r.y + h}, Color::Hex(0x9CCB5E), Color::Hex(0x5F8F3D)));
    }
  }
}

void PaintRatingStar(Painter& p) {
  Star(p, {64, 68}, 58, 24, GoldDark);
  Star(p, {64, 64}, 54, 22, Paint::Linear({20, 14}, {108, 114}, Color::Hex(0xFCE8A8), Gold));
}

// A film reel behind a round play mark.
void PaintFilm(Painter& p) {
  const Color reel = Color::Hex(0x3A3F46);
  p.FillCircle({44, 42}, 30, reel);
  p.FillCircle({84, 42}, 30, reel);
  for (Vector2 c : {Vector2{44, 42}, Vector2{84, 42}}) {
    p.FillCircle(c, 9, Color::Hex(0x9AA0A6));
    for (int i = 0; i < 4; ++i) {
      // Four holes a quarter turn apart, starting at 45 degrees. At 18 from the reel's centre they
      // clear both the hub and the rim.
      const float a = static_cast<float>(i) * 1.5708f + 0.785f;
      p.FillCircle({c.x + std::cos(a) * 18, c.y + std::sin(a) * 18}, 6, Color::Hex(0x22262B));
    }
  }
  // The green disc is painted last, over the lower part of both reels, so the play mark stays in
  // front.
  p.FillCircle({64, 84}, 38, Color::Hex(0x2F5A1E));
  p.FillCircle({64, 82}, 36, Paint::Linear({0, 46}, {0, 118}, Color::Hex(0x8FC25A), Color::Hex(0x4E7F2E)));
  const Vector2 play[] = {{52, 62}, {86, 82}, {52, 102}};
  p.FillPolygon(play, Color::white());
}

// Pairs each icon name with its painter. A name declared in the header has a picture only once it
// is listed here.
std::vector<Recipe> IconRecipes() {
  auto icon = [](std::string_view name, void (*paint)(Painter&)) {
    return Recipe{std::string(name), {S, S}, paint, {}};
  };
  std::vector<Recipe> out = {
      icon(icons::Coin, PaintCoin),         icon(icons::Lock, PaintLock),
      icon(icons::Badge, PaintBadge),       icon(icons::HardMode, PaintHardMode),
      icon(icons::SoundOn, PaintSoundOn),   icon(icons::SoundOff, PaintSoundOff),
      icon(icons::Back, PaintBack),         icon(icons::Plus, PaintPlus),
      icon(icons::Trench, PaintTrench),     icon(icons::Speed, PaintSpeed),
      icon(icons::Range, PaintRange),       icon(icons::FiringRate, PaintFiringRate),
      icon(icons::RatingStar, PaintRatingStar), icon(icons::Film, PaintFilm),
  };
  // The margins of 24 must take in the whole of the rounded corners, or they would be stretched
  // with the middle. The card's bottom corners begin at y = 72, exactly 24 from the canvas edge.
  out.push_back({std::string(icons::Tile), {96, 96}, PaintTile, {{0.5f, 0.5f}, 100, {24, 24, 24, 24}}});
  for (int level = 0; level <= 5; ++level)
    out.push_back({icons::UpgradeBar(level), {372, 44}, [level](Painter& p) { PaintUpgradeBar(p, level); }, {}});
  return out;
}

}  // namespace

// Clamping keeps the name among the six that are painted: -1 gives "bar/upgrade_0" and 7 gives
// "bar/upgrade_5". The range must match the loop in IconRecipes.
std::string icons::UpgradeBar(int level) { return "bar/upgrade_" + std::to_string(std::clamp(level, 0, 5)); }

// The static is built on the first call, painting all the icons at once, and lives until the
// program ends, so the reference stays valid.
const SpriteAtlas& IconAtlas() {
  static const SpriteAtlas atlas = paint_parts::BuildCanvasAtlas(IconRecipes());
  return atlas;
}

// The first call from anywhere pays for painting the whole atlas, unless IconAtlas has been called
// ahead.
Sprite IconSprite(std::string_view name) { return IconAtlas().Get(std::string(name)); }

}  // namespace kw

/*
 * Paints a poster for each country asked for and keeps it in an atlas of its own, so later
 * requests reuse it. The atlas recipe runs PaintScene and then PaintPaper, and that order matters:
 * the scene spills over its frame and the paper covers the spill. Both take their colours from the
 * country's palette, and the places for the words come from HouseAdPosterLayout; no text is
 * painted here. The recipe can run again on another thread, so it works from its own copy of the
 * name, and the count of paintings is atomic.
 */
#include "menus/house_ad_art.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "platform/render/painter.h"
#include "platform/sprite/sprite_atlas.h"
#include "ui/art/country_flag.h"
#include "ui/art/paint_parts.h"
#include "ui/palette.h"
#include "units/art/figure.h"
#include "units/art/soldier_body.h"
#include "units/art/soldier_look.h"

namespace kw {

namespace {

using L = HouseAdPosterLayout;
constexpr float Pi = 3.14159265f;

// Countries differ in their accent and light colours; ink and paper are common to them.
HouseAdPalette Palette(uint32_t accent, uint32_t light) {
  return {Color::Hex(accent), Color::Hex(light), palette::Ink, palette::Parchment};
}

// Built once, on the first call, and not changed afterwards, so references into it stay valid.
// std::less<> lets a string_view be looked up without making a string.
const std::map<std::string, HouseAdPalette, std::less<>>& Palettes() {
  static const std::map<std::string, HouseAdPalette, std::less<>> palettes = {
      {"aldmark", Palette(0xA8362E, 0xE7B98A)},
      {"verenne", Palette(0x35568F, 0xB9C9DE)},
      {"carrow", Palette(0x3E6A3F, 0xE5C98E)},
      {"ostvald", Palette(0x3A3D42, 0xC9C2B4)},
      {"sarkan", Palette(0x93302C, 0xE8C79A)},
      {"liria", Palette(0x2D6B66, 0xBFD8CF)},
      {"varosk", Palette(0x5E2F63, 0xD9C3DA)},
  };
  return palettes;
}

// The country's flag, the campaign cards' picture of it, flying to the right from the top of
// its pole: painted flat, then each point of the poster read from the cloth under the wave.
void PaintFlag(Painter& p, const HouseAdPalette& c, std::string_view country, Vector2 top, float width) {
  const float height = width * flag_art::FlagHeight / flag_art::FlagWidth;
  // How far the cloth is shifted down at u, from 0 at the pole to 1 at the free end. Both terms
  // grow with u, so the cloth stays fixed at the pole and swings more further out; at the end it
  // hangs about 10 + 26 = 36 lower.
  auto wave = [](float u) { return std::sin(u * 2.4f * Pi - 0.6f) * 16 * u + u * 26; };
  // Output pixels per poster unit. The flat cloth is painted at the resolution it will be seen at,
  // so a larger output doesn't show a stretched, blurred flag.
  const float scale = static_cast<float>(p.OutputSize().width) / static_cast<float>(p.Width());
  const PixelSize pixels{static_cast<int>(std::ceil(width * scale)) + 1, static_cast<int>(std::ceil(height * scale)) + 1};
  Painter flat({static_cast<int>(flag_art::FlagWidth), static_cast<int>(flag_art::FlagHeight)}, pixels);
  flag_art::PaintCountryFlag(flat, country, {0, 0, flag_art::FlagWidth, flag_art::FlagHeight});
  const Image cloth = flat.ToImage();
  auto sample = [&cloth](float x, float y) {  // bilinear, in the cloth's pixels
    // A pixel's colour belongs to its centre, so half a pixel comes off before rounding down.
    // Clamping repeats the border pixels, which keeps the reads inside the image at the edges.
    x = std::clamp(x - 0.5f, 0.0f, cloth.Width() - 1.0f);
    y = std::clamp(y - 0.5f, 0.0f, cloth.Height() - 1.0f);
    const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    const int x1 = std::min(x0 + 1, cloth.Width() - 1), y1 = std::min(y0 + 1, cloth.Height() - 1);
    const float fx = x - x0, fy = y - y0;
    return Color::Lerp(Color::Lerp(cloth.Pixel(x0, y0).ToColor(), cloth.Pixel(x1, y0).ToColor(), fx),
                       Color::Lerp(cloth.Pixel(x0, y1).ToColor(), cloth.Pixel(x1, y1).ToColor(), fx), fy);
  };
  // The lowest and highest shift over 49 points, so that the field below is tall enough for the
  // waving cloth and no flag is cut off at the bottom.
  float low = 0, high = 0;
  for (int i = 0; i <= 48; ++i) {
    low = std::min(low, wave(i / 48.0f));
    high = std::max(high, wave(i / 48.0f));
  }
  p.FillField({top.x, top.y + low, width, height + high - low}, [&](Vector2 at) {
    // Works backwards from a poster point to the cloth by undoing the wave, so no holes open where
    // the cloth is stretched. Points that land off the cloth stay clear.
    const float u = (at.x - top.x) / width, v = (at.y - top.y - wave(u)) / height;
    if (u < 0 || u > 1 || v < 0 || v > 1) return Color::clear();
    return sample(u * cloth.Width(), v * cloth.Height());
  });
  auto edge = [&](float y0) {
    std::vector<Vector2> row;
    for (int i = 0; i <= 24; ++i) {
      float u = i / 24.0f;
      row.push_back({top.x + u * width, top.y + y0 + wave(u)});
    }
    return row;
  };
  // Folds: darker bands where the cloth turns away from the light.
  const auto upper = edge(0), lower = edge(height);
  for (float u : {0.28f, 0.7f}) {
    // An index into the 25 edge points: 0.28 gives 6 and 0.7 gives 16. The band reaches to i + 3,
    // so i must not pass 21.
    int i = static_cast<int>(u * 24);
    std::vector<Vector2> fold = {upper[i], upper[i + 3], lower[i + 3], lower[i]};
    p.FillPolygon(fold, Color(0, 0, 0, 0.16f));
  }
  std::vector<Vector2> outline(upper.begin(), upper.end());
  // The lower edge is added backwards, so the outline runs round the cloth and doesn't cross
  // itself.
  outline.insert(outline.end(), lower.rbegin(), lower.rend());
  p.StrokePolyline(outline, c.ink, {4, LineCap::Round, LineJoin::Round}, true);
}

// The charging soldier of the country, about 450 pixels tall, feet at `feet`.
void PaintSoldier(Painter& p, const art::Look& look, Vector2 feet, float scale) {
  art::Pose pose;
  art::WalkLegs(pose, 0.3f, 1.7f, 1.2f);
  pose.lean = 16;
  pose.headTilt = -6;
  pose.weaponAt = {9, 7};
  pose.weaponAngle = 24;
  art::SoldierParts parts{art::Gear{art::WeaponKind::Rifle, art::BackItem::Pack, false, true}, 2.5f};
  art::Figure body;
  // The pose has to be complete by now, since the figure is built from it.
  art::BuildSoldier(body, look, parts, pose);
  // His shadow on the parapet, then him.
  p.FillEllipse({feet.x + 10, feet.y + 4}, {26 * scale, 4 * scale}, Color(0, 0, 0, 0.28f));
  body.Paint(p, feet, scale, 1.2f);
}

void PaintScene(Painter& p, const HouseAdPalette& c, std::string_view country, const art::Look& look) {
  const Rect pic = L::Picture;
  // The soldier's feet are placed at the same x, 470, so the sun and its rays spread out from
  // behind him.
  const Vector2 sun{pic.x + 470, pic.y + 500};
  // Sky, warm at the horizon.
  p.FillRect(pic, Paint::Linear({0, pic.y}, {0, pic.y + 560}, Color::Lerp(c.accentLight, c.accent, 0.25f),
                                Color::Lerp(c.accentLight, c.paper, 0.6f)));
  // The sunburst behind him.
  for (int i = 0; i < 36; i += 2) {
    // A step is 10 degrees and the loop takes every second one, which makes 18 rays with equal
    // gaps. They are 1400 long with no clipping; PaintPaper covers what passes the picture's edge.
    float a0 = i * Pi / 18, a1 = (i + 1) * Pi / 18;
    std::vector<Vector2> ray = {sun, sun + Vector2{std::cos(a0), std::sin(a0)} * 1400,
                                sun + Vector2{std::cos(a1), std::sin(a1)} * 1400};
    p.FillPolygon(ray, c.accent.WithAlpha(0.42f));
  }
  p.FillCircle(sun, 128, Color::Lerp(c.paper, c.accentLight, 0.35f));
  p.StrokeCircle(sun, 128, c.accent.WithAlpha(0.8f), 6);
  p.StrokeCircle(sun, 146, c.accent.WithAlpha(0.45f), 3);

  // Far off: smoke of the line and broken trees.
  const Color haze = Color::Lerp(c.ink, c.accentLight, 0.55f).WithAlpha(0.55f);
  for (int i = 0; i < 7; ++i) {
    float x = pic.x + 30 + i * 120.0f + (i % 2) * 30;
    p.FillEllipse({x, pic.y + 590.0f - (i % 3) * 10}, {70, 26 + (i % 3) * 8.0f}, haze);
  }
  for (float x : {pic.x + 90.0f, pic.x + 650.0f, pic.x + 735.0f}) {
    p.Line({x, pic.y + 600}, {x + 6, pic.y + 480}, Color::Lerp(c.ink, c.accentLight, 0.3f), 9);
    p.Line({x + 4, pic.y + 530}, {x + 34, pic.y + 500}, Color::Lerp(c.ink, c.accentLight, 0.3f), 5);
  }

  // The ground he leaves, a parapet of sandbags along the front.
  std::vector<Vector2> ground = {{pic.x, pic.y + 610}};
  // The wavy top of the ground, left to right; the two bottom corners added after it close the
  // shape.
  for (int i = 1; i <= 16; ++i) {
    float u = i / 16.0f;
    ground.push_back({pic.x + u * pic.width, pic.y + 612 + std::sin(u * 7.3f) * 10 - u * 8});
  }
  ground.push_back({pic.xMax(), pic.yMax()});
  ground.push_back({pic.x, pic.yMax()});
  p.FillPolygon(ground, Color::Lerp(c.ink, Color::Hex(0x6B5436), 0.45f));
  p.FillRect({pic.x, pic.y + 700, pic.width, pic.height - 700}, Color::Lerp(c.ink, Color::Hex(0x4A3826), 0.3f));
  const Color sack = Color::Hex(0xA58E62), sackShade = Color::Hex(0x7C6845);
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < 9; ++i) {
      // The second row is shifted by half a bag's step and raised by 34, less than a bag's height
      // of 40, so it overlaps the first by 6. The rows start 40 outside the picture, so no gap
      // shows at the left edge.
      float x = pic.x - 40 + i * 100.0f + row * 50;
      float y = pic.y + 690 - row * 34.0f;
      p.FillRoundedRect({x, y, 96, 40}, 16, sack);
      p.FillRoundedRect({x, y + 22, 96, 18}, 9, sackShade);
      p.StrokeRoundedRect({x, y, 96, 40}, 16, c.ink.WithAlpha(0.7f), 3);
    }
  }
  // Barbed wire on its posts in front of him.
  const Color wire = Color::Lerp(c.ink, Color::Hex(0x50453A), 0.4f);
  for (float x : {pic.x + 610.0f, pic.x + 720.0f}) p.Line({x, pic.y + 680}, {x - 8, pic.y + 590}, wire, 8);
  std::vector<Vector2> coil;
  for (int i = 0; i <= 40; ++i) {
    float u = i / 40.0f;
    // 28 radians over the whole length make about four and a half loops, sinking by 6 towards the
    // right.
    coil.push_back({pic.x + 560 + u * 240, pic.y + 615 + std::sin(u * 28) * 18 + u * 6});
  }
  p.StrokePolyline(coil, wire, {3, LineCap::Round, LineJoin::Round}, false);

  // The flag over him, then the man himself.
  const Vector2 poleTop{pic.x + 150, pic.y + 120};
  // From here the order is depth: the pole, the flag over it, then the soldier in front of both.
  p.Line({poleTop.x, pic.y + 700}, poleTop, c.ink, 11);
  p.FillCircle(poleTop + Vector2{0, -8}, 11, Color::Hex(0xC9A23A));
  PaintFlag(p, c, country, poleTop + Vector2{4, 6}, 270);
  PaintSoldier(p, look, {pic.x + 470, pic.y + 712}, 7.2f);

  p.StrokeRect(pic, c.ink, 6);
}

// Has to run after PaintScene. The four strips leave just the picture open and hide whatever was
// painted beyond it.
void PaintPaper(Painter& p, const HouseAdPalette& c) {
  const float w = L::Width, h = L::Height;
  const Rect pic = L::Picture;
  // The paper around the picture and under the text column.
  p.FillRect({0, 0, w, pic.y}, c.paper);
  p.FillRect({0, pic.yMax(), w, h - pic.yMax()}, c.paper);
  p.FillRect({0, 0, pic.x, h}, c.paper);
  p.FillRect({pic.xMax(), 0, w - pic.xMax(), h}, c.paper);

  // The column: a band for the headline, a ruled divider with stars, the plaque at the foot.
  const Rect band = L::HeaderBand, cta = L::CallToAction, col = L::Column;
  p.FillRect(band, c.accent);
  p.Line({band.x, band.yMax() + 10}, {band.xMax(), band.yMax() + 10}, c.accent, 4);
  const float dividerY = col.y + 392;
  // The rules stop 70 from the middle. The outer stars reach 40 + 11 = 51, which leaves 19 of
  // clear paper on either side.
  p.Line({col.x + 40, dividerY}, {col.center().x - 70, dividerY}, c.ink, 3);
  p.Line({col.center().x + 70, dividerY}, {col.xMax() - 40, dividerY}, c.ink, 3);
  for (int i = -1; i <= 1; ++i) {
    const float r = i == 0 ? 17 : 11;
    paint_parts::Star(p, {col.center().x + i * 40.0f, dividerY}, r, r * 0.42f, c.accent);
  }
  p.FillRoundedRect(cta, 14, Color::Lerp(c.accent, c.ink, 0.25f));
  p.StrokeRoundedRect({cta.x + 8, cta.y + 8, cta.width - 16, cta.height - 16}, 9, c.paper.WithAlpha(0.85f), 3);
  p.StrokeRect(col, c.ink, 3);

  // Print on old paper: fibres, blotches, worn edges, a double rule around it all.
  p.SetComposite(Composite::Atop);
  // Both ends of the noise have the same colour and differ in alpha, so it stains the paper by
  // varying amounts and brings in no second tint.
  p.FillNoise({0, 0, w, h}, Color(0.35f, 0.25f, 0.12f, 0), Color(0.35f, 0.25f, 0.12f, 0.10f), 3, 17);
  p.FillNoise({0, 0, w, h}, Color(0.40f, 0.28f, 0.12f, 0), Color(0.40f, 0.28f, 0.12f, 0.16f), 140, 5, 2);
  const Color wear = Color(0.30f, 0.20f, 0.10f, 0.30f), none = Color(0.30f, 0.20f, 0.10f, 0);
  // Each band fades to the same brown at zero alpha, so the wear ends without a visible line. The
  // bands overlap in the corners, which come out darker.
  p.FillRect({0, 0, w, 60}, Paint::Linear({0, 0}, {0, 60}, wear, none));
  p.FillRect({0, h - 60, w, 60}, Paint::Linear({0, h}, {0, h - 60}, wear, none));
  p.FillRect({0, 0, 60, h}, Paint::Linear({0, 0}, {60, 0}, wear, none));
  p.FillRect({w - 60, 0, 60, h}, Paint::Linear({w, 0}, {w - 60, 0}, wear, none));
  p.SetComposite(Composite::Over);
  p.StrokeRect({14, 14, w - 28, h - 28}, c.ink, 4);
  p.StrokeRect({24, 24, w - 48, h - 48}, c.ink.WithAlpha(0.8f), 1.5f);
  // Drawing pins at the corners, as it hangs on a wall.
  for (Vector2 pin : {Vector2{34, 34}, Vector2{w - 34, 34}, Vector2{34, h - 34}, Vector2{w - 34, h - 34}}) {
    // The shadow falls down and to the right and the glint sits up and to the left, so the pins
    // look lit from the top left.
    p.FillCircle(pin + Vector2{3, 4}, 13, Color(0, 0, 0, 0.3f));
    p.FillCircle(pin, 13, Color::Hex(0xB0873A));
    p.FillCircle(pin + Vector2{-4, -4}, 5, Color::Hex(0xE6CB8A));
  }
}

std::atomic<int> g_painted{0};

}  // namespace

const HouseAdPalette& HouseAdPaletteOf(std::string_view country) {
  const auto& all = Palettes();
  auto it = all.find(country);
  // An unknown country gets the first palette in name order, aldmark, so a country added ahead of
  // it in the alphabet would become the fallback.
  return it != all.end() ? it->second : all.begin()->second;
}

// The atlases are kept for the life of the program under the name asked for, so an unknown country
// gets its own atlas in the fallback colours. The map has no lock: call this from one thread.
Sprite HouseAdPoster(std::string_view country) {
  static std::map<std::string, SpriteAtlas, std::less<>> atlases;
  auto it = atlases.find(country);
  if (it == atlases.end()) {
    // The recipe keeps this copy, since it may run again long after the caller's view has ended.
    const std::string name(country);
    AtlasBuilder b(2048, 2);
    b.Add("poster", PixelSize{static_cast<int>(L::Width), static_cast<int>(L::Height)},
          [name](Painter& p) {
            // Only paints: the atlas may run this again on a painting thread.
            g_painted.fetch_add(1, std::memory_order_relaxed);
            const HouseAdPalette& c = HouseAdPaletteOf(name);
            PaintScene(p, c, name, art::CountryLook(name));
            PaintPaper(p, c);
          },
          SpriteSettings{{0.5f, 0.5f}, 1, {}});
    it = atlases.emplace(name, b.Build()).first;
  }
  return it->second.Get("poster");
}

// Counts runs of the recipe and not different posters: one that the atlas paints twice counts
// twice.
int PaintedHouseAdPosters() { return g_painted.load(); }

}  // namespace kw

/*
 * Paints the default widget pictures from code and packs them into one atlas. Each recipe is
 * registered with the builder under a name, the atlas is built, and the sprites are then fetched
 * by those same names into the skin's fields. The result lives in a function-local static, so the
 * recipes are set up once and shared by every caller.
 */
#include "platform/ui/ui_skin.h"

#include <cmath>

#include "platform/render/painter.h"

namespace kw::ui {

namespace {

void RoundedBox(Painter& p, float radius, float lip) {
  // Only the width is read, so the box is meant for square pictures.
  const float s = static_cast<float>(p.Width());
  // Lip: a darker band along the bottom, read as thickness.
  p.FillRoundedRect({1, 1, s - 2, s - 2}, radius, Color(0.62f, 0.62f, 0.62f, 1));
  // The lighter face is shorter by the lip: at size 64 with a lip of 6 it is 56 high over a 62
  // high base, leaving 6 units of the darker band showing.
  p.FillRoundedRect({1, 1, s - 2, s - 2 - lip}, radius,
                    Paint::Linear({0, 0}, {0, s}, Color::white(), Color(0.86f, 0.86f, 0.86f, 1)));
  p.StrokeRoundedRect({1.5f, 1.5f, s - 3, s - 3}, radius, Color(0, 0, 0, 0.35f), 2);
}

// A rounded square of shadow, dark inside a 32-unit core and fading out over 32 more.
Color Glow(Vector2 at) {
  // Distance outside the core, as a share of the 32-unit fade. At (80, 48) dx is (32 - 16) / 32 =
  // 0.5, so a is 0.5 and the squared alpha 0.25; at x = 96 it reaches 0.
  float dx = std::max(0.0f, std::fabs(at.x - 48) - 16) / 32, dy = std::max(0.0f, std::fabs(at.y - 48) - 16) / 32;
  float a = Mathf::Clamp01(1 - std::sqrt(dx * dx + dy * dy));
  return Color(0, 0, 0, a * a);
}

}  // namespace

const UISkin& UISkin::Default() {
  static UISkin skin = [] {
    UISkin k;
    AtlasBuilder b(ArtSpace::Canvas, 1024, 2);
    // Borders of 24 are wider than the corner radii used with them (18 and 16), so the corners
    // keep their shape and only the 16 units in the middle stretch.
    const SpriteSettings sliced20{{0.5f, 0.5f}, 100, {24, 24, 24, 24}};
    b.Add("panel", {64, 64}, [](Painter& p) { p.FillRoundedRect({0.5f, 0.5f, 63, 63}, 18, Color::white()); },
          sliced20);
    b.Add("button", {64, 64}, [](Painter& p) { RoundedBox(p, 16, 6); }, sliced20);
    b.Add("frame", {64, 64}, [](Painter& p) { p.StrokeRoundedRect({2, 2, 60, 60}, 16, Color::white(), 4); }, sliced20);
    b.Add("field", {48, 48},
          [](Painter& p) {
            p.FillRoundedRect({0.5f, 0.5f, 47, 47}, 10, Color(0.8f, 0.8f, 0.8f, 1));
            p.FillRoundedRect({2.5f, 4.5f, 43, 41}, 9, Color::white());
          },
          {{0.5f, 0.5f}, 100, {16, 16, 16, 16}});
    b.Add("circle", {256, 256}, [](Painter& p) { p.FillCircle({128, 128}, 126, Color::white()); });
    b.Add("ring", {256, 256}, [](Painter& p) { p.StrokeCircle({128, 128}, 120, Color::white(), 12); });
    b.Add("glow", {96, 96}, [](Painter& p) { p.FillField({0, 0, 96, 96}, Glow); }, {{0.5f, 0.5f}, 100, {40, 40, 40, 40}});
    k.atlas = b.Build();
    // The names must match those passed to Add above.
    k.panel = k.atlas.Get("panel");
    k.button = k.atlas.Get("button");
    k.frame = k.atlas.Get("frame");
    k.field = k.atlas.Get("field");
    k.circle = k.atlas.Get("circle");
    k.ring = k.atlas.Get("ring");
    k.glow = k.atlas.Get("glow");
    return k;
  }();
  return skin;
}

}  // namespace kw::ui

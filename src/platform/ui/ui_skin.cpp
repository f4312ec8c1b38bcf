#include "platform/ui/ui_skin.h"

#include <cmath>

#include "platform/render/painter.h"

namespace kw::ui {

namespace {
Image RoundedBox(int size, float radius, float lip) {
  Painter p(size, size);
  const float s = static_cast<float>(size);
  // Lip: a darker band along the bottom, read as thickness.
  p.FillRoundedRect({1, 1, s - 2, s - 2}, radius, Color(0.62f, 0.62f, 0.62f, 1));
  p.FillRoundedRect({1, 1, s - 2, s - 2 - lip}, radius,
                    Paint::Linear({0, 0}, {0, s}, Color::white(), Color(0.86f, 0.86f, 0.86f, 1)));
  p.StrokeRoundedRect({1.5f, 1.5f, s - 3, s - 3}, radius, Color(0, 0, 0, 0.35f), 2);
  return p.ToImage();
}
}  // namespace

const UISkin& UISkin::Default() {
  static UISkin skin = [] {
    UISkin k;
    AtlasBuilder b(1024, 2);
    const SpriteSettings sliced20{{0.5f, 0.5f}, 100, {24, 24, 24, 24}};
    {
      Painter p(64, 64);
      p.FillRoundedRect({0.5f, 0.5f, 63, 63}, 18, Color::white());
      b.Add("panel", p.ToImage(), sliced20);
    }
    b.Add("button", RoundedBox(64, 16, 6), sliced20);
    {
      Painter p(64, 64);
      p.StrokeRoundedRect({2, 2, 60, 60}, 16, Color::white(), 4);
      b.Add("frame", p.ToImage(), sliced20);
    }
    {
      Painter p(48, 48);
      p.FillRoundedRect({0.5f, 0.5f, 47, 47}, 10, Color(0.8f, 0.8f, 0.8f, 1));
      p.FillRoundedRect({2.5f, 4.5f, 43, 41}, 9, Color::white());
      b.Add("field", p.ToImage(), {{0.5f, 0.5f}, 100, {16, 16, 16, 16}});
    }
    {
      Painter p(256, 256);
      p.FillCircle({128, 128}, 126, Color::white());
      b.Add("circle", p.ToImage());
      Painter r(256, 256);
      r.StrokeCircle({128, 128}, 120, Color::white(), 12);
      b.Add("ring", r.ToImage());
    }
    {
      Image glow(96, 96, Color32(0, 0, 0, 0));
      for (int y = 0; y < 96; ++y) {
        for (int x = 0; x < 96; ++x) {
          float dx = std::max(0.0f, std::fabs(x + 0.5f - 48) - 16) / 32, dy = std::max(0.0f, std::fabs(y + 0.5f - 48) - 16) / 32;
          float d = std::sqrt(dx * dx + dy * dy);
          float a = Mathf::Clamp01(1 - d);
          glow.SetPixel(x, y, Color32(0, 0, 0, static_cast<uint8_t>(a * a * 255)));
        }
      }
      b.Add("glow", glow, {{0.5f, 0.5f}, 100, {40, 40, 40, 40}});
    }
    k.atlas = b.Build();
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

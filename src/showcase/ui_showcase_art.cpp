/*
 * Paints the ten icons with flat shapes in a 128 by 128 space, y running down, and serves them by
 * name from one shared atlas. Each painter function is a recipe that lays its shapes in order, so
 * a later shape covers an earlier one. The first call of the accessor registers them all and
 * builds the atlas; later calls return the same one.
 */
#include "showcase/ui_showcase_art.h"

#include <cmath>
#include <vector>

#include "platform/render/painter.h"
#include "ui/palette.h"

namespace kw::ui {

namespace {
// The painters below use literal coordinates made for 128, so a change here resizes the canvas but
// not the drawings.
constexpr int S = 128;
const Color Ink = palette::Ink;

void Helmet(Painter& p, Color shell) {
  p.FillEllipse({64, 70}, {40, 34}, shell);
  p.FillRect({10, 68, 108, 40}, Color::clear());
  // Erase cuts the ellipse off from y = 72 down and leaves the dome. Over must come back before
  // the brim and the face, or they would cut holes too.
  p.SetComposite(Composite::Erase);
  p.FillRect({0, 72, 128, 56}, Color::white());
  p.SetComposite(Composite::Over);
  p.FillRoundedRect({14, 66, 100, 12}, 6, Color::Lerp(shell, Color::black(), 0.25f));
  p.FillEllipse({64, 90}, {22, 18}, Color::Hex(0xE2B48C));
  p.FillRect({40, 92, 48, 4}, Ink.WithAlpha(0.35f));
  p.StrokeEllipse({64, 70}, {40, 34}, Ink.WithAlpha(0.2f), 2);
}

void Grenade(Painter& p) {
  p.FillRoundedRect({54, 14, 20, 26}, 4, Color::Hex(0x8A7F6A));
  p.Line({74, 24}, {98, 50}, Color::Hex(0xB8B09C), 6);
  p.FillEllipse({64, 78}, {32, 40}, Color::Hex(0x5E6B3C));
  for (int i = 0; i < 3; ++i) p.Line({34, 60.0f + i * 18}, {94, 60.0f + i * 18}, Ink.WithAlpha(0.35f), 3);
  p.Line({64, 40}, {64, 118}, Ink.WithAlpha(0.3f), 3);
}

void Shell(Painter& p) {
  const Vector2 tip[] = {{44, 46}, {64, 8}, {84, 46}};
  p.FillPolygon(tip, Color::Hex(0xB5651D));
  p.FillRect({44, 44, 40, 64}, Color::Hex(0xC9A227));
  p.FillRect({40, 104, 48, 14}, Color::Hex(0x9B7D1A));
  p.FillRect({44, 58, 40, 6}, Ink.WithAlpha(0.3f));
}

void Gas(Painter& p) {
  const Color cloud = Color::Hex(0xB9C46A);
  p.FillCircle({44, 72}, 26, cloud);
  p.FillCircle({72, 56}, 30, cloud);
  p.FillCircle({90, 80}, 22, cloud);
  p.FillRoundedRect({22, 76, 88, 28}, 14, cloud);
  p.FillCircle({56, 66}, 6, Color::Hex(0x6F7A2E));
  p.FillCircle({80, 74}, 5, Color::Hex(0x6F7A2E));
}

void Gun(Painter& p) {
  // The turn applies to the barrel alone; without Restore the shield and the wheel would be moved
  // and rotated as well.
  p.Save();
  p.Translate({60, 70});
  p.Rotate(-18);
  p.FillRoundedRect({-6, -9, 70, 18}, 6, Color::Hex(0x4A4F52));
  p.Restore();
  p.FillRoundedRect({30, 62, 46, 26}, 6, Color::Hex(0x5E6B3C));
  p.FillCircle({46, 96}, 20, Color::Hex(0x6B4E2E));
  p.StrokeCircle({46, 96}, 20, Ink, 4);
  p.FillCircle({46, 96}, 5, Ink);
}

void MachineGun(Painter& p) {
  p.FillRoundedRect({18, 50, 80, 20}, 6, Color::Hex(0x4A4F52));
  p.FillRect({96, 56, 22, 8}, Color::Hex(0x3A3E40));
  p.FillRoundedRect({30, 40, 40, 14}, 4, Color::Hex(0x6B4E2E));
  p.Line({50, 70}, {30, 110}, Color::Hex(0x3A3E40), 6);
  p.Line({60, 70}, {84, 110}, Color::Hex(0x3A3E40), 6);
}

void Coin(Painter& p) {
  p.FillCircle({64, 64}, 56, Color::Hex(0xC99A2E));
  p.FillCircle({64, 60}, 48, Color::Hex(0xF2CD5C));
  p.StrokeCircle({64, 60}, 36, Color::Hex(0xC99A2E), 5);
}

void Star(Painter& p) {
  std::vector<Vector2> pts;
  for (int i = 0; i < 10; ++i) {
    // Ten points 36 degrees apart, starting straight up: i = 0 gives the tip (64, 10), and odd
    // points fall on the inner radius of 24.
    float a = -Mathf::PI / 2 + i * Mathf::PI / 5;
    float r = i % 2 ? 24.0f : 58.0f;
    pts.push_back({64 + r * std::cos(a), 68 + r * std::sin(a)});
  }
  // White, so that an image's tint becomes the star's colour.
  p.FillPolygon(pts, Color::white());
}

void Lock(Painter& p) {
  p.StrokeRoundedRect({40, 18, 48, 60}, 22, Color::Hex(0x8C8C8C), 12);
  p.FillRoundedRect({28, 56, 72, 58}, 10, Color::Hex(0xB0A48A));
  p.FillCircle({64, 80}, 8, Ink);
  p.FillRect({60, 82, 8, 18}, Ink);
}
}  // namespace

const SpriteAtlas& UIShowcaseIcons() {
  static SpriteAtlas atlas = [] {
    AtlasBuilder b(ArtSpace::Canvas, 1024, 2);
    auto add = [&b](const char* name, PaintRecipe paint) { b.Add(name, {S, S}, std::move(paint)); };
    add("rifleman", [](Painter& p) { Helmet(p, Color::Hex(0x6B7F4E)); });
    add("officer", [](Painter& p) { Helmet(p, Color::Hex(0x4F6D7A)); });
    add("machinegun", MachineGun);
    add("grenade", Grenade);
    add("shell", Shell);
    add("gas", Gas);
    add("gun", Gun);
    add("coin", Coin);
    add("star", Star);
    add("lock", Lock);
    return b.Build();
  }();
  return atlas;
}

}  // namespace kw::ui

// Painted art: shapes, anti-aliased edges, gradients, noise, and straight alpha on the way out.
#include <gtest/gtest.h>

#include "platform/render/painter.h"
#include "platform/render/value_noise.h"

namespace kw {
namespace {

TEST(Painter, CircleIsSolidInsideClearOutsideAndAntiAliasedOnItsEdge) {
  Painter p(40, 40);
  p.FillCircle({20, 20}, 10, Color::red());
  Image img = p.ToImage();
  EXPECT_EQ(img.Pixel(20, 20), Color32(255, 0, 0, 255));
  EXPECT_EQ(img.Pixel(2, 2).a, 0);
  // Somewhere along the rim coverage is partial.
  int partial = 0;
  // The row's pixel centres lie half a pixel off the circle's centre, so the rim crosses it at
  // about 10.01 and 29.99. Its edge pixels are nearly full, which is why a single partial one is
  // enough.
  for (int x = 0; x < 40; ++x) {
    uint8_t a = img.Pixel(x, 20).a;
    if (a > 0 && a < 255) ++partial;
  }
  EXPECT_GE(partial, 1);
}

TEST(Painter, TranslucentPaintReadsBackAsStraightAlpha) {
  Painter p(4, 4);
  p.FillRect({0, 0, 4, 4}, Color(0.2f, 0.6f, 1.0f, 0.5f));
  // Straight alpha keeps the colour undimmed: 0.2 of 255 is 51, while a premultiplied red at half
  // alpha would read about 26.
  Color32 c = p.ToImage().Pixel(1, 1);
  EXPECT_NEAR(c.r, 51, 2);
  EXPECT_NEAR(c.g, 153, 2);
  EXPECT_NEAR(c.b, 255, 2);
  EXPECT_NEAR(c.a, 128, 1);
}

TEST(Painter, LinearGradientRunsBetweenItsEnds) {
  Painter p(100, 2);
  p.FillRect({0, 0, 100, 2}, Paint::Linear({0, 0}, {100, 0}, Color::black(), Color::white()));
  Image img = p.ToImage();
  // Taken at pixel centres, the ramp gives about 1 at x 0, 129 at x 50 and 254 at x 99.
  EXPECT_LT(img.Pixel(0, 0).r, 5);
  EXPECT_GT(img.Pixel(99, 0).r, 250);
  EXPECT_NEAR(img.Pixel(50, 0).r, 128, 4);
}

TEST(Painter, AtopNoiseTexturesTheShapeButKeepsItsOutline) {
  Painter p(32, 32);
  p.FillRect({8, 8, 16, 16}, Color::gray());
  // The noise is laid over the whole canvas, so the clear corner checked below shows that Atop
  // paints only where there was coverage.
  p.SetComposite(Composite::Atop);
  p.FillNoise({0, 0, 32, 32}, Color::black(), Color::white(), 4, 7);
  Image img = p.ToImage();
  EXPECT_EQ(img.Pixel(2, 2).a, 0);
  EXPECT_EQ(img.Pixel(16, 16).a, 255);
  // The extremes start crossed and are taken inside the square only; an untouched flat grey would
  // leave a spread of 0.
  int lo = 255, hi = 0;
  for (int y = 8; y < 24; ++y)
    for (int x = 8; x < 24; ++x) {
      lo = std::min<int>(lo, img.Pixel(x, y).r);
      hi = std::max<int>(hi, img.Pixel(x, y).r);
    }
  EXPECT_GT(hi - lo, 40);  // it varies
}

TEST(Painter, EraseCutsAHole) {
  Painter p(20, 20);
  p.FillRect({0, 0, 20, 20}, Color::blue());
  p.SetComposite(Composite::Erase);
  p.FillCircle({10, 10}, 4, Color::white());
  Image img = p.ToImage();
  EXPECT_EQ(img.Pixel(10, 10).a, 0);
  EXPECT_EQ(img.Pixel(1, 1).a, 255);
}

TEST(Painter, ThickLinesAndPolygonsCoverTheirArea) {
  Painter p(30, 30);
  // Six thick about y 15, the line covers rows 12 to 17, so row 13 is solid and row 10 clear.
  p.Line({2, 15}, {28, 15}, Color::white(), 6, LineCap::Butt);
  const Vector2 tri[] = {{0, 0}, {10, 0}, {0, 10}};
  // The long side runs along x + y = 10: pixel (2, 2) is well inside it and (9, 9) beyond.
  p.FillPolygon(tri, Color::green());
  Image img = p.ToImage();
  EXPECT_EQ(img.Pixel(15, 13).a, 255);
  EXPECT_EQ(img.Pixel(15, 10).a, 0);
  EXPECT_EQ(img.Pixel(2, 2), Color32(0, 255, 0, 255));
  EXPECT_EQ(img.Pixel(9, 9).a, 0);
}

TEST(ValueNoise, IsDeterministicBoundedAndSmooth) {
  for (float t = -3; t < 3; t += 0.137f) {
    float v = ValueNoise1D(t, 3);
    EXPECT_GE(v, -1);
    EXPECT_LE(v, 1);
    EXPECT_EQ(v, ValueNoise1D(t, 3));
    // A step of 0.01 may move the value by less than 0.1, so a jump between neighbouring cells
    // would show.
    EXPECT_LT(std::fabs(ValueNoise1D(t + 0.01f, 3) - v), 0.1f);
    float n = FractalNoise2D(t, -t, 9, 3);
    EXPECT_GE(n, 0);
    EXPECT_LE(n, 1);
  }
  EXPECT_EQ(ValueNoise1D(0, 5), 0);
  EXPECT_NE(ValueNoise2D(0.5f, 0.5f, 1), ValueNoise2D(0.5f, 0.5f, 2));
}

}  // namespace
}  // namespace kw

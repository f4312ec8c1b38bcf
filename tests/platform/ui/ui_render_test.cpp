// What the canvas draws, checked in the software renderer's pixels: radial and linear fills,
// nine-slicing, materials, masks, canvas order and labels.
#include "platform/render/sdl_render_device.h"
#include "platform/ui/rect_mask.h"
#include "ui_fixture.h"

namespace kw::ui {
namespace {

// Draws real frames into a software surface and judges the UI by the colour of single pixels. The
// fixture attaches its surface to the render system for the length of a test, and the tests place
// elements at known screen points, change a property and sample again. Sampling draws a new frame
// first, so a change shows in the next check without any step of the harness.
class UIRenderTest : public UITest {
 protected:
  UIRenderTest() : device({1920, 1080}) {
    h.engine().System<RenderSystem>().SetDevice(&device);
  }
  // The surface is a member of this class and is destroyed before the harness in the base class,
  // so the render system must let go of it here.
  ~UIRenderTest() override { h.engine().System<RenderSystem>().SetDevice(nullptr); }
  Color32 Draw(Vector2 p) {
    h.engine().System<RenderSystem>().DrawFrame();
    return device.PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  bool IsRed(Vector2 p) {
    Color32 c = Draw(p);
    // Loose bounds rather than an exact match leave room for blending and rounding.
    return c.r > 200 && c.g < 60;
  }
  SdlSurfaceDevice device;
};

TEST_F(UIRenderTest, RadialFillSweepsFromItsOrigin) {
  Image& clock = CreateImage("Clock", *canvas, {}, Color::red());
  PutAt(clock, {500, 500}, {200, 200});
  // Sample points one per eighth of the circle, clockwise on screen from the bottom.
  const Vector2 bottomLeft{440, 590}, leftLow{410, 540}, leftHigh{410, 460}, topLeft{440, 410};
  const Vector2 topRight{560, 410}, rightLow{590, 540}, bottomRight{560, 590};
  // A quarter covers 0 to 90 degrees clockwise from the bottom. The two samples on the lower left
  // lie at about 34 and 66 degrees, leftHigh at about 114.
  clock.SetFilled(FillMethod::Radial360, 0.25f, FillOrigin::Bottom);
  EXPECT_TRUE(IsRed(bottomLeft));
  EXPECT_TRUE(IsRed(leftLow));
  EXPECT_FALSE(IsRed(leftHigh));
  EXPECT_FALSE(IsRed(bottomRight));
  // 0.6 of the circle is 216 degrees. topRight lies at about 214, only just inside, so moving this
  // sample or the amount slightly breaks the check.
  clock.SetFillAmount(0.6f);
  EXPECT_TRUE(IsRed(topLeft));
  EXPECT_TRUE(IsRed(topRight));
  EXPECT_FALSE(IsRed(rightLow));
  // Counter-clockwise from the top.
  clock.SetFilled(FillMethod::Radial360, 0.25f, FillOrigin::Top);
  clock.SetFillClockwise(false);
  EXPECT_TRUE(IsRed(topLeft));
  EXPECT_TRUE(IsRed(leftHigh));
  EXPECT_FALSE(IsRed(leftLow));
  EXPECT_FALSE(IsRed(topRight));
  clock.SetFillAmount(0);
  EXPECT_FALSE(IsRed({500, 500}));
  clock.SetFillAmount(1);
  // This point is near the corner of the square from 400 to 600: a full radial fill covers the
  // whole rectangle, not just a circle within it.
  EXPECT_TRUE(IsRed({405, 405}));

  // Linear fills: from the left, from the top.
  clock.SetFilled(FillMethod::Horizontal, 0.3f);
  EXPECT_TRUE(IsRed({450, 500}));
  EXPECT_FALSE(IsRed({480, 500}));
  clock.SetFilled(FillMethod::Vertical, 0.5f, FillOrigin::Top);
  EXPECT_TRUE(IsRed({500, 440}));
  EXPECT_FALSE(IsRed({500, 560}));
}

TEST_F(UIRenderTest, MasksClipAndLaterCanvasesDrawOnTop) {
  RectTransform& view = CreateRect("View", *canvas);
  PutAt(view, {500, 500}, {200, 200});
  view.gameObject().AddComponent<RectMask>();
  Image& row = CreateImage("Row", view.transform(), {}, Color::red());
  // The row spans y 550 to 750 and the mask ends at 600, so y = 620 is inside the row but clipped.
  PutAt(row, {500, 650}, {200, 200});
  EXPECT_TRUE(IsRed({500, 580}));
  EXPECT_FALSE(IsRed({500, 620}));

  GameObject& top = CreateCanvas("Top", RenderMode::ScreenSpace, 5);
  Image& cover = CreateImage("Cover", top.transform(), {}, Color::blue());
  PutAt(cover, {500, 580}, {40, 40});
  Color32 c = Draw({500, 580});
  EXPECT_GT(c.b, 200);
  top.GetComponent<Canvas>()->SetSortingOrder(-5);
  EXPECT_TRUE(IsRed({500, 580}));
}

TEST_F(UIRenderTest, GrayscaleMaterialAndButtonTint) {
  Button& b = CreateButton("B", *canvas, "");
  PutAt(b, {300, 300}, {100, 100});
  Image& img = *b.GetComponent<Image>();
  // With no sprite the image is a plain block of its colour, so the sampled pixel depends only on
  // colour, material and tint.
  img.SetSprite({});
  img.SetColor(Color::red());
  EXPECT_TRUE(IsRed({300, 300}));
  img.SetMaterial(Material::Grayscale());
  Color32 g = Draw({300, 300});
  EXPECT_NEAR(g.r, g.g, 2);
  // Red weighs 0.299 in the luminance: 0.299 * 255 is about 76.
  EXPECT_NEAR(g.r, 76, 3);  // the luminance of pure red
  img.SetMaterial(Material::Default());
  b.SetInteractable(false);
  Color32 d = Draw({300, 300});
  EXPECT_LT(d.r, 200);  // tinted down and half transparent over black
}

TEST_F(UIRenderTest, LabelsDrawInTheirColourAndTagsRecolour) {
  Image& back = CreateImage("Back", *canvas, {}, Color::white());
  PutAt(back, {960, 540}, {1000, 200});
  Text& label = CreateText("Label", *canvas, "IIIIIIII<color=#FF0000>IIIIIIII", 120, Color::black(),
                           TextAnchor::MiddleCenter, {1000, 200});
  PutAt(label, {960, 540}, {1000, 200});
  h.engine().System<RenderSystem>().DrawFrame();
  int dark = 0, red = 0;
  // Scans the label's full width along its middle, where the upright strokes are cut. The white
  // backing has high green, so it adds to neither count.
  for (int x = 460; x < 1460; ++x) {
    Color32 c = device.PixelAt(x, 540);
    if (c.r < 80 && c.g < 80) ++dark;
    if (c.r > 200 && c.g < 80) ++red;
  }
  EXPECT_GT(dark, 40);
  EXPECT_GT(red, 40);
  EXPECT_EQ(label.LineCount(), 1);

  // Wrapping at the rectangle's width makes more lines; typed text keeps its tags as text.
  label.SetText("one two three four five six seven eight nine ten");
  label.SetFontSize(60);
  label.rectTransform().SetSizeDelta({300, 600});
  h.engine().System<RenderSystem>().DrawFrame();
  EXPECT_GE(label.LineCount(), 4);
}

}  // namespace
}  // namespace kw::ui

// The window draws what the software surface does: through an accelerated renderer nearly, and
// pixel for pixel where it draws into its own surface. Needs a display (run the suite under
// xvfb-run to include it); skipped without one.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/render/sdl_render_device.h"
#include "platform/sprite/sprite_atlas.h"
#include "platform/sprite/sprite_batch.h"

namespace kw {
namespace {

TEST(WindowDevice, MirroredSpriteGrayscaleAndFlashMatchTheSoftwareRenderer) {
  std::string error;
  // Asking for the renderer by name keeps this test on the accelerated path even where the window
  // would choose to draw into its own surface; that is why the comparison below allows 3 levels.
  auto window = SdlWindowDevice::Open("test", {200, 100}, false, &error, WindowDrawing::Renderer);
  if (!window) GTEST_SKIP() << "no window: " << error;
  SdlSurfaceDevice surface({200, 100});

  Image half(20, 10, Color32(255, 0, 0));
  for (int y = 0; y < 10; ++y)
    for (int x = 10; x < 20; ++x) half.SetPixel(x, y, Color32(0, 0, 255));
  AtlasBuilder builder;
  // At 10 pixels to the unit the 20x10 picture is 2 by 1 units, the size of the quads made below.
  builder.Add("half", half, {{0.5f, 0.5f}, 10, {}});
  SpriteAtlas atlas = builder.Build();
  Sprite sprite = atlas.Get("half");
  // The view reaches 5 units up and down over 100 pixels, so a unit is 10 pixels and the sprites
  // at x -6, 0 and 6 are centred on pixels 40, 100 and 160.
  OrthoView view{{0, 0}, 5, {200, 100}};
  auto item = [&](float x, Material m, bool mirrored) {
    SpriteDrawItem it;
    it.sprite = &sprite;
    // Mirroring swaps the left and right corners but keeps their order, so the picture turns over
    // with them.
    float l = mirrored ? 1 : -1, r = -l;
    it.corners[0] = {x + l, 0.5f};
    it.corners[1] = {x + r, 0.5f};
    it.corners[2] = {x + r, -0.5f};
    it.corners[3] = {x + l, -0.5f};
    it.material = m;
    return it;
  };
  for (RenderDevice* device : {static_cast<RenderDevice*>(window.get()), static_cast<RenderDevice*>(&surface)}) {
    device->BeginFrame(Color::black());
    SpriteBatch batch;
    batch.Add(item(-6, Material::Default(), true));
    batch.Add(item(0, Material::Grayscale(), false));
    batch.Add(item(6, Material::Flash(Color::white(), 0.5f), false));
    batch.Draw(*device, view);
  }
  // Read before the window's EndFrame, while the frame just drawn is still the one to be read.
  Image a = window->ReadPixels();
  Image b = surface.Snapshot();
  ASSERT_FALSE(a.Empty());
  // Sample the middle of each half of each sprite: mirrored blue|red, gray, flash.
  for (int sx : {35, 45, 95, 105, 155, 165}) {
    Color32 pa = a.Pixel(sx, 50), pb = b.Pixel(sx, 50);
    SCOPED_TRACE(sx);
    EXPECT_NEAR(pa.r, pb.r, 3);
    EXPECT_NEAR(pa.g, pb.g, 3);
    EXPECT_NEAR(pa.b, pb.b, 3);
  }
  // Agreement alone would pass if both devices were wrong alike, so the surface's own colours are
  // checked too: the mirrored sprite has blue on its left, and blue flashed halfway to white gives
  // 128, 128, 255.
  EXPECT_EQ(b.Pixel(35, 50), Color32(0, 0, 255));
  EXPECT_EQ(b.Pixel(45, 50), Color32(255, 0, 0));
  EXPECT_NEAR(b.Pixel(165, 50).b, 255, 2);
  EXPECT_NEAR(b.Pixel(165, 50).r, 128, 2);
  window->EndFrame();
}

// Sprites 1:1, mirrored, flashing and stretched, a translucent fill and a grade with a shade map,
// at the window's first size and again after a resize.
TEST(WindowDevice, DrawnIntoItsSurfaceTheFrameIsTheSurfaceDevicesPixelForPixel) {
  std::string error;
  auto window = SdlWindowDevice::Open("test", {200, 100}, false, &error);
  if (!window) GTEST_SKIP() << "no window: " << error;
  // Exact equality is asked only of this way of drawing; a window that took another one is
  // skipped, not failed.
  if (window->DrawingName() != "into the window's surface") GTEST_SKIP() << "drawn " << window->DrawingName();

  Image art(20, 10, Color32(200, 40, 30));
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) {
      // The right half's alpha climbs by row from 40 to 220, so blending is tried at many
      // strengths beside the opaque left half.
      if (x >= 10) art.SetPixel(x, y, Color32(20, 60, 220, static_cast<uint8_t>(40 + y * 20)));
      // Clear texels on every seventh diagonal break up both halves, so no row is one unbroken
      // run.
      if ((x + y) % 7 == 0) art.SetPixel(x, y, Color32(0, 0, 0, 0));
    }
  AtlasBuilder builder;
  builder.Add("art", art, {{0.5f, 0.5f}, 10, {}});
  SpriteAtlas atlas = builder.Build();
  Sprite sprite = atlas.Get("art");
  auto item = [&](Vector2 at, float scale, Material m, bool mirrored) {
    SpriteDrawItem it;
    // The item holds a pointer, so the sprite has to outlive every batch drawn from it.
    it.sprite = &sprite;
    const float l = (mirrored ? 1 : -1) * scale, r = -l, h = 0.5f * scale;
    it.corners[0] = {at.x + l, at.y + h};
    it.corners[1] = {at.x + r, at.y + h};
    it.corners[2] = {at.x + r, at.y - h};
    it.corners[3] = {at.x + l, at.y - h};
    it.material = m;
    return it;
  };
  auto draw = [&](RenderDevice& device) {
    // The size comes from the device itself, so the view and the shade map fit whichever of the
    // two is being drawn.
    const PixelSize size = device.OutputSize();
    device.BeginFrame(Color(0.2f, 0.3f, 0.1f));
    SpriteBatch batch;
    batch.Add(item({-6, 1}, 1, Material::Default(), false));
    batch.Add(item({-3.3f, -1}, 1, Material::Default(), true));
    batch.Add(item({0, 0}, 1.7f, Material::Default(), false));
    batch.Add(item({5, 1.5f}, 1, Material::Flash(Color::white(), 0.5f), false));
    batch.Draw(device, OrthoView{{0, 0}, 5, size});
    const Color32 fill(250, 240, 200, 120);
    const Vertex quad[] = {{{30, 10}, fill, {}}, {{150, 10}, fill, {}}, {{150, 60}, fill, {}}, {{30, 60}, fill, {}}};
    const int indices[] = {0, 1, 2, 0, 2, 3};
    device.DrawTriangles(kNoTexture, quad, indices, BlendMode::Alpha);
    // One byte for each pixel, row after row. The pass holds only a pointer to them, so the vector
    // must live until ApplyGrade returns.
    std::vector<uint8_t> shade(static_cast<size_t>(size.width) * size.height);
    // The byte wraps at 256, and as 7 shares no factor with 256, any 256 pixels in a row take
    // every shade level once.
    for (size_t i = 0; i < shade.size(); ++i) shade[i] = static_cast<uint8_t>(i * 7);
    RenderDevice::GradePass grade{Color(0.6f, 0.7f, 0.9f), Color(0.05f, 0.02f, 0.1f, 1), Color::black(), 0.6f,
                                  shade.data()};
    EXPECT_TRUE(device.ApplyGrade(grade));
  };
  // The view's half height stays 5 units, so the second size also changes the scale: 130 rows make
  // 13 pixels to the unit, and sprites that were 1:1 at 100 rows become 26x13.
  for (PixelSize size : {PixelSize{200, 100}, PixelSize{240, 130}}) {
    SCOPED_TRACE(size.width);
    if (size != window->OutputSize()) {
      SDL_SetWindowSize(window->Window(), size.width, size.height);
      // A resize may reach the window only after its events are handled, so they are pumped for up
      // to half a second (50 waits of 10 ms) before giving up.
      for (int i = 0; i < 50 && window->OutputSize() != size; ++i) {
        SDL_Delay(10);
        SDL_PumpEvents();
      }
      if (window->OutputSize() != size) GTEST_SKIP() << "the window was not resized";
    }
    SdlSurfaceDevice surface(size);
    draw(surface);
    draw(*window);
    const Image shown = window->ReadPixels(), want = surface.Snapshot();
    // The loop below reads both pictures by the same coordinates, so a wrong size has to stop the
    // test here.
    ASSERT_EQ(shown.Size(), want.Size());
    int differ = 0;
    for (int y = 0; y < size.height; ++y)
      for (int x = 0; x < size.width; ++x) {
        const Color32 a = shown.Pixel(x, y), b = want.Pixel(x, y);
        // Counts pixels, not channels: one that differs in red and blue adds 1. Alpha is left out.
        differ += a.r != b.r || a.g != b.g || a.b != b.b;
      }
    EXPECT_EQ(differ, 0);
    window->EndFrame();
  }
}

// Without a window manager (as under Xvfb) a fullscreen request changes nothing on the screen,
// while SDL takes the display's size: the picture must still be drawn for the window shown.
TEST(WindowDevice, TheDrawingSizeFollowsTheShownWindowWhenFullscreenIsNotGranted) {
  std::string error;
  auto window = SdlWindowDevice::Open("test", {320, 180}, false, &error);
  if (!window) GTEST_SKIP() << "no window: " << error;
  // The size is asked of the windowing system, apart from what the device believes, and without an
  // answer there is nothing to compare.
  const std::optional<PixelSize> start = window->ShownSize();
  if (!start) GTEST_SKIP() << "the windowing system cannot be asked for the window's size";
  ASSERT_EQ(*start, (PixelSize{320, 180}));
  for (int press = 1; press <= 3; ++press) {
    SCOPED_TRACE(press);
    // Each press asks for the opposite of what the window reports. Where fullscreen is granted the
    // three go on, off, on; where it is refused and reported so, each asks for it anew.
    const bool fullscreen = window->SetFullscreen(!window->Fullscreen());
    SDL_PumpEvents();
    const std::optional<PixelSize> shown = window->ShownSize();
    ASSERT_TRUE(shown);
    EXPECT_EQ(window->OutputSize(), *shown);
    // The starting size means either a refusal or a return to the plain window, and in both cases
    // the call must have answered false.
    if (*shown == *start) {
      EXPECT_FALSE(fullscreen);  // not granted, and not claimed either
    }
  }
}

}  // namespace
}  // namespace kw

// The accelerated window renderer draws what the software one does. Needs a display (run the
// suite under xvfb-run to include it); skipped without one.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/render/sdl_render_device.h"
#include "platform/sprite/sprite_atlas.h"
#include "platform/sprite/sprite_batch.h"

namespace kw {
namespace {

TEST(WindowDevice, MirroredSpriteGrayscaleAndFlashMatchTheSoftwareRenderer) {
  std::string error;
  auto window = SdlWindowDevice::Open("test", {200, 100}, false, &error);
  if (!window) GTEST_SKIP() << "no window: " << error;
  SdlSurfaceDevice surface({200, 100});

  Image half(20, 10, Color32(255, 0, 0));
  for (int y = 0; y < 10; ++y)
    for (int x = 10; x < 20; ++x) half.SetPixel(x, y, Color32(0, 0, 255));
  AtlasBuilder builder;
  builder.Add("half", half, {{0.5f, 0.5f}, 10, {}});
  SpriteAtlas atlas = builder.Build();
  Sprite sprite = atlas.Get("half");
  OrthoView view{{0, 0}, 5, {200, 100}};
  auto item = [&](float x, Material m, bool mirrored) {
    SpriteDrawItem it;
    it.sprite = &sprite;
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
  EXPECT_EQ(b.Pixel(35, 50), Color32(0, 0, 255));
  EXPECT_EQ(b.Pixel(45, 50), Color32(255, 0, 0));
  EXPECT_NEAR(b.Pixel(165, 50).b, 255, 2);
  EXPECT_NEAR(b.Pixel(165, 50).r, 128, 2);
  window->EndFrame();
}

// Without a window manager (as under Xvfb) a fullscreen request changes nothing on the screen,
// while SDL takes the display's size: the picture must still be drawn for the window shown.
TEST(WindowDevice, TheDrawingSizeFollowsTheShownWindowWhenFullscreenIsNotGranted) {
  std::string error;
  auto window = SdlWindowDevice::Open("test", {320, 180}, false, &error);
  if (!window) GTEST_SKIP() << "no window: " << error;
  const std::optional<PixelSize> start = window->ShownSize();
  if (!start) GTEST_SKIP() << "the windowing system cannot be asked for the window's size";
  ASSERT_EQ(*start, (PixelSize{320, 180}));
  for (int press = 1; press <= 3; ++press) {
    SCOPED_TRACE(press);
    const bool fullscreen = window->SetFullscreen(!window->Fullscreen());
    SDL_PumpEvents();
    const std::optional<PixelSize> shown = window->ShownSize();
    ASSERT_TRUE(shown);
    EXPECT_EQ(window->OutputSize(), *shown);
    if (*shown == *start) {
      EXPECT_FALSE(fullscreen);  // not granted, and not claimed either
    }
  }
}

}  // namespace
}  // namespace kw

// The software surface device: blend modes, clipping and textured geometry, checked by pixel.
#include <gtest/gtest.h>

#include "platform/render/draw_helpers.h"
#include "platform/render/null_render_device.h"
#include "platform/render/sdl_render_device.h"

namespace kw {
namespace {

// Compares red, green and blue and leaves alpha unchecked. The tolerance absorbs rounding: half of
// 255 is 127.5, which may be stored as 127 or 128.
void ExpectNear(Color32 actual, Color32 expected, int tolerance = 2) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
}

TEST(RenderDevice, BlendModesOnSoftwareSurface) {
  struct Case {
    BlendMode blend;
    Color source;
    Color32 expected;  // over a mid-grey background (128, 128, 128)
  };
  // Worked from the 128 grey: Opaque ignores the source's 0.5 alpha and gives 255; Alpha gives 255
  // * 0.5 + 128 * 0.5, about 191, in red and 64 in the others; Additive gives 127.5 + 128, which
  // stops at 255; Multiply gives 128 * 0.5 = 64, 128 * 1 and 128 * 0.
  const Case cases[] = {
      {BlendMode::Opaque, {1, 0, 0, 0.5f}, {255, 0, 0}},
      {BlendMode::Alpha, {1, 0, 0, 0.5f}, {191, 64, 64}},
      {BlendMode::Additive, {0.5f, 0, 0, 1}, {255, 128, 128}},
      {BlendMode::Multiply, {0.5f, 1, 0, 1}, {64, 128, 0}},
  };
  for (const Case& c : cases) {
    SdlSurfaceDevice device({16, 16});
    device.BeginFrame(Color::Rgba8(128, 128, 128));
    FillRect(device, {4, 4, 8, 8}, c.source, c.blend);
    device.EndFrame();
    // Both checks fail inside ExpectNear, so the trace is what tells the failing blend mode.
    SCOPED_TRACE(static_cast<int>(c.blend));
    ExpectNear(device.PixelAt(8, 8), c.expected);
    ExpectNear(device.PixelAt(1, 1), {128, 128, 128});
  }
}

TEST(RenderDevice, ClipRectLimitsDrawsAndBeginFrameResetsIt) {
  SdlSurfaceDevice device({20, 20});
  device.BeginFrame(Color::black());
  device.SetClipRect(PixelRect{0, 0, 10, 20});
  FillRect(device, {0, 0, 20, 20}, Color::white());
  device.EndFrame();
  ExpectNear(device.PixelAt(5, 5), {255, 255, 255});
  ExpectNear(device.PixelAt(15, 5), {0, 0, 0});

  // No clip is set in this frame, so pixel 15 turns white only if BeginFrame dropped the one from
  // the frame before.
  device.BeginFrame(Color::black());
  FillRect(device, {0, 0, 20, 20}, Color::white());
  ExpectNear(device.PixelAt(15, 5), {255, 255, 255});
}

TEST(RenderDevice, TexturedQuadShowsItsRegionModulatedByVertexColour) {
  // Left half red, right half blue; draw only the right half, tinted by half grey.
  Image image(8, 4, Color32(255, 0, 0));
  for (int y = 0; y < 4; ++y)
    for (int x = 4; x < 8; ++x) image.SetPixel(x, y, Color32(0, 0, 255));
  SdlSurfaceDevice device({10, 10});
  // The region starts exactly on the border of red and blue, where a smoothing filter could mix
  // red in.
  TextureId tex = device.CreateTexture(image, TextureFilter::Nearest);
  ASSERT_NE(tex, kNoTexture);
  EXPECT_EQ(device.TextureSize(tex), (PixelSize{8, 4}));
  device.BeginFrame(Color::black());
  const Vector2 corners[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  // The region begins at u 0.5 and is 0.5 wide, so it covers texels 4 to 7 of 8. The tint turns
  // their blue of 255 into 127.5, hence 128 below.
  DrawQuad(device, tex, corners, {0.5f, 0, 0.5f, 1}, Color(0.5f, 0.5f, 0.5f, 1));
  device.EndFrame();
  ExpectNear(device.PixelAt(2, 5), {0, 0, 128});
  ExpectNear(device.PixelAt(8, 5), {0, 0, 128});
  EXPECT_EQ(device.FrameStats().drawCalls, 1);
  EXPECT_EQ(device.FrameStats().triangles, 2);
}

TEST(RenderDevice, NullDeviceRecordsExpandedTriangles) {
  NullRenderDevice device;
  device.SetRecording(true);
  TextureId tex = device.CreateTexture(Image(2, 2));
  device.BeginFrame(Color::black());
  device.SetClipRect(PixelRect{1, 2, 3, 4});
  FillRect(device, {0, 0, 4, 4}, Color::red());
  ASSERT_EQ(device.Draws().size(), 1u);
  // The four corners of the rectangle are stored as two triangles of three vertices, with shared
  // corners repeated.
  EXPECT_EQ(device.Draws()[0].vertices.size(), 6u);
  EXPECT_EQ(device.Draws()[0].clip, (PixelRect{1, 2, 3, 4}));
  device.DestroyTexture(tex);
  EXPECT_EQ(device.LiveTextures(), 0u);
  EXPECT_EQ(device.TextureSize(tex), (PixelSize{}));
}

}  // namespace
}  // namespace kw

#include <SDL_image.h>

#include <unistd.h>

#include <filesystem>

namespace kw {
namespace {

TEST(RenderDevice, SurfaceWritesAPngThatReadsBack) {
  SdlSurfaceDevice device({12, 6});
  device.BeginFrame(Color::Rgba8(10, 200, 30));
  device.EndFrame();
  // The process id keeps test processes running side by side from writing the same file.
  auto path = std::filesystem::temp_directory_path() / ("kw_png_" + std::to_string(::getpid()) + ".png");
  std::string error;
  ASSERT_TRUE(device.WritePng(path.string(), &error)) << error;
  SDL_Surface* loaded = IMG_Load(path.string().c_str());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->w, 12);
  EXPECT_EQ(loaded->h, 6);
  // IMG_Load hands the surface to the caller, who has to free it.
  SDL_FreeSurface(loaded);
  std::filesystem::remove(path);

  // And an SDL surface comes back as the same pixels.
  Image shot = device.Snapshot();
  Image copy = ImageFromSurface(device.Surface());
  EXPECT_EQ(copy.Pixel(3, 3), shot.Pixel(3, 3));
  EXPECT_EQ(copy.Pixel(3, 3), Color32(10, 200, 30));

  EXPECT_FALSE(device.WritePng("/nonexistent-dir/x.png", &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace kw

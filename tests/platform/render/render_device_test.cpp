// The software surface device: blend modes, clipping and textured geometry, checked by pixel.
#include <gtest/gtest.h>

#include "platform/render/draw_helpers.h"
#include "platform/render/null_render_device.h"
#include "platform/render/sdl_render_device.h"
#include "platform/sprite/sprite.h"

namespace kw {
namespace {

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
  TextureId tex = device.CreateTexture(image, TextureFilter::Nearest);
  ASSERT_NE(tex, kNoTexture);
  EXPECT_EQ(device.TextureSize(tex), (PixelSize{8, 4}));
  device.BeginFrame(Color::black());
  const Vector2 corners[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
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
  auto path = std::filesystem::temp_directory_path() / ("kw_png_" + std::to_string(::getpid()) + ".png");
  std::string error;
  ASSERT_TRUE(device.WritePng(path.string(), &error)) << error;
  SDL_Surface* loaded = IMG_Load(path.string().c_str());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->w, 12);
  EXPECT_EQ(loaded->h, 6);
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

#include "platform/render/screen_grade.h"

namespace kw {
namespace {

// Sprites at their own size go straight into the surface as run-length blits, between SDL's
// own draws: order, clip, mirroring and texture updates must hold as on SDL's path.
TEST(RenderDevice, OneToOneBlitsKeepOrderClipMirrorAndUpdates) {
  // Left two columns red, right two transparent.
  Image image(4, 4, Color32(0, 0, 0, 0));
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 2; ++x) image.SetPixel(x, y, Color32(255, 0, 0));
  SdlSurfaceDevice device({8, 8});
  const TextureId tex = device.CreateTexture(image);
  auto quad = [&](float x, float y, bool mirrored) {
    float l = x, r = x + 4;
    if (mirrored) std::swap(l, r);
    const Vector2 corners[4] = {{l, y}, {r, y}, {r, y + 4}, {l, y + 4}};
    DrawQuad(device, tex, corners, {0, 0, 1, 1}, Color::white());
  };
  device.BeginFrame(Color::Rgba8(100, 100, 100));
  FillRect(device, {0, 0, 8, 4}, Color(1, 1, 1, 0.5f));  // under the sprite
  quad(0, 0, false);
  quad(4, 0, true);
  FillRect(device, {0, 0, 8, 8}, Color(0.5f, 0.5f, 0.5f), BlendMode::Multiply);  // over it
  device.SetClipRect(PixelRect{0, 4, 1, 4});
  quad(0, 4, false);
  device.EndFrame();
  ExpectNear(device.PixelAt(0, 0), {128, 0, 0});
  ExpectNear(device.PixelAt(3, 0), {89, 89, 89});  // half white over grey, halved
  ExpectNear(device.PixelAt(7, 0), {128, 0, 0});   // the mirror's red is on its right
  ExpectNear(device.PixelAt(4, 0), {89, 89, 89});
  ExpectNear(device.PixelAt(0, 5), {255, 0, 0});   // inside the clip
  ExpectNear(device.PixelAt(1, 5), {50, 50, 50});  // outside it

  // New pixels in a region, then a whole new picture, both reach the next blits.
  device.UpdateTexture(tex, Image(2, 4, Color32(0, 255, 0)), PixelRect{0, 0, 2, 4});
  device.BeginFrame(Color::black());
  quad(0, 0, false);
  quad(4, 0, true);
  ExpectNear(device.PixelAt(0, 0), {0, 255, 0});
  ExpectNear(device.PixelAt(7, 0), {0, 255, 0});
  device.UpdateTexture(tex, Image(4, 4, Color32(0, 0, 255)));
  quad(0, 4, false);
  device.EndFrame();
  ExpectNear(device.PixelAt(3, 5), {0, 0, 255});
}

// A nine-sliced panel's slices cover its rounded rectangle exactly once at any scale and place:
// the corners, drawn 1:1 at most scales, meet the stretched edges with no gap and no overlap.
TEST(RenderDevice, NineSlicesTileEdgeToEdgeAtOddScales) {
  // Half-transparent white: a pixel covered once reads 128 over black, twice 191, never 0.
  const int texSize = 60;  // a 64-pixel sprite with 24-pixel borders, painted at 60/64
  const float cut = 24.0f / 64;
  SdlSurfaceDevice device({160, 120});
  const TextureId tex = device.CreateTexture(Image(texSize, texSize, Color32(255, 255, 255, 128)));
  struct Case {
    float scale, x, y, width, height;
  };
  const Case cases[] = {
      {680.0f / 720, 10.37f, 7.5f, 97.3f, 43.1f},  {680.0f / 720, 11.62f, 8.21f, 120.4f, 47.6f},
      {450.0f / 720, 3.49f, 20.5f, 60.2f, 31.3f},  {1.05f, 20.15f, 5.85f, 101.7f, 51.2f},
      {1.0f, 4.5f, 4.5f, 64.0f, 48.0f},            {0.97f, 30.81f, 40.33f, 88.8f, 47.9f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << c.scale << " at " << c.x << "," << c.y);
    const float border = 24 * c.scale;
    const auto xs = SliceCuts(c.x, c.x + c.width, border, border);
    const auto ys = SliceCuts(c.y, c.y + c.height, border, border);
    const float us[4] = {0, cut, 1 - cut, 1};
    device.BeginFrame(Color::black());
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        const Vector2 corners[4] = {{xs[i], ys[j]}, {xs[i + 1], ys[j]}, {xs[i + 1], ys[j + 1]}, {xs[i], ys[j + 1]}};
        DrawQuad(device, tex, corners, {us[i], us[j], us[i + 1] - us[i], us[j + 1] - us[j]}, Color::white());
      }
    device.EndFrame();
    const long x0 = std::lround(c.x), x1 = std::lround(c.x + c.width);
    const long y0 = std::lround(c.y), y1 = std::lround(c.y + c.height);
    int wrong = 0;
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 160; ++x) {
        const bool inside = x >= x0 && x < x1 && y >= y0 && y < y1;
        const int r = device.PixelAt(x, y).r;
        if (std::abs(r - (inside ? 128 : 0)) > 2 && wrong++ < 3)
          ADD_FAILURE() << "pixel " << x << "," << y << " reads " << r << (inside ? " inside" : " outside");
      }
    EXPECT_EQ(wrong, 0);
  }
}

// Draws through an SDL surface but cannot grade in one pass, as a GPU device.
class QuadsOnly final : public RenderDevice {
 public:
  explicit QuadsOnly(SdlSurfaceDevice& inner) : _inner(inner) {}
  PixelSize OutputSize() const override { return _inner.OutputSize(); }
  TextureId CreateTexture(const Image& image, TextureFilter filter) override { return _inner.CreateTexture(image, filter); }
  void UpdateTexture(TextureId t, const Image& image) override { _inner.UpdateTexture(t, image); }
  void UpdateTexture(TextureId t, const Image& p, PixelRect r) override { _inner.UpdateTexture(t, p, r); }
  void DestroyTexture(TextureId t) override { _inner.DestroyTexture(t); }
  PixelSize TextureSize(TextureId t) const override { return _inner.TextureSize(t); }
  void BeginFrame(Color clear) override { _inner.BeginFrame(clear); }
  void DrawTriangles(TextureId t, std::span<const Vertex> v, std::span<const int> i, BlendMode b) override {
    _inner.DrawTriangles(t, v, i, b);
  }
  void SetClipRect(std::optional<PixelRect> clip) override { _inner.SetClipRect(clip); }
  void EndFrame() override { _inner.EndFrame(); }

 private:
  SdlSurfaceDevice& _inner;
};

TEST(ScreenGrade, OnePassOnTheSurfaceMatchesTheFullScreenQuads) {
  // Every level of every channel under the grade: a ramp across, another down.
  Image ramp(256, 96);
  for (int y = 0; y < ramp.Height(); ++y)
    for (int x = 0; x < ramp.Width(); ++x)
      ramp.SetPixel(x, y, Color32(static_cast<uint8_t>(x), static_cast<uint8_t>(255 - x), static_cast<uint8_t>(y * 2)));
  ScreenGrade grade;
  grade.multiply = Color(0.55f, 0.62f, 0.85f);
  grade.add = Color(0.2f, 0.3f, 0.8f, 0.1f);
  grade.vignette = 0.65f;
  grade.vignetteColor = Color(0.1f, 0, 0.2f);
  grade.vignetteRadius = 0.45f;
  Image pictures[2];
  for (int onePass = 0; onePass < 2; ++onePass) {
    SdlSurfaceDevice surface({ramp.Width(), ramp.Height()});
    QuadsOnly quads(surface);
    RenderDevice& device = onePass ? static_cast<RenderDevice&>(surface) : quads;
    device.BeginFrame(Color::black());
    const TextureId t = device.CreateTexture(ramp);
    const Vector2 corners[4] = {{0, 0}, {256, 0}, {256, 96}, {0, 96}};
    DrawQuad(device, t, corners, {0, 0, 1, 1}, Color::white(), BlendMode::Opaque);
    ScreenGradePainter painter;
    painter.Draw(device, grade);
    device.EndFrame();
    pictures[onePass] = surface.Snapshot();
  }
  int worst = 0;
  for (int y = 0; y < ramp.Height(); ++y)
    for (int x = 0; x < ramp.Width(); ++x) {
      const Color32 a = pictures[0].Pixel(x, y), b = pictures[1].Pixel(x, y);
      worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
  // The quads' vignette is a small stretched texture: a level or two apart at most.
  EXPECT_LE(worst, 3);
  EXPECT_NE(pictures[1].Pixel(0, 0), pictures[1].Pixel(128, 48));
}

}  // namespace
}  // namespace kw

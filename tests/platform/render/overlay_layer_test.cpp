// The layer a software device keeps for what is drawn over the world: shown from its cache
// while its draws and their textures stay the same, drawn again when they change, and left out
// where it cannot stand in for drawing straight into the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/render/draw_helpers.h"
#include "platform/render/sdl_render_device.h"

namespace kw {
namespace {

constexpr PixelSize Size{64, 48};

// Translucent everywhere but for a few texels, so rounding shows wherever it can.
Image Badge(uint8_t tone) {
  Image image(16, 12, Color32(0, 0, 0, 0));
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 16; ++x)
      if ((x + y) % 5) image.SetPixel(x, y, Color32(tone, static_cast<uint8_t>(x * 15), 90, static_cast<uint8_t>(30 + y * 20)));
  return image;
}

struct Overlay {
  TextureId badge = kNoTexture;
  float x = 6;
  std::optional<PixelRect> clip = PixelRect{0, 0, 40, 48};
  BlendMode blend = BlendMode::Alpha;
  void Draw(RenderDevice& d) const {
    FillRect(d, {2, 30, 60, 16}, Color(0.1f, 0.12f, 0.1f, 0.7f), blend);
    const Vector2 corners[4] = {{x, 4}, {x + 16, 4}, {x + 16, 16}, {x, 16}};
    DrawQuad(d, badge, corners, {0, 0, 1, 1}, Color::white());
    d.SetClipRect(clip);
    FillRect(d, {30, 10, 30, 30}, Color(0.9f, 0.8f, 0.3f, 0.4f));
    d.SetClipRect(std::nullopt);
  }
};

// A world that differs from frame to frame, then the overlay, in a layer where the device keeps one.
void DrawFrame(SdlSurfaceDevice& d, int frame, const Overlay& overlay) {
  d.BeginFrame(Color::Rgba8(static_cast<uint8_t>(40 + frame * 30), 120, 60));
  FillRect(d, {static_cast<float>(frame * 5), 0, 20, 48}, Color(0.8f, 0.3f, 0.5f), BlendMode::Opaque);
  const bool layered = d.BeginLayer();
  overlay.Draw(d);
  if (layered) d.EndLayer();
  d.EndFrame();
}

// The largest difference of a channel between the two surfaces.
int MostApart(const SdlSurfaceDevice& a, const SdlSurfaceDevice& b) {
  int most = 0;
  for (int y = 0; y < Size.height; ++y)
    for (int x = 0; x < Size.width; ++x) {
      const Color32 p = a.PixelAt(x, y), q = b.PixelAt(x, y);
      most = std::max({most, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
    }
  return most;
}

struct Pair {
  SdlSurfaceDevice layered{Size}, plain{Size};
  Overlay overlay, plainOverlay;
  Pair() {
    layered.SetKeepsLayers(true);
    overlay.badge = layered.CreateTexture(Badge(200));
    plainOverlay.badge = plain.CreateTexture(Badge(200));
  }
  // Both draw frame n; true when the layered one showed its layer from the cache.
  bool Draw(int frame) {
    plainOverlay.x = overlay.x;
    plainOverlay.clip = overlay.clip;
    plainOverlay.blend = overlay.blend;
    DrawFrame(layered, frame, overlay);
    DrawFrame(plain, frame, plainOverlay);
    return layered.LayerReused();
  }
};

TEST(OverlayLayer, KeptWhileItsDrawsStayTheSameOverAWorldThatChanges) {
  Pair p;
  EXPECT_FALSE(p.Draw(0));
  EXPECT_LE(MostApart(p.layered, p.plain), 3);
  for (int frame = 1; frame < 4; ++frame) {
    SCOPED_TRACE(frame);
    EXPECT_TRUE(p.Draw(frame));
    EXPECT_LE(MostApart(p.layered, p.plain), 3);
  }
  EXPECT_NE(p.plain.PixelAt(8, 40), p.plain.PixelAt(8, 20));  // the overlay is there to be seen
  // A surface device keeps no layer unless asked: screenshots draw straight into the frame.
  SdlSurfaceDevice device(Size);
  EXPECT_FALSE(device.BeginLayer());
}

TEST(OverlayLayer, DrawnAgainWhenADrawOrATextureItUsesChanges) {
  const std::vector<std::pair<const char*, std::function<void(Pair&)>>> changes = {
      {"moved", [](Pair& p) { p.overlay.x = 9; }},
      {"clipped elsewhere", [](Pair& p) { p.overlay.clip = PixelRect{0, 0, 50, 30}; }},
      {"texture repainted",
       [](Pair& p) {
         p.layered.UpdateTexture(p.overlay.badge, Badge(20));
         p.plain.UpdateTexture(p.plainOverlay.badge, Badge(20));
       }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    Pair p;
    p.Draw(0);
    ASSERT_TRUE(p.Draw(1));
    change(p);
    EXPECT_FALSE(p.Draw(2));
    EXPECT_LE(MostApart(p.layered, p.plain), 3);
    EXPECT_TRUE(p.Draw(3));
  }
}

TEST(OverlayLayer, DrawsThatChangeEveryFrameOrBlendThroughGoStraightIntoTheFrame) {
  Pair moving;
  for (int frame = 0; frame < 4; ++frame) {
    moving.overlay.x = 4.0f + frame;
    EXPECT_FALSE(moving.Draw(frame));
  }
  EXPECT_EQ(MostApart(moving.layered, moving.plain), 0);
  // Kept again once it holds still.
  moving.Draw(4);
  EXPECT_TRUE(moving.Draw(5));

  Pair multiplied;
  multiplied.overlay.blend = BlendMode::Multiply;
  multiplied.Draw(0);
  EXPECT_FALSE(multiplied.Draw(1));
  EXPECT_EQ(MostApart(multiplied.layered, multiplied.plain), 0);
}

}  // namespace
}  // namespace kw

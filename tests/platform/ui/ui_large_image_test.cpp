// A picture drawn large on the canvas (a full-screen advert, a poster) from a wide atlas page:
// the software renderer must show the picture's own pixels across the whole rectangle.
#include "platform/render/sdl_render_device.h"
#include "platform/sprite/sprite_atlas.h"
#include "ui_fixture.h"

namespace kw::ui {
namespace {

TEST_F(UITest, ALargeImageFromAWidePageShowsItsPictureEdgeToEdge) {
  SdlSurfaceDevice device({1920, 1080});
  h.engine().System<RenderSystem>().SetDevice(&device);
  // Red rising from left to right, green from top to bottom, on a page 2048 wide.
  kw::Image picture(1500, 860);
  for (int y = 0; y < 860; ++y)
    for (int x = 0; x < 1500; ++x)
      picture.SetPixel(x, y, Color32(static_cast<uint8_t>(x * 255 / 1499), static_cast<uint8_t>(y * 255 / 859), 0));
  AtlasBuilder builder(2048);
  builder.Add("poster", std::move(picture));
  SpriteAtlas atlas = builder.Build();
  Image& image = CreateImage("Poster", *canvas, atlas.Get("poster"));
  PutAt(image, {960, 540}, {1500, 860});
  h.engine().System<RenderSystem>().DrawFrame();
  for (Vector2 f : {Vector2{0.05f, 0.05f}, Vector2{0.95f, 0.05f}, Vector2{0.5f, 0.5f}, Vector2{0.05f, 0.95f},
                    Vector2{0.95f, 0.95f}}) {
    Color32 c = device.PixelAt(static_cast<int>(210 + f.x * 1500), static_cast<int>(110 + f.y * 860));
    EXPECT_NEAR(c.r, f.x * 255, 6) << f.x << ", " << f.y;
    EXPECT_NEAR(c.g, f.y * 255, 6) << f.x << ", " << f.y;
  }
  h.engine().System<RenderSystem>().SetDevice(nullptr);
}

}  // namespace
}  // namespace kw::ui

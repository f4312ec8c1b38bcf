// Sprite renderers drawn through the render system and the software renderer: mirrored and
// turned transforms (children included), flips, draw order by order then y, materials.
#include <gtest/gtest.h>

#include "harness/game_harness.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/sdl_render_device.h"
#include "platform/sprite/sprite_atlas.h"
#include "platform/sprite/sprite_renderer.h"
#include "platform/render/null_render_device.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_factory.h"

namespace kw {
namespace {

constexpr Color32 kRed{255, 0, 0}, kBlue{0, 0, 255}, kBack{0, 0, 0};

void ExpectNear(Color32 actual, Color32 expected, int tolerance = 3) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
}

// A 200 x 100 surface under a camera of size 5 at the origin: 10 pixels per world unit, the
// world origin at pixel (100, 50).
class SpriteScene : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    // 20 x 10 pixels at 10 per unit: 2 x 1 world units; left half red, right half blue.
    Image img(20, 10, kRed);
    for (int y = 0; y < 10; ++y)
      for (int x = 10; x < 20; ++x) img.SetPixel(x, y, kBlue);
    AtlasBuilder builder;
    builder.Add("half", img, {{0.5f, 0.5f}, 10, {}});
    builder.Add("red", Image(10, 10, kRed), {{0.5f, 0.5f}, 10, {}});
    builder.Add("blue", Image(10, 10, kBlue), {{0.5f, 0.5f}, 10, {}});
    atlas = builder.Build();
    device.SetBlitQuads(GetParam());
    GameObject& cam = CreateObject("Main Camera");
    cam.AddComponent<Camera>().SetBackgroundColor(Color::black());
    Renderer().SetDevice(&device);
  }
  void TearDown() override { Renderer().SetDevice(nullptr); }

  SpriteRenderer& Make(const std::string& sprite, Vector3 position, Vector3 euler = {}, Transform* parent = nullptr) {
    GameObject& go = CreateObject(sprite, parent);
    go.transform().SetLocalPosition(position);
    go.transform().SetLocalEulerAngles(euler);
    auto& sr = go.AddComponent<SpriteRenderer>();
    sr.SetSprite(atlas.Get(sprite));
    return sr;
  }
  // World point to the pixel under it.
  Color32 At(float wx, float wy) { return device.PixelAt(static_cast<int>(100 + wx * 10), static_cast<int>(50 - wy * 10)); }
  void Draw() { Renderer().DrawFrame(); }

  GameHarness harness;
  SdlSurfaceDevice device{{200, 100}};
  SpriteAtlas atlas;
};

TEST_P(SpriteScene, PlainSpriteSitsOnItsPivot) {
  Make("half", {0, 0, 0});
  Draw();
  ExpectNear(At(-0.5f, 0), kRed);
  ExpectNear(At(0.5f, 0), kBlue);
  ExpectNear(At(1.5f, 0), kBack);
  ExpectNear(At(0, 0.8f), kBack);
}

TEST_P(SpriteScene, MirroredObjectAndItsChildDrawMirrored) {
  // An enemy root turned 180 about y, with a child 3 units to its right in its own frame.
  SpriteRenderer& root = Make("half", {0, 2, 0}, {0, 180, 0});
  Make("half", {3, 0, 0}, {}, &root.transform());
  Draw();
  ExpectNear(At(-0.5f, 2), kBlue);
  ExpectNear(At(0.5f, 2), kRed);
  // The child sits 3 to the root's left in the world, mirrored too.
  ExpectNear(At(-3.5f, 2), kBlue);
  ExpectNear(At(-2.5f, 2), kRed);
  ExpectNear(At(3, 2), kBack);
}

TEST_P(SpriteScene, FlipXMirrorsThePictureInPlace) {
  Make("half", {0, 0, 0}).SetFlipX(true);
  Draw();
  ExpectNear(At(-0.5f, 0), kBlue);
  ExpectNear(At(0.5f, 0), kRed);
}

TEST_P(SpriteScene, ZTurnRotatesInThePicturePlaneAndCarriesChildren) {
  SpriteRenderer& root = Make("half", {0, 0, 0}, {0, 0, 90});
  Make("red", {3, 0, 0}, {}, &root.transform());
  Draw();
  // A quarter turn anticlockwise: the right (blue) half points up.
  ExpectNear(At(0, 0.5f), kBlue);
  ExpectNear(At(0, -0.5f), kRed);
  ExpectNear(At(0.7f, 0), kBack);
  ExpectNear(At(0, 3), kRed);  // the child turned with its parent
}

TEST_P(SpriteScene, LowerYDrawsInFrontWithinAnOrderAndOrderWinsOverY) {
  Make("blue", {0, 0.2f, 0});  // higher: behind
  Make("red", {0.2f, 0, 0});
  Draw();
  ExpectNear(At(0.1f, 0.1f), kRed);

  SpriteRenderer& high = Make("blue", {3, 0.2f, 0});
  high.SetSortingOrder(1);  // a higher order is in front whatever its y
  Make("red", {3.2f, -0.2f, 0});
  Draw();
  ExpectNear(At(3.1f, 0), kBlue);
}

TEST_P(SpriteScene, DisabledOrInactiveOrTransparentRenderersDrawNothing) {
  SpriteRenderer& a = Make("red", {-3, 0, 0});
  SpriteRenderer& b = Make("red", {0, 0, 0});
  SpriteRenderer& c = Make("red", {3, 0, 0});
  a.SetEnabled(false);
  b.gameObject().SetActive(false);
  c.SetAlpha(0);
  Draw();
  ExpectNear(At(-3, 0), kBack);
  ExpectNear(At(0, 0), kBack);
  ExpectNear(At(3, 0), kBack);
  a.SetEnabled(true);
  Draw();
  ExpectNear(At(-3, 0), kRed);
}

// Ties of order and height go to the first registered, which draws behind, however often
// renderers come and go (leaving ones are cleared in place and swept out in bulk).
TEST_P(SpriteScene, TiesKeepTheFirstRegistrationOrderThroughComingsAndGoings) {
  SpriteRenderer& first = Make("red", {0, 0, 0});
  SpriteRenderer& second = Make("blue", {0, 0, 0});
  std::vector<SpriteRenderer*> crowd;
  for (int i = 0; i < 300; ++i) crowd.push_back(&Make("red", {-8, 3, 0}));
  Draw();
  ExpectNear(At(0, 0), kBlue);
  for (SpriteRenderer* sr : crowd) sr->SetEnabled(false);
  second.SetEnabled(false);
  second.SetEnabled(true);
  first.gameObject().SetActive(false);
  first.gameObject().SetActive(true);
  Draw();
  ExpectNear(At(0, 0), kBlue);
  ExpectNear(At(-8, 3), kBack);
  crowd[7]->SetEnabled(true);
  second.SetEnabled(false);
  Draw();
  ExpectNear(At(0, 0), kRed);
  ExpectNear(At(-8, 3), kRed);
}

TEST_P(SpriteScene, GrayscaleAndFlashMaterialsOnRenderers) {
  SpriteRenderer& gray = Make("red", {-3, 0, 0});
  gray.SetMaterial(Material::Grayscale());
  SpriteRenderer& flash = Make("blue", {3, 0, 0});
  flash.SetMaterial(Material::Flash(Color::white(), 0));
  flash.Material().SetFloat(Material::FlashAmountProperty, 0.5f);
  Draw();
  ExpectNear(At(-3, 0), {76, 76, 76});     // red's luminance, 0.299
  ExpectNear(At(3, 0), {128, 128, 255});  // halfway from blue to white
}

TEST_P(SpriteScene, WorldBoundsFollowTheTransform) {
  SpriteRenderer& sr = Make("half", {5, 1, 0}, {0, 0, 90});
  Bounds b = sr.WorldBounds();
  EXPECT_NEAR(b.center.x, 5, 1e-5);
  EXPECT_NEAR(b.center.y, 1, 1e-5);
  EXPECT_NEAR(b.extents.x, 0.5f, 1e-5);
  EXPECT_NEAR(b.extents.y, 1.0f, 1e-5);
}

TEST_P(SpriteScene, DrawOffsetMovesWhereObjectsAreDrawnNotWhereTheyAre) {
  SpriteRenderer& sr = Make("red", {0, 0, 0});
  Renderer().SetDrawOffset([&](const Transform& t) { return &t == &sr.transform() ? Vector2{3, 1} : Vector2{}; });
  Make("blue", {-3, 0, 0});
  Draw();
  ExpectNear(At(0, 0), kBack);
  ExpectNear(At(3, 1), kRed);
  ExpectNear(At(-3, 0), kBlue);
  EXPECT_NEAR(sr.transform().Position().x, 0, 1e-6);
  Renderer().SetDrawOffset(nullptr);
}

// Both ways the software device draws: blits for quads that are not turned, and triangles.
INSTANTIATE_TEST_SUITE_P(DrawPaths, SpriteScene, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Blits" : "Triangles"; });

// Recipe art reaches the screen at its own pixel size: world art at the camera's pixels per
// unit, interface art at the canvas's scale, both following the window as it is resized.
TEST(ArtScale, RecipesArePaintedForTheWindowAndFollowItsSize) {
  GameHarness harness;
  NullRenderDevice device({1280, 720});
  Renderer().SetDevice(&device);
  CreateObject("Main Camera").AddComponent<Camera>();
  AtlasBuilder world, ui(ArtSpace::Canvas);
  world.Add("tile", {64, 64}, [](Painter& p) { p.Clear(Color::red()); }, {{0.5f, 0.5f}, 64, {}});
  ui.Add("icon", {120, 60}, [](Painter& p) { p.Clear(Color::blue()); });
  SpriteAtlas worldArt = world.Build(), uiArt = ui.Build();
  CreateObject("Tile").AddComponent<SpriteRenderer>().SetSprite(worldArt.Get("tile"));
  GameObject& canvas = ui::CreateCanvas("Canvas");
  ui::Image& icon = ui::CreateImage("Icon", canvas.transform(), uiArt.Get("icon"), Color::white(), {120, 60});

  struct Case {
    PixelSize window;
    int tile, iconWidth;
  };
  for (Case c : {Case{{1280, 720}, 72, 80}, Case{{1920, 1080}, 108, 120}, Case{{800, 450}, 45, 50}}) {
    SCOPED_TRACE(c.window.height);
    device.SetOutputSize(c.window);
    harness.Step();
    EXPECT_EQ(worldArt.Get("tile").Resolve()->rect.width, c.tile);
    EXPECT_EQ(icon.Sprite().Resolve()->rect.width, c.iconWidth);
    EXPECT_FLOAT_EQ(worldArt.Get("tile").WorldSize().x, 1.0f);
  }
  Renderer().SetDevice(nullptr);
  AtlasScale::SetTarget(ArtSpace::World, 0);
  AtlasScale::SetTarget(ArtSpace::Canvas, 0);
}

}  // namespace
}  // namespace kw

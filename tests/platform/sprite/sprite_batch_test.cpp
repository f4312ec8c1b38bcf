// Materials and draw order of the sprite batch, drawn by the software renderer and read back.
#include <gtest/gtest.h>

#include "platform/render/null_render_device.h"
#include "platform/render/sdl_render_device.h"
#include "platform/sprite/sprite_atlas.h"
#include "platform/sprite/sprite_batch.h"

namespace kw {
namespace {

// A 1 x 1 world view onto a 100 x 100 surface: one world unit is 100 pixels.
OrthoView UnitView() { return {{0, 0}, 0.5f, {100, 100}}; }

// The quad fills the 1 x 1 view of UnitView exactly, with corners clockwise from the top left and
// y up. The item keeps only a pointer, so the sprite must stay alive until the batch has drawn.
SpriteDrawItem Covering(const Sprite* sprite, Material material = Material::Default()) {
  SpriteDrawItem item;
  item.sprite = sprite;
  item.corners[0] = {-0.5f, 0.5f};
  item.corners[1] = {0.5f, 0.5f};
  item.corners[2] = {0.5f, -0.5f};
  item.corners[3] = {-0.5f, -0.5f};
  item.material = material;
  return item;
}

// Two flat-coloured sprites make the centre pixel depend only on material, tint and order, not on
// where the picture is sampled.
class SpriteBatchPixels : public ::testing::Test {
 protected:
  void SetUp() override {
    AtlasBuilder builder;
    builder.Add("olive", Image(8, 8, Color32(100, 150, 50)));
    builder.Add("red", Image(8, 8, Color32(255, 0, 0)));
    atlas = builder.Build();
    olive = atlas.Get("olive");
    red = atlas.Get("red");
  }
  // Each call draws on a fresh black surface, so no earlier draw shows through and a translucent
  // item blends with black.
  Color32 DrawOne(const SpriteDrawItem& item, float desaturation = 0) {
    SdlSurfaceDevice device({100, 100});
    device.BeginFrame(Color::black());
    SpriteBatch batch;
    batch.Add(item);
    batch.Draw(device, UnitView(), desaturation);
    device.EndFrame();
    return device.PixelAt(50, 50);
  }
  SpriteAtlas atlas;
  Sprite olive, red;
};

// Alpha is not compared. The tolerance absorbs rounding in the 8-bit channels.
void ExpectNear(Color32 actual, Color32 expected, int tolerance = 2) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
}

TEST_F(SpriteBatchPixels, DefaultShowsTheSpriteAsPainted) { ExpectNear(DrawOne(Covering(&olive)), {100, 150, 50}); }

TEST_F(SpriteBatchPixels, GrayscaleShowsLuminance) {
  // 0.299 * 100 + 0.587 * 150 + 0.114 * 50 = 123.65
  ExpectNear(DrawOne(Covering(&olive, Material::Grayscale())), {124, 124, 124});
}

TEST_F(SpriteBatchPixels, FlashIsTheExactLerpTowardItsColour) {
  const Color flash = Color::Rgba8(255, 255, 255);
  // Both ends are included: 0 must leave the sprite as painted and 1 must give the pure flash
  // colour.
  for (float amount : {0.0f, 0.25f, 0.5f, 0.8f, 1.0f}) {
    SCOPED_TRACE(amount);
    Color expected = Color::Lerp(Color::Rgba8(100, 150, 50), flash, amount);
    ExpectNear(DrawOne(Covering(&olive, Material::Flash(flash, amount))), expected);
  }
  // A flash colour other than white moves channels both ways: red 100 to 50, green 150 to 75, blue
  // 50 up to 125.
  ExpectNear(DrawOne(Covering(&olive, Material::Flash(Color::Rgba8(0, 0, 200), 0.5f))), {50, 75, 125});
}

TEST_F(SpriteBatchPixels, TranslucentFlashStillBlendsWithWhatIsBehind) {
  SpriteDrawItem item = Covering(&olive, Material::Flash(Color::white(), 0.5f));
  item.color = Color(1, 1, 1, 0.5f);
  // Half of lerp(olive, white, 0.5) = (177, 202, 152) over black.
  ExpectNear(DrawOne(item), {89, 101, 76}, 3);
}

TEST_F(SpriteBatchPixels, GradeDesaturationMovesSpritesTowardGray) {
  // Halfway from each channel to the luminance 123.65: (100 + 123.65) / 2 = 112, and likewise 137
  // and 87.
  ExpectNear(DrawOne(Covering(&olive), 0.5f), {112, 137, 87}, 3);
}

TEST_F(SpriteBatchPixels, LaterOrderDrawsOnTop) {
  SdlSurfaceDevice device({100, 100});
  device.BeginFrame(Color::black());
  SpriteBatch batch;
  SpriteDrawItem front = Covering(&red);
  front.sortingOrder = 2;
  SpriteDrawItem back = Covering(&olive);
  back.sortingOrder = 1;
  // The front item is added first, so drawing in plain submission order would leave olive on top
  // and fail.
  batch.Add(front);
  batch.Add(back);
  batch.Draw(device, UnitView());
  ExpectNear(device.PixelAt(50, 50), {255, 0, 0});
}

TEST(SpriteBatch, OrdersBySortingOrderThenHigherYBehindThenSubmission) {
  Sprite sprite;  // never drawn: the null device only needs an order
  AtlasBuilder builder;
  builder.Add("s", Image(2, 2, Color32(1, 1, 1)));
  SpriteAtlas atlas = builder.Build();
  sprite = atlas.Get("s");
  struct In {
    int order;
    float y;
  };
  const In in[] = {{0, 1}, {0, 3}, {-1, -5}, {0, 1}, {2, 9}, {0, -2}};
  SpriteBatch batch;
  for (const In& i : in) {
    SpriteDrawItem item = Covering(&sprite);
    item.sortingOrder = i.order;
    item.sortY = i.y;
    batch.Add(item);
  }
  NullRenderDevice device({100, 100});
  batch.Draw(device, UnitView());
  // Item 2 has the lowest order, -1. Within order 0, y = 3 (item 1) comes first, then the tie at y
  // = 1 in submission order (0, 3), then y = -2 (item 5). Item 4 has order 2 and comes last
  // despite its high y.
  EXPECT_EQ(batch.LastOrder(), (std::vector<uint32_t>{2, 1, 0, 3, 5, 4}));
  // All share one texture and blend: a single draw call.
  EXPECT_EQ(device.FrameStats().drawCalls, 1);
}

}  // namespace
}  // namespace kw

namespace kw {
namespace {

TEST_F(SpriteBatchPixels, OneOffQuadCarriesItsMaterialForTheUi) {
  SdlSurfaceDevice device({100, 100});
  device.BeginFrame(Color::black());
  // These corners are in surface pixels with y down, unlike the world corners in Covering, and no
  // batch or view is involved.
  const Vector2 corners[4] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  DrawSpriteQuad(device, olive, corners, olive.Uv(), Color::white(), Material::Flash(Color::white(), 0.5f));
  // Halfway from olive to white: (100 + 255) / 2 = 177.5, and likewise 202.5 and 152.5, each
  // rounded up.
  ExpectNear(device.PixelAt(50, 50), {178, 203, 153});
}

TEST(NineSlice, CornersKeepTheirSizeAndTheCentreStretches) {
  AtlasBuilder builder;
  builder.Add("panel", Image(30, 30, Color32(9, 9, 9)), {{0.5f, 0.5f}, 100, {10, 10, 10, 10}});
  builder.Add("plain", Image(30, 30, Color32(9, 9, 9)));
  SpriteAtlas atlas = builder.Build();
  // With 10 taken off each side, a 200 x 50 target leaves a centre from (10, 10) to (190, 40).
  auto quads = NineSliceQuads(atlas.Get("panel"), {0, 0, 200, 50});
  ASSERT_EQ(quads.size(), 9u);
  EXPECT_EQ(quads[0].corners[2], Vector2(10, 10));     // top-left corner piece
  EXPECT_EQ(quads[4].corners[0], Vector2(10, 10));     // the centre
  EXPECT_EQ(quads[4].corners[2], Vector2(190, 40));
  Sprite panel = atlas.Get("panel");
  // UVs are fractions of the whole atlas page, so a texel is measured against the page's width and
  // not the sprite's 30 pixels.
  float texel = 1.0f / panel.Page()->Pixels().Width();
  EXPECT_NEAR(quads[4].uv.width, 10 * texel, 1e-6);   // the middle third of the picture
  // Smaller than its borders: they shrink together, nothing inverts.
  auto tiny = NineSliceQuads(panel, {0, 0, 10, 40});
  // The two side borders need 20 units but the target is 10 wide; unshrunk, the left edge of the
  // centre would pass its right edge.
  for (const SpriteQuad& q : tiny) EXPECT_LE(q.corners[0].x, q.corners[1].x);
  // Without a border there is nothing to hold fixed, so the whole picture stretches as one quad.
  EXPECT_EQ(NineSliceQuads(atlas.Get("plain"), {0, 0, 5, 5}).size(), 1u);
}

}  // namespace
}  // namespace kw

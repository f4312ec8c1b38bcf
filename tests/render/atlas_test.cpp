// Packing painted images into atlas pages.
#include <gtest/gtest.h>

#include "platform/render/atlas_packer.h"
#include "platform/render/null_render_device.h"
#include "platform/sprite/sprite_atlas.h"

namespace kw {
namespace {

// Tests packing at two levels: the packer that finds room for bare rectangles, and the builder
// that turns named images into sprites on shared pages. The packer test checks each new rectangle
// against the page bounds and all earlier ones. The atlas tests read pixels back through each
// sprite's rectangle, so a wrong position shows up as a wrong colour. The last one asks a page for
// textures on two devices to check what is uploaded and reused.
TEST(SkylinePacker, PlacesRectanglesInsideWithoutOverlapUntilFull) {
  SkylinePacker packer(64, 64);
  std::vector<PixelRect> placed;
  const int sizes[][2] = {{20, 30}, {10, 10}, {40, 8}, {15, 15}, {64, 5}, {7, 22}, {30, 12}, {12, 12}};
  for (auto [w, h] : sizes) {
    auto r = packer.Insert(w, h);
    ASSERT_TRUE(r) << w << "x" << h;
    EXPECT_GE(r->x, 0);
    EXPECT_GE(r->y, 0);
    EXPECT_LE(r->xMax(), 64);
    EXPECT_LE(r->yMax(), 64);
    for (const PixelRect& o : placed) {
      // The max edges are exclusive, so rectangles that only touch do not count as overlapping.
      bool overlap = r->x < o.xMax() && o.x < r->xMax() && r->y < o.yMax() && o.y < r->yMax();
      EXPECT_FALSE(overlap);
    }
    placed.push_back(*r);
  }
  EXPECT_FALSE(packer.Insert(65, 1));
  EXPECT_FALSE(packer.Insert(0, 4));
  // Ends because each success uses up area: the first eight take 2223 of 4096, leaving room for at
  // most 29 more of 64.
  while (packer.Insert(8, 8)) {}
  EXPECT_FALSE(packer.Insert(8, 8));
}

Image Solid(int w, int h, Color32 c) { return Image(w, h, c); }

TEST(SpriteAtlas, SpritesShowTheirOwnPixelsWithSettingsKept) {
  AtlasBuilder builder(256, 2);
  // The settings are pivot, pixels per unit and border. At 20 pixels per unit, 10 x 20 pixels
  // become 0.5 x 1 world units, and the centred pivot puts the left edge at -0.25.
  builder.Add("red", Solid(10, 20, {255, 0, 0}), {{0.5f, 0}, 20, {}});
  builder.Add("blue", Solid(30, 5, {0, 0, 255}));
  builder.Add("green", Solid(3, 3, {0, 255, 0}), {{0, 0}, 100, {1, 1, 1, 1}});
  SpriteAtlas atlas = builder.Build();
  ASSERT_EQ(atlas.Count(), 3u);
  for (auto [name, colour] : {std::pair{"red", Color32(255, 0, 0)}, std::pair{"blue", Color32(0, 0, 255)},
                              std::pair{"green", Color32(0, 255, 0)}}) {
    Sprite s = atlas.Get(name);
    ASSERT_TRUE(s) << name;
    const Image& page = s.page->Pixels();
    for (int y = s.rect.y; y < s.rect.yMax(); ++y)
      for (int x = s.rect.x; x < s.rect.xMax(); ++x) ASSERT_EQ(page.Pixel(x, y), colour) << name;
    // Padding repeats the edge, so filtering never bleeds a neighbour in.
    EXPECT_EQ(page.Pixel(s.rect.x - 1, s.rect.y - 1), colour) << name;
  }
  Sprite red = atlas.Get("red");
  EXPECT_EQ(red.pivot, Vector2(0.5f, 0));
  EXPECT_FLOAT_EQ(red.WorldSize().x, 0.5f);
  EXPECT_FLOAT_EQ(red.WorldSize().y, 1.0f);
  EXPECT_FLOAT_EQ(red.LocalRect().xMin(), -0.25f);
  EXPECT_FLOAT_EQ(red.LocalRect().yMin(), 0.0f);
  EXPECT_EQ(atlas.Get("green").border, (SpriteBorder{1, 1, 1, 1}));
  EXPECT_FALSE(atlas.Get("missing"));
}

TEST(SpriteAtlas, OverflowGoesToMorePagesAndOversizeIsDropped) {
  AtlasBuilder builder(64, 1);
  // Each tile gets its own red, at most 11 * 20 = 220, which fits a byte and identifies the tile
  // when it is read back.
  for (int i = 0; i < 12; ++i) builder.Add("tile" + std::to_string(i), Solid(30, 30, {uint8_t(i * 20), 0, 0}));
  // 100 pixels cannot fit a 64-pixel page, so adding another page would not help.
  builder.Add("huge", Solid(100, 10, {1, 2, 3}));
  SpriteAtlas atlas = builder.Build();
  EXPECT_EQ(atlas.Count(), 12u);
  EXPECT_FALSE(atlas.Has("huge"));
  EXPECT_EQ(atlas.Pages().size(), 3u);  // four 32x32 slots per 64x64 page
  for (int i = 0; i < 12; ++i) {
    Sprite s = atlas.Get("tile" + std::to_string(i));
    EXPECT_EQ(s.page->Pixels().Pixel(s.rect.x + 5, s.rect.y + 5).r, i * 20);
  }
}

TEST(SpriteAtlas, PagesUploadEachVariantOncePerDevice) {
  AtlasBuilder builder;
  builder.Add("a", Solid(4, 4, {10, 20, 30}));
  SpriteAtlas atlas = builder.Build();
  const AtlasPage& page = *atlas.Pages()[0];
  NullRenderDevice one, two;
  TextureId normal = page.Texture(one, SpriteVariant::Normal);
  EXPECT_EQ(page.Texture(one, SpriteVariant::Normal), normal);
  EXPECT_NE(page.Texture(one, SpriteVariant::Grayscale), normal);
  // Compared with kNoTexture and not with the first device's id, as ids from separate devices may
  // be equal.
  EXPECT_NE(page.Texture(two, SpriteVariant::Normal), kNoTexture);
  // Normal and grayscale make two; the repeated request for normal added none.
  EXPECT_EQ(one.LiveTextures(), 2u);
  EXPECT_EQ(two.LiveTextures(), 1u);
}

}  // namespace
}  // namespace kw

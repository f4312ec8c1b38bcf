// Atlases: packing, lazy painting of recipes, painting at the screen's scale and following
// repaints.
#include <gtest/gtest.h>

#include <atomic>

#include "platform/render/atlas_packer.h"
#include "platform/render/null_render_device.h"
#include "platform/render/sdl_render_device.h"
#include "platform/sprite/atlas_scale.h"
#include "platform/sprite/sprite_atlas.h"
#include "platform/sprite/sprite_batch.h"

namespace kw {
namespace {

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
      bool overlap = r->x < o.xMax() && o.x < r->xMax() && r->y < o.yMax() && o.y < r->yMax();
      EXPECT_FALSE(overlap);
    }
    placed.push_back(*r);
  }
  EXPECT_FALSE(packer.Insert(65, 1));
  EXPECT_FALSE(packer.Insert(0, 4));
  while (packer.Insert(8, 8)) {}
  EXPECT_FALSE(packer.Insert(8, 8));
}

// Every test starts from logical size and synchronous repaints, whatever ran before.
class Atlas : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    AtlasScale::SetBackgroundRepaint(false);
    AtlasScale::SetTarget(ArtSpace::World, 0);
    AtlasScale::SetTarget(ArtSpace::Canvas, 0);
  }
};

Image Solid(int w, int h, Color32 c) { return Image(w, h, c); }

// The pixels a sprite shows now.
Image PixelsOf(const Sprite& s) {
  const SpriteSlot* slot = s.Resolve();
  return slot->page->Pixels().Crop(slot->rect);
}

// Left half red, right half blue, whatever the scale it is painted at.
PaintRecipe Halves(std::atomic<int>* calls = nullptr) {
  return [calls](Painter& p) {
    if (calls) ++*calls;
    p.FillRect({0, 0, p.Width() / 2.0f, static_cast<float>(p.Height())}, Color::red());
    p.FillRect({p.Width() / 2.0f, 0, p.Width() / 2.0f, static_cast<float>(p.Height())}, Color::blue());
  };
}

TEST_F(Atlas, SpritesShowTheirOwnPixelsWithSettingsKept) {
  AtlasBuilder builder(256, 2);
  builder.Add("red", Solid(10, 20, {255, 0, 0}), {{0.5f, 0}, 20, {}});
  builder.Add("blue", {30, 5}, [](Painter& p) { p.Clear(Color::blue()); });
  builder.Add("green", Solid(3, 3, {0, 255, 0}), {{0, 0}, 100, {1, 1, 1, 1}});
  SpriteAtlas atlas = builder.Build();
  ASSERT_EQ(atlas.Count(), 3u);
  for (auto [name, colour] : {std::pair{"red", Color32(255, 0, 0)}, std::pair{"blue", Color32(0, 0, 255)},
                              std::pair{"green", Color32(0, 255, 0)}}) {
    Sprite s = atlas.Get(name);
    ASSERT_TRUE(s) << name;
    const SpriteSlot* slot = s.Resolve();
    EXPECT_EQ(PixelSize(slot->rect.width, slot->rect.height), s.size) << name;
    const Image& page = slot->page->Pixels();
    for (int y = slot->rect.y; y < slot->rect.yMax(); ++y)
      for (int x = slot->rect.x; x < slot->rect.xMax(); ++x) ASSERT_EQ(page.Pixel(x, y), colour) << name;
    // Padding repeats the edge, so filtering never bleeds a neighbour in.
    EXPECT_EQ(page.Pixel(slot->rect.x - 1, slot->rect.y - 1), colour) << name;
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

TEST_F(Atlas, OverflowGoesToMorePagesAndOversizeIsDropped) {
  AtlasBuilder builder(64, 1);
  for (int i = 0; i < 12; ++i) builder.Add("tile" + std::to_string(i), Solid(30, 30, {uint8_t(i * 20), 0, 0}));
  builder.Add("huge", Solid(100, 10, {1, 2, 3}));
  builder.Add("huge recipe", {10, 70}, [](Painter&) {});
  SpriteAtlas atlas = builder.Build();
  EXPECT_EQ(atlas.Count(), 12u);
  EXPECT_FALSE(atlas.Has("huge"));
  EXPECT_FALSE(atlas.Has("huge recipe"));
  atlas.PaintAll();
  EXPECT_EQ(atlas.Pages().size(), 3u);  // four 32x32 slots per 64x64 page
  for (int i = 0; i < 12; ++i) EXPECT_EQ(PixelsOf(atlas.Get("tile" + std::to_string(i))).Pixel(5, 5).r, i * 20);
}

TEST_F(Atlas, PagesUploadEachVariantOncePerDevice) {
  AtlasBuilder builder;
  builder.Add("a", Solid(4, 4, {10, 20, 30}));
  SpriteAtlas atlas = builder.Build();
  const AtlasPage& page = *atlas.Get("a").Page();
  NullRenderDevice one, two;
  TextureId normal = page.Texture(one, SpriteVariant::Normal);
  EXPECT_EQ(page.Texture(one, SpriteVariant::Normal), normal);
  EXPECT_NE(page.Texture(one, SpriteVariant::Grayscale), normal);
  EXPECT_NE(page.Texture(two, SpriteVariant::Normal), kNoTexture);
  EXPECT_EQ(one.LiveTextures(), 2u);
  EXPECT_EQ(two.LiveTextures(), 1u);
}

TEST_F(Atlas, RecipesArePaintedOnFirstUseOnly) {
  std::atomic<int> calls = 0;
  AtlasBuilder builder;
  for (int i = 0; i < 5; ++i) builder.Add("s" + std::to_string(i), {16, 16}, Halves(&calls), {{0.5f, 0}, 64, {}});
  SpriteAtlas atlas = builder.Build();
  std::vector<Sprite> kept;
  for (int i = 0; i < 5; ++i) kept.push_back(atlas.Get("s" + std::to_string(i)));
  EXPECT_EQ(calls, 0);  // defined and handed out, nothing painted
  EXPECT_TRUE(atlas.Pages().empty());
  EXPECT_FLOAT_EQ(kept[0].WorldSize().x, 0.25f);
  kept[2].Resolve();
  kept[2].Uv();
  atlas.Get("s2").Resolve();
  EXPECT_EQ(calls, 1);
  atlas.PaintAll();
  EXPECT_EQ(calls, 5);
}

TEST_F(Atlas, WorldArtIsPaintedForTheCameraAndSpritesFollowRepaints) {
  AtlasBuilder world;
  world.Add("soldier", {16, 32}, Halves(), {{0.5f, 0}, 64, {}});
  world.Add("image", Solid(8, 8, {9, 9, 9}), {{0.5f, 0}, 64, {}});
  AtlasBuilder ui(ArtSpace::Canvas);
  ui.Add("icon", {20, 20}, Halves());
  SpriteAtlas worldArt = world.Build(), uiArt = ui.Build();
  const Sprite soldier = worldArt.Get("soldier"), image = worldArt.Get("image"), icon = uiArt.Get("icon");
  EXPECT_EQ(PixelsOf(soldier).Size(), (PixelSize{16, 32}));

  struct Case {
    float worldPixelsPerUnit, canvasScale;
    PixelSize soldier, icon;
  };
  const Case cases[] = {
      {128, 1, {32, 64}, {20, 20}},     // twice the art's 64 per unit
      {72, 1, {18, 36}, {20, 20}},      // 720p: 1.125
      {72, 0.5f, {18, 36}, {10, 10}},   // the interface follows its own scale
      {72.2f, 0.5f, {18, 36}, {10, 10}},  // a hair's change repaints nothing
      {1, 0.5f, {1, 2}, {10, 10}},      // never below a sixteenth: then it is stretched
      {4096, 8, {64, 128}, {80, 80}},   // nor above four times
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.worldPixelsPerUnit);
    AtlasScale::SetTarget(ArtSpace::World, c.worldPixelsPerUnit);
    AtlasScale::SetTarget(ArtSpace::Canvas, c.canvasScale);
    const Image pixels = PixelsOf(soldier);
    EXPECT_EQ(pixels.Size(), c.soldier);
    EXPECT_EQ(PixelsOf(icon).Size(), c.icon);
    EXPECT_EQ(PixelsOf(image).Size(), (PixelSize{8, 8}));  // a finished image keeps its pixels
    // The same picture, just finer or coarser; the world size never moves.
    if (pixels.Width() >= 4) {
      EXPECT_EQ(pixels.Pixel(0, pixels.Height() - 1), Color32(255, 0, 0));
      EXPECT_EQ(pixels.Pixel(pixels.Width() - 1, 0), Color32(0, 0, 255));
    }
    EXPECT_FLOAT_EQ(soldier.WorldSize().y, 0.5f);
  }
}

TEST_F(Atlas, BackgroundRepaintKeepsOldPixelsUntilItIsPutInPlace) {
  std::atomic<int> calls = 0;
  AtlasBuilder builder;
  builder.Add("drawn", {32, 32}, Halves(&calls), {{0.5f, 0}, 64, {}});
  builder.Add("never drawn", {32, 32}, Halves(&calls), {{0.5f, 0}, 64, {}});
  SpriteAtlas atlas = builder.Build();
  const Sprite drawn = atlas.Get("drawn");
  AtlasScale::SetTarget(ArtSpace::World, 64);
  EXPECT_EQ(PixelsOf(drawn).Size(), (PixelSize{32, 32}));

  AtlasScale::SetBackgroundRepaint(true);
  AtlasScale::SetTarget(ArtSpace::World, 128);
  EXPECT_EQ(PixelsOf(drawn).Size(), (PixelSize{32, 32}));  // still the old ones, drawable
  const int repaints = AtlasScale::Statistics().repaints;
  AtlasScale::FinishRepaints();
  EXPECT_EQ(AtlasScale::Statistics().repaints, repaints + 1);
  EXPECT_EQ(PixelsOf(drawn).Size(), (PixelSize{64, 64}));
  EXPECT_EQ(calls, 2);  // what was never drawn is still not painted
  EXPECT_EQ(PixelsOf(atlas.Get("never drawn")).Size(), (PixelSize{64, 64}));
  EXPECT_EQ(calls, 3);
}

TEST_F(Atlas, BackgroundRepaintsTakeTurnsAndAllArrive) {
  std::vector<SpriteAtlas> atlases;
  std::vector<Sprite> drawn;
  AtlasScale::SetTarget(ArtSpace::World, 64);
  for (int i = 0; i < AtlasScale::Painters() + 2; ++i) {
    AtlasBuilder builder;
    builder.Add("s", {16, 16}, Halves(), {{0.5f, 0}, 64, {}});
    atlases.push_back(builder.Build());
    drawn.push_back(atlases.back().Get("s"));
    drawn.back().Resolve();
  }
  AtlasScale::SetBackgroundRepaint(true);
  AtlasScale::SetTarget(ArtSpace::World, 96);
  EXPECT_EQ(AtlasScale::RepaintsPending(), AtlasScale::Painters() + 2);
  for (const Sprite& s : drawn) EXPECT_EQ(PixelsOf(s).Size(), (PixelSize{16, 16}));  // none painted here
  AtlasScale::FinishRepaints();
  EXPECT_EQ(AtlasScale::RepaintsPending(), 0);
  for (const Sprite& s : drawn) EXPECT_EQ(PixelsOf(s).Size(), (PixelSize{24, 24}));
}

TEST_F(Atlas, PaintingAheadPaintsOnAPaintingThreadAndNothingTwice) {
  std::atomic<int> calls = 0;
  AtlasBuilder builder;
  for (int i = 0; i < 3; ++i) builder.Add("s" + std::to_string(i), {32, 32}, Halves(&calls), {{0.5f, 0}, 64, {}});
  SpriteAtlas atlas = builder.Build();
  AtlasScale::SetTarget(ArtSpace::World, 96);
  atlas.PaintAhead();  // only with background repaints: here pictures wait for their first use
  EXPECT_EQ(AtlasScale::RepaintsPending(), 0);
  const Sprite first = atlas.Get("s0");
  EXPECT_EQ(PixelsOf(first).Size(), (PixelSize{48, 48}));
  EXPECT_EQ(calls, 1);

  AtlasScale::SetBackgroundRepaint(true);
  atlas.PaintAhead();
  AtlasScale::FinishRepaints();
  EXPECT_EQ(calls, 3);  // the two not yet painted, and not the first again
  for (int i = 0; i < 3; ++i) EXPECT_EQ(PixelsOf(atlas.Get("s" + std::to_string(i))).Size(), (PixelSize{48, 48}));
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(PixelsOf(first).Pixel(0, 47), Color32(255, 0, 0));
}

TEST_F(Atlas, SpritesDieWithNothingLeftBehindAndKeepTheirAtlasAlive) {
  Sprite kept;
  {
    AtlasBuilder builder;
    builder.Add("s", {8, 8}, Halves(), {{0.5f, 0}, 64, {}});
    kept = builder.Build().Get("s");
  }
  AtlasScale::SetBackgroundRepaint(true);
  AtlasScale::SetTarget(ArtSpace::World, 128);  // the atlas handle is gone; its sprite is not
  EXPECT_EQ(PixelsOf(kept).Size(), (PixelSize{16, 16}));
  AtlasScale::SetTarget(ArtSpace::World, 64);
  kept = {};  // the last holder lets go while its repaint may still run
  AtlasScale::FinishRepaints();
}

// A picture painted into a page after the page went to the device reaches the screen: the
// texture is updated where it was painted, the mirrored copy the blitter keeps too.
TEST_F(Atlas, PicturesPaintedIntoAnUploadedPageReachTheScreen) {
  AtlasBuilder builder;
  builder.Add("first", {10, 10}, [](Painter& p) { p.Clear(Color::red()); }, {{0.5f, 0.5f}, 10, {}});
  builder.Add("second", {10, 10}, Halves(), {{0.5f, 0.5f}, 10, {}});
  SpriteAtlas atlas = builder.Build();
  const Sprite first = atlas.Get("first"), second = atlas.Get("second");
  SdlSurfaceDevice device({20, 10});
  const OrthoView view{{0, 0}, 0.5f, {20, 10}};  // 10 pixels per unit, 2 x 1 units
  auto draw = [&](const Sprite& s, bool mirrored) {
    SpriteDrawItem item;
    item.sprite = &s;
    float l = -1, r = 0;
    if (mirrored) std::swap(l, r);
    item.corners[0] = {l, 0.5f};
    item.corners[1] = {r, 0.5f};
    item.corners[2] = {r, -0.5f};
    item.corners[3] = {l, -0.5f};
    SpriteBatch batch;
    batch.Add(item);
    batch.Draw(device, view);
  };
  device.BeginFrame(Color::black());
  draw(first, false);
  draw(first, true);  // the page and its mirror are on the device now
  EXPECT_EQ(second.Page(), first.Page());
  device.BeginFrame(Color::black());
  draw(second, false);
  EXPECT_EQ(device.PixelAt(2, 5), Color32(255, 0, 0));
  EXPECT_EQ(device.PixelAt(7, 5), Color32(0, 0, 255));
  device.BeginFrame(Color::black());
  draw(second, true);
  EXPECT_EQ(device.PixelAt(2, 5), Color32(0, 0, 255));
  EXPECT_EQ(device.PixelAt(7, 5), Color32(255, 0, 0));
}

}  // namespace
}  // namespace kw

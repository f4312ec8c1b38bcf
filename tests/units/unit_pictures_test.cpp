// Icons and pictures for every unit the content names.
#include <gtest/gtest.h>
#include "content/assets_location.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/log/log.h"
#include "platform/sprite/sprite_atlas.h"
#include "units/art/soldier_art.h"

namespace kw {
namespace {

// A picture's pixels, painted now if they were not (tests paint at the art's own size).
Image PixelsOf(const Sprite& s) {
  const SpriteSlot* slot = s.Resolve();
  return slot->page->Pixels().Crop(slot->rect);
}

int Opaque(const Sprite& s) {
  const Image pixels = PixelsOf(s);
  int n = 0;
  for (int y = 0; y < pixels.Height(); ++y)
    for (int x = 0; x < pixels.Width(); ++x) n += pixels.Pixel(x, y).a > 128;
  return n;
}

TEST(UnitPictures, EveryUnitOfTheContentHasItsIconAndPicture) {
  std::ifstream in(SourceTreeAssetsDir().string() + "/units.json");
  ASSERT_TRUE(in);
  const nlohmann::json units = nlohmann::json::parse(in)["units"];
  ASSERT_FALSE(units.empty());
  for (const auto& unit : units) {
    const std::string icon = unit["icon"], picture = unit["picture"];
    SCOPED_TRACE(icon);
    const Sprite i = UnitArt(icon), p = UnitArt(picture);
    ASSERT_TRUE(i);
    ASSERT_TRUE(p);
    EXPECT_EQ(i.size.width, 128);
    EXPECT_EQ(p.size.width, 256);
    // The figure fills its square without spilling: a good part painted, the corners clear.
    EXPECT_GT(Opaque(i), 128 * 128 / 10);
    EXPECT_GT(Opaque(p), 256 * 256 / 10);
    EXPECT_EQ(PixelsOf(i).Pixel(1, 1).a, 0);
  }
}

TEST(UnitPictures, PaintNoAnimationFramesAndRefuseStrangeNames) {
  const int frames = PaintedSoldierFrames();
  ASSERT_TRUE(UnitIcon("liria", "flamethrower"));
  ASSERT_TRUE(UnitPicture("liria", "camel_rider"));
  EXPECT_EQ(PaintedSoldierFrames(), frames) << "an icon painted the soldier's whole animation set";
  EXPECT_TRUE(UnitIcon("liria", "flamethrower") == UnitArt("icon/unit/liria/flamethrower"));

  LogCapture log;
  for (const char* name : {"icon/unit/aldmark", "badge/unit/aldmark/rifleman", "icon/unit/aldmark/rifleman/x",
                           "icon/unit/aldmark/zeppelin"})
    EXPECT_FALSE(UnitArt(name)) << name;
  EXPECT_TRUE(log.Contains("zeppelin"));
}

}  // namespace
}  // namespace kw

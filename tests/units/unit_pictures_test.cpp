// Icons and pictures for every unit the content names.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/log/log.h"
#include "platform/sprite/sprite_atlas.h"
#include "units/art/soldier_art.h"

namespace kw {
namespace {

int Opaque(const Sprite& s) {
  int n = 0;
  for (int y = s.rect.y; y < s.rect.yMax(); ++y)
    for (int x = s.rect.x; x < s.rect.xMax(); ++x) n += s.page->Pixels().Pixel(x, y).a > 128;
  return n;
}

TEST(UnitPictures, EveryUnitOfTheContentHasItsIconAndPicture) {
  std::ifstream in(std::string(KW_ASSETS_DIR) + "/units.json");
  ASSERT_TRUE(in);
  const nlohmann::json units = nlohmann::json::parse(in)["units"];
  ASSERT_FALSE(units.empty());
  for (const auto& unit : units) {
    const std::string icon = unit["icon"], picture = unit["picture"];
    SCOPED_TRACE(icon);
    const Sprite i = UnitArt(icon), p = UnitArt(picture);
    ASSERT_TRUE(i);
    ASSERT_TRUE(p);
    EXPECT_EQ(i.rect.width, 128);
    EXPECT_EQ(p.rect.width, 256);
    // The figure fills its square without spilling: a good part painted, the corners clear.
    EXPECT_GT(Opaque(i), 128 * 128 / 10);
    EXPECT_GT(Opaque(p), 256 * 256 / 10);
    EXPECT_EQ(i.page->Pixels().Pixel(i.rect.x + 1, i.rect.y + 1).a, 0);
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

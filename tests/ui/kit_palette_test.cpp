// Every screen takes its colours from the kit: a colour a shade away from one of the palette's
// is a copy that drifted (a parchment of its own, an ink a little warmer), not a colour of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "battle/level_end_fixture.h"
#include "menus/menu_test_support.h"
#include "platform/ui/ui_factory.h"
#include "services/ad_manager.h"
#include "showcase/ui_showcase_scene.h"
#include "ui/palette.h"

namespace kw::test {
namespace {

constexpr Color Kit[] = {palette::Parchment, palette::ParchmentDeep, palette::Ink,     palette::InkSoft,
                         palette::Muted,     palette::Cream,         palette::Green,         palette::Olive,   palette::Steel,
                         palette::Rust,      palette::Khaki,         palette::Gold,    palette::Backdrop,
                         palette::BarWell,   palette::BandDark};

int Channel(float v) { return static_cast<int>(std::lround(v * 255)); }
int Distance(Color a, Color b) {
  return std::abs(Channel(a.r) - Channel(b.r)) + std::abs(Channel(a.g) - Channel(b.g)) +
         std::abs(Channel(a.b) - Channel(b.b));
}
std::string Hex(Color c) {
  char out[8];
  std::snprintf(out, sizeof out, "%02X%02X%02X", Channel(c.r), Channel(c.g), Channel(c.b));
  return out;
}

// The elements of every open scene, shown or not, whose colour is near one of the kit's but not it.
std::string DriftedColours() {
  std::ostringstream out;
  auto check = [&out](const ui::Graphic& g) {
    const Color c = g.GetColor();
    if (c.a < 1) return;  // veils and shadows are the kit's darks at a strength of their own
    for (Color kit : Kit)
      if (Distance(c, kit) == 0) return;
    for (Color kit : Kit) {
      const int d = Distance(c, kit);
      if (d > 0 && d <= 24) out << g.gameObject().Name() << ": " << Hex(c) << " beside the kit's " << Hex(kit) << "\n";
    }
  };
  for (ui::Image* image : FindObjectsOfType<ui::Image>(true)) check(*image);
  for (ui::Text* text : FindObjectsOfType<ui::Text>(true)) check(*text);
  return out.str();
}

TEST(KitPalette, TheCheckSeesAColourThatDrifted) {
  GameHarness h;
  ui::CreateImage("Parchment", ui::CreateCanvas("Canvas").transform(), {}, Color::Hex(0xE8DFC8));
  EXPECT_EQ(DriftedColours(), "Parchment: E8DFC8 beside the kit's E9DFC7\n");
}

using KitPaletteMenus = MainMenuTest;

TEST_F(KitPaletteMenus, TheTermsPromptEveryMenuAndTheWidgetShowcaseUseTheKitsColours) {
  PlayerPrefs::SetInt("TermsOfServiceAcceptedStatus", 0);
  OpenMainMenu();
  ASSERT_FALSE(FindObjectsOfType<ui::Image>(true).empty());
  EXPECT_EQ(DriftedColours(), "");
  ui::RegisterUIShowcaseScene();
  h.LoadScene("UIShowcase");
  h.Step(2);
  EXPECT_EQ(DriftedColours(), "");
}

using KitPaletteBattle = LevelPopupTest;

TEST_F(KitPaletteBattle, TheBarTrenchesPopupsAndHouseAdvertUseTheKitsColours) {
  OpenLevel("aldmark:1");
  EXPECT_EQ(DriftedColours(), "");
  ReachEnd(true);
  ASSERT_TRUE(h.RunUntil([] { return AdManager::Instance->IsRewardedAdReady(); }, 3));
  ASSERT_TRUE(Click("WatchAd"));
  h.RunFor(1);
  EXPECT_EQ(DriftedColours(), "");
}

}  // namespace
}  // namespace kw::test

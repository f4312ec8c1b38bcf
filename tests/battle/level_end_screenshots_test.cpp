// Pictures of the battle's pop-ups at desktop and phone sizes, written into the folder
// $KW_LEVEL_END_SHOTS names (skipped without it): how they are looked at.
#include <filesystem>

#include "battle/level_end_fixture.h"
#include "content/campaign_data.h"
#include "harness/screenshots.h"
#include "services/ad_manager.h"

namespace kw::test {
namespace {

class LevelEndScreenshots : public LevelPopupTest, public ::testing::WithParamInterface<PixelSize> {
 protected:
  void SetUp() override {
    // The skip returns before the battle is set up, so an ordinary run without the folder pays
    // nothing for these cases.
    auto folder = ScreenshotFolder("KW_LEVEL_END_SHOTS");
    if (!folder) GTEST_SKIP() << "set KW_LEVEL_END_SHOTS to a folder to write the pictures";
    _dir = *folder;
    // Called directly, since the base class's SetUp would fix the output at 1920 x 1080 whatever
    // the parameter.
    SetUpAt(GetParam());
  }
  void Shot(const std::string& name) { WriteScreenshot(h, _dir, name, GetParam()); }
  std::filesystem::path _dir;
};

TEST_P(LevelEndScreenshots, EveryPopup) {
  run.SetSkipBriefing(false);
  OpenLevel("aldmark:1");
  Shot("briefing");
  // The briefing has four pages: three taps reach the last, and the fourth, below, closes it.
  for (int page = 0; page < 3; ++page) ASSERT_TRUE(Click("Briefing"));
  Shot("briefing-last");
  ASSERT_TRUE(Click("Briefing"));
  h.RunFor(3);
  PressEscape();
  Shot("pause");
  ASSERT_TRUE(Click("Leave"));
  Shot("pause-leave");
  // The first Escape takes back the question about leaving, the second closes the pause pop-up.
  PressEscape();
  PressEscape();
  // Written straight into the counters, so the victory picture shows kills and losses without a
  // fight.
  LevelManager::Instance->EnemyUnitsKilled = 14;
  LevelManager::Instance->PlayerUnitsLost = 5;
  h.RunFor(2);
  ReachEnd(true);
  Shot("victory");
  ASSERT_TRUE(h.RunUntil([] { return AdManager::Instance->IsRewardedAdReady(); }, 3));
  ASSERT_TRUE(Click("WatchAd"));
  // Long enough for the advert to run to its end, so that closing it earns the bonus.
  h.RunFor(6);
  ASSERT_TRUE(Click("Close"));
  h.Step(2);
  Shot("victory-bonus");
  ASSERT_TRUE(Click("Collect"));
  Shot("victory-unlocked");

  content->FindCampaign("aldmark")->LevelsCompleted = 3;
  OpenLevel("aldmark:2:hard");
  ReachEnd(false);
  Shot("defeat");
}

INSTANTIATE_TEST_SUITE_P(Sizes, LevelEndScreenshots,
                         ::testing::Values(PixelSize{1280, 720}, PixelSize{640, 360}, PixelSize{2340, 1080}, PixelSize{1440, 1080}, PixelSize{600, 600}),
                         ScreenshotSizeName());

}  // namespace
}  // namespace kw::test

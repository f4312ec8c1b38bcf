// Pictures of the battle's money offer: the button under the money plate, the pop-up after a
// film, and the cooldown a minute later; written into the folder $KW_BATTLE_SHOTS names.
#include "battle/battle_screenshots.h"
#include "battle/level_ad_ui.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "services/ad_manager.h"

namespace kw::test {
namespace {

using LevelAdScreenshots = BattleScreenshots;

TEST_P(LevelAdScreenshots, TheMoneyOffer) {
  OpenLevel("aldmark:1");
  StopEnemyWaves();
  h.RunFor(1);
  Shot("ad-offer");
  AdManager::Instance->OnRewardAdEarnedSuccessful.Invoke(AdManager::LevelCoinsPlacement);
  h.Step();
  Shot("ad-reward");
  LevelAdUI& offer = *FindObjectsOfType<LevelAdUI>().front();
  offer.OnClickConfirm();
  h.RunFor(60);
  Shot("ad-cooldown");
}

INSTANTIATE_TEST_SUITE_P(Sizes, LevelAdScreenshots, ::testing::Values(PixelSize{1280, 720}, PixelSize{640, 360}),
                         ScreenshotSizeName());

}  // namespace
}  // namespace kw::test

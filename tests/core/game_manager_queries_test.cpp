// The content queries that read the game manager's state.
#include <gtest/gtest.h>

#include "content/content_test_support.h"
#include "core/game_manager.h"
#include "harness/game_harness.h"
#include "platform/core/engine.h"

namespace kw {
namespace {

TEST(GameManagerQueriesTest, UpgradesAndUnlocksUseTheGameManagersState) {
  GameHarness harness;
  auto content = test::LoadFixtureContent();
  ASSERT_TRUE(content);
  UnitData& rifleman = *content->FindUnit("a_rifleman");  // next health step costs 2
  EXPECT_FALSE(rifleman.CanAffordUpgrade());  // no game manager yet

  GameManager& game = CreateObject("Managers").AddComponent<GameManager>(*content);
  // One below the step's cost, so both the whole-unit query and the single-stat query must say no.
  // At exactly 2 both say yes, so an amount equal to the price is enough.
  game.SetSpecialCurrencyAmount(1);
  EXPECT_FALSE(rifleman.CanAffordUpgrade());
  EXPECT_FALSE(UnitData::CanAffordUpgrade(rifleman.HealthDB()));
  game.SetSpecialCurrencyAmount(2);
  EXPECT_TRUE(rifleman.CanAffordUpgrade());
  EXPECT_TRUE(UnitData::CanAffordUpgrade(rifleman.HealthDB()));

  CampaignData& alpha = *content->Campaigns()[0];
  // Alpha's threshold is 3 completed levels. The call on alpha has its effect on the following
  // campaign, whose Unlocked flag it sets.
  alpha.LevelsCompleted = 3;
  alpha.ShouldUnlockNextCampaign();
  EXPECT_TRUE(content->Campaigns()[1]->Unlocked);
}

}  // namespace
}  // namespace kw

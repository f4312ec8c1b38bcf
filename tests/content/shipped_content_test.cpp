// The content the game ships: it loads, and it makes a campaign that can be played through.
#include <gtest/gtest.h>
#include "content/assets_location.h"

#include <algorithm>
#include <set>

#include "content/content_loader.h"

namespace kw {
namespace {

// EXPECT is used because ASSERT can only return from a void function, and this one returns the
// catalog. A failed load is recorded with its error text, and the tests then stop at their own
// ASSERT_TRUE(catalog).
std::unique_ptr<ContentCatalog> LoadShipped() {
  auto result = ContentLoader::LoadDirectory(SourceTreeAssetsDir(), ContentLoader::AnyTemplate);
  EXPECT_TRUE(result) << result.Error;
  return std::move(result.Catalog);
}

// Keeps the catalog's order and holds plain pointers, so the catalog has to stay alive while the
// result is used.
std::vector<CampaignData*> Playable(const ContentCatalog& catalog) {
  std::vector<CampaignData*> out;
  for (CampaignData* c : catalog.Campaigns())
    if (!c->ComingSoon()) out.push_back(c);
  return out;
}

// Takes what follows the last slash: "a/b/tank" gives "tank". Without a slash rfind returns npos,
// npos + 1 wraps to 0 and the whole name comes back.
std::string Kind(const std::string& templateName) { return templateName.substr(templateName.rfind('/') + 1); }

// Searching backwards from position 0 can match only at the very start, so the prefix found
// further in does not count.
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

TEST(ShippedContentTest, CampaignsChaptersAndLevels) {
  auto catalog = LoadShipped();
  ASSERT_TRUE(catalog);
  const auto& campaigns = catalog->Campaigns();
  // Asserted first, because back() and [0] below are undefined on an empty list.
  ASSERT_GE(campaigns.size(), 4u);
  EXPECT_TRUE(campaigns.back()->ComingSoon());
  auto playable = Playable(*catalog);
  ASSERT_GE(playable.size(), 3u);
  EXPECT_TRUE(campaigns[0]->Unlocked);
  for (std::size_t i = 1; i < campaigns.size(); ++i) EXPECT_FALSE(campaigns[i]->Unlocked) << campaigns[i]->Name();

  for (CampaignData* c : playable) {
    SCOPED_TRACE(c->Name());
    EXPECT_GE(c->Chapters().size(), 2u);
    // One set for the whole campaign: a title may not repeat in another of its chapters, but may
    // in another campaign.
    std::set<std::string> titles;
    for (ChapterData* chapter : c->Chapters()) {
      EXPECT_GE(chapter->Levels().size(), 4u);
      EXPECT_TRUE(chapter->Levels().front()->TextboxEnabled()) << chapter->Name();
      for (CampaignLevelData* level : chapter->Levels()) {
        EXPECT_NE(catalog->FindBattlefield(level->LevelPrefab), nullptr);
        EXPECT_FALSE(level->Waves.empty());
        EXPECT_GE(level->HardModeEnemyLevel, level->EnemyLevel);
        EXPECT_GT(level->HardModeFirstTimeReward, level->FirstTimeReward());
        // Titles tell levels apart and fit on one line of the level menu.
        EXPECT_TRUE(titles.insert(level->Name()).second) << level->Name();
        // size() counts bytes, so an accented letter in UTF-8 uses up two of the 28.
        EXPECT_LE(level->Name().size(), 28u) << level->Name();
      }
    }
    bool artillery = false, gas = false;
    for (SupportAttackData* a : c->SupportAttacks()) {
      artillery |= StartsWith(a->SupportAttackPrefab(), "support/artillery_strike/");
      gas |= StartsWith(a->SupportAttackPrefab(), "support/gas_attack/");
    }
    EXPECT_TRUE(artillery);
    EXPECT_TRUE(gas);
  }
}

TEST(ShippedContentTest, EverySoldierAndVehicleKindIsPlayable) {
  auto catalog = LoadShipped();
  ASSERT_TRUE(catalog);
  // Pooled over the playable campaigns, so a kind passes when a single one of them fields it.
  std::set<std::string> kinds;
  for (CampaignData* c : Playable(*catalog))
    for (UnitData* u : c->Units()) kinds.insert(Kind(u->UnitPrefab()));
  for (const char* kind : {"rifleman", "assault", "machinegunner", "sentry", "flamethrower", "field_gun_crew", "tank",
                           "assault_vehicle", "camel_rider"})
    EXPECT_TRUE(kinds.count(kind)) << kind;
}

TEST(ShippedContentTest, UpgradesGrowAndCostMoreEachStep) {
  auto catalog = LoadShipped();
  ASSERT_TRUE(catalog);
  for (const auto& unit : catalog->AllUnits()) {
    for (const UnitData::UpgradeDB* db : {&unit->HealthDB(), &unit->DamageDB(), &unit->AccuracyDB()}) {
      // Equal neighbours pass here: a step may leave a value as it was, but may not lower it.
      EXPECT_TRUE(std::is_sorted(db->Values().begin(), db->Values().end())) << unit->Name();
      // Looks for the first price that is not below the one after it; finding none means the
      // prices rise strictly. Prices 2, 4, 6 pass, while 2, 4, 4 stop at the pair of fours.
      EXPECT_TRUE(std::adjacent_find(db->Prices().begin(), db->Prices().end(), std::greater_equal<>()) ==
                  db->Prices().end())
          << unit->Name();
      // The first price is the lowest once they rise strictly, so this one check makes all of them
      // positive.
      EXPECT_GT(db->Prices().front(), 0) << unit->Name();
    }
    EXPECT_GT(unit->LevelPrice(), 0) << unit->Name();
  }
}

TEST(ShippedContentTest, MoneyAndRewardsRiseThroughEachCampaign) {
  auto catalog = LoadShipped();
  ASSERT_TRUE(catalog);
  for (CampaignData* c : Playable(*catalog)) {
    SCOPED_TRACE(c->Name());
    // Reset for each campaign but carried across chapters, so the first level of a chapter is
    // compared with the last level of the chapter before. Equal figures pass.
    const CampaignLevelData* previous = nullptr;
    for (ChapterData* chapter : c->Chapters()) {
      for (CampaignLevelData* level : chapter->Levels()) {
        if (previous) {
          EXPECT_GE(level->StartMoney, previous->StartMoney);
          EXPECT_GE(level->MoneyIncrease, previous->MoneyIncrease);
          EXPECT_GE(level->FirstTimeReward(), previous->FirstTimeReward());
          EXPECT_GE(level->EnemyLevel, previous->EnemyLevel);
        }
        previous = level;
      }
    }
  }
}

// Winning every level once, in order, as the level manager does, opens every type and every
// campaign that is not coming soon; each type opens while its campaign still has levels to use it.
TEST(ShippedContentTest, PlayingThroughUnlocksEverything) {
  auto catalog = LoadShipped();
  ASSERT_TRUE(catalog);
  const auto& campaigns = catalog->Campaigns();
  for (CampaignData* c : campaigns) {
    if (c->ComingSoon()) continue;
    SCOPED_TRACE(c->Name());
    // Depends on the order of the list: a later campaign is open here only because the wins
    // simulated in an earlier pass unlocked it.
    ASSERT_TRUE(c->Unlocked);
    EXPECT_TRUE(std::any_of(c->Units().begin(), c->Units().end(), [](UnitData* u) { return u->Unlocked; }))
        << "nothing to deploy in the first level";
    int total = c->TotalLevelsInCampaign();
    for (int won = 1; won <= total; ++won) {
      // Set before the unlock calls, because ShouldUnlockNextCampaign is given the campaign list
      // but no number of wins. Units and support attacks get the number as an argument.
      c->LevelsCompleted = won;
      c->ShouldUnlockNextCampaign(campaigns);
      for (UnitData* u : c->Units()) u->ShouldUnlock(won);
      for (SupportAttackData* a : c->SupportAttacks()) a->ShouldUnlock(won);
    }
    for (UnitData* u : c->Units()) {
      EXPECT_TRUE(u->Unlocked) << u->Name();
      // Strictly below the total: in a campaign of 8 levels a unit that opens at 7 still has one
      // level to fight in, while one that opens at 8 would come after the last.
      EXPECT_LT(u->CompleteLevelToUnlock(), total) << u->Name();
    }
    for (SupportAttackData* a : c->SupportAttacks()) EXPECT_TRUE(a->Unlocked) << a->Name();
  }
  // The last campaign is the coming soon one, and winning everything before it must not open it.
  EXPECT_FALSE(campaigns.back()->Unlocked);
}

TEST(ShippedContentTest, SandboxRecordAndCatalogue) {
  auto catalog = LoadShipped();
  ASSERT_TRUE(catalog);
  const SandboxLevelData& level = catalog->SandboxLevelData();
  ASSERT_FALSE(level.Waves.empty());
  EXPECT_EQ(level.Waves[0].Units.size(), 5u);
  EXPECT_GT(level.Waves[0].SpawnRate, 0);
  EXPECT_GE(catalog->SandboxSupportAttacks().size(), 2u);
  std::set<std::string> items;
  for (SandboxItemData* item : catalog->SandboxItemsDB()) items.insert(item->LevelPrefab());
  for (const char* item : {"trench", "barbed_wire", "mine", "explosive_barrel", "machinegun_nest", "rifle_post",
                           "artillery_cannon", "armoured_train"})
    EXPECT_TRUE(items.count(item)) << item;
}

TEST(ShippedContentTest, BattlefieldsHaveGroundForBothSides) {
  auto catalog = LoadShipped();
  ASSERT_TRUE(catalog);
  for (const auto& field : catalog->AllBattlefields()) {
    SCOPED_TRACE(field->TemplateName);
    // Three at least, which also makes back() below valid.
    ASSERT_GE(field->Trenches.size(), 3u);
    EXPECT_TRUE(std::is_sorted(field->Trenches.begin(), field->Trenches.end(),
                               [](const auto& a, const auto& b) { return a.PositionX < b.PositionX; }));
    // The enemy holds the far end; nobody starts with the player in front of an enemy trench.
    EXPECT_EQ(field->Trenches.back().InitialOwnership, BattlefieldData::Ownership::ENEMY);
    // Trenches run in order of rising x, so one pass is enough: after the first enemy trench no
    // player trench may follow. Trenches held by neither side may stand anywhere before the last.
    bool seenEnemy = false;
    for (const auto& t : field->Trenches) {
      if (t.InitialOwnership == BattlefieldData::Ownership::ENEMY) seenEnemy = true;
      if (seenEnemy) {
        EXPECT_NE(t.InitialOwnership, BattlefieldData::Ownership::PLAYER);
      }
    }
  }
}

}  // namespace
}  // namespace kw

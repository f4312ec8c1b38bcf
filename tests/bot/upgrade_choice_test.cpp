// The planner's upgrades: what the currency buys, and that a planner's campaign battle opens with
// them bought, paid for and saved, and fights with them.
#include <gtest/gtest.h>

#include <map>
#include <numeric>

#include "battle/battle_command.h"
#include "battle/battle_commands.h"
#include "battle/battle_fixture.h"
#include "bot/upgrade_choice.h"
#include "content/campaign_data.h"
#include "content/unit_data.h"
#include "core/game_manager.h"
#include "core/save_file.h"
#include "core/save_manager.h"
#include "platform/storage/storage.h"

namespace kw::test {
namespace {

// Totals the price each step carries, so a test can hold a whole purchase against its budget.
int Spent(const std::vector<UpgradeStep>& steps) {
  return std::accumulate(steps.begin(), steps.end(), 0, [](int sum, const UpgradeStep& s) { return sum + s.price; });
}

// Any stat other than Health or Damage falls through to accuracy, so a new stat needs its own
// branch here.
const UnitData::UpgradeDB& Track(const UnitData& unit, UpgradeStat stat) {
  return stat == UpgradeStat::Health ? unit.HealthDB() : stat == UpgradeStat::Damage ? unit.DamageDB() : unit.AccuracyDB();
}

class UpgradeChoice : public BattleFixture {
 protected:
  std::vector<UnitData*> Units() const { return content->FindCampaign("aldmark")->Units(); }
};

TEST_F(UpgradeChoice, SpendsWhatItCanOnUnlockedUnitsAndNeverPastTheTop) {
  std::vector<UnitData*> units = Units();
  // Everything is locked first, so the two unlocked below are the only units open whatever the
  // content starts with.
  for (UnitData* u : units) u->Unlocked = false;
  units[0]->Unlocked = units[1]->Unlocked = true;
  EXPECT_TRUE(ChooseUpgrades(units, 0).empty());
  EXPECT_TRUE(ChooseUpgrades(units, units[0]->HealthDB().Prices()[0] - 1).empty()) << "nothing is that cheap";

  // Set only after the price check above, which needs the first health step still on offer. From
  // here a health step for this unit counts as an error.
  units[0]->HealthDB().CurrentUpgradeIndex = UnitData::MaxUpgradeLevelIndex;
  // Must cover every open step of both units, or the count of 25 below, spread over five open
  // tracks, falls short.
  const int currency = 1000;
  const std::vector<UpgradeStep> steps = ChooseUpgrades(units, currency);
  ASSERT_FALSE(steps.empty());
  EXPECT_LE(Spent(steps), currency);
  // Counts the steps already seen for each unit and stat; a missing key starts at zero.
  std::map<std::pair<UnitData*, UpgradeStat>, int> raised;
  for (const UpgradeStep& s : steps) {
    EXPECT_TRUE(s.unit == units[0] || s.unit == units[1]) << s.unit->Name() << " is locked";
    EXPECT_FALSE(s.unit == units[0] && s.stat == UpgradeStat::Health) << "already at the top";
    // Each step is the next of its stat, at that step's price.
    const UnitData::UpgradeDB& db = Track(*s.unit, s.stat);
    // The choice leaves CurrentUpgradeIndex alone, so earlier steps are added by hand. From index
    // 0, a track's first step is checked against Prices()[0] and its second against Prices()[1].
    const int level = db.CurrentUpgradeIndex + raised[{s.unit, s.stat}]++;
    // Strictly below the top, because level is where the step starts from. It must be fatal, as
    // level indexes Prices() next.
    ASSERT_LT(level, UnitData::MaxUpgradeLevelIndex);
    EXPECT_EQ(s.price, db.Prices()[static_cast<size_t>(level)]);
  }
  // The purse covers every open step of the two: the rifleman's damage and accuracy, the gunner's three.
  EXPECT_EQ(steps.size(), 25u);
  EXPECT_EQ(ChooseUpgrades(units, currency), steps) << "the same currency buys the same";
}

TEST_F(UpgradeChoice, CheapUsefulStepsComeBeforeDearOnes) {
  std::vector<UnitData*> units = Units();
  for (UnitData* u : units) u->Unlocked = true;
  // A small purse makes the order matter: what comes first decides what is left for the rest.
  const std::vector<UpgradeStep> steps = ChooseUpgrades(units, 10);
  ASSERT_FALSE(steps.empty());
  UnitData& rifleman = *content->FindUnit("aldmark_rifleman");
  EXPECT_EQ(steps.front().unit, &rifleman);
  EXPECT_EQ(steps.front().price, rifleman.HealthDB().Prices()[0]);
  // The cheap rifleman the planner fields most is upgraded before the dear tank.
  for (const UpgradeStep& s : steps) EXPECT_NE(s.unit, content->FindUnit("aldmark_tank"));
}

TEST_F(UpgradeChoice, APlannersCampaignBattleOpensWithTheUpgradesBoughtAndSaved) {
  SaveData save;
  save.SpecialCurrencyAmount = 30;
  // The unit list starts empty, so any upgrade read back later was written while the level opened.
  save.Campaigns.push_back({"Kingdom of Aldmark", 2, {}, {}});
  ASSERT_TRUE(Storage::WriteAllTextAtomic(h.DataDir() / SaveManager::SaveKey, SaveFile::Encode(save)));
  // Has to exist before OpenLevel and stay alive through it; the test never calls it directly.
  PlannerUpgrades upgrades(h.engine());
  OpenLevel("aldmark:3");
  // A fatal assertion inside OpenLevel returns only from that function, so the test has to stop
  // itself.
  if (HasFatalFailure()) return;

  GameManager& game = *GameManager::Instance;
  EXPECT_LT(game.SpecialCurrencyAmount(), 30);
  // Read back from disk, so the checks below compare the stored save with the live game.
  const auto text = Storage::ReadAllText(h.DataDir() / SaveManager::SaveKey);
  ASSERT_TRUE(text);
  const SaveData saved = SaveFile::Decode(*text);
  EXPECT_EQ(saved.SpecialCurrencyAmount, game.SpecialCurrencyAmount());
  ASSERT_EQ(saved.Campaigns.size(), 1u);
  UnitData& rifleman = *content->FindUnit("aldmark_rifleman");
  ASSERT_FALSE(saved.Campaigns[0].Units.empty());
  // Relies on the rifleman being the first unit saved.
  const UnitSaveData& first = saved.Campaigns[0].Units[0];
  EXPECT_EQ(first.HealthUpgradeIndex, rifleman.HealthDB().CurrentUpgradeIndex);
  EXPECT_EQ(first.DamageUpgradeIndex, rifleman.DamageDB().CurrentUpgradeIndex);
  int raised = 0;
  for (const UnitSaveData& u : saved.Campaigns[0].Units)
    raised += u.HealthUpgradeIndex + u.DamageUpgradeIndex + u.AccuracyUpgradeIndex;
  EXPECT_GT(raised, 0);

  // And the men of this battle fight with them.
  ASSERT_GT(rifleman.HealthDB().CurrentUpgradeIndex, 0);
  // Exactly the price of one rifleman, set here so the purchase doesn't depend on the level's
  // starting money.
  LevelManager::Instance->SetCurrentMoney(rifleman.LevelPrice());
  ASSERT_TRUE(BattleCommands::Issue(BattleCommand::Buy(0)));
  // An issued command is applied at the start of the next frame, so the soldier can't be looked
  // for before stepping.
  h.Step(2);
  SoldierController* bought = nullptr;
  for (SoldierController* s : FindObjectsOfType<SoldierController>())
    if (s->IsPlayer && s->unitData == &rifleman) bought = s;
  ASSERT_NE(bought, nullptr);
  // The index was asserted above zero earlier, so this compares against an upgraded value and not
  // the base one.
  EXPECT_EQ(bought->Health->MaxHealth, rifleman.HealthDB().CurrentValue());
}

}  // namespace
}  // namespace kw::test

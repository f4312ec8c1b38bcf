// The scripted players look at the battle and answer with commands: what each one orders in a
// small field that calls for it, and that a bot's battle replays from its record like a player's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/battle_frames.h"
#include "battle/battle_commands.h"
#include "battle/battle_fixture.h"
#include "battle/battle_report.h"
#include "bot/battle_bot.h"
#include "content/campaign_data.h"
#include "content/support_attack_data.h"
#include "content/unit_data.h"
#include "platform/storage/storage.h"

namespace kw::test {
namespace {

using Kind = BattleCommand::Kind;

TEST(BotKind, NamesAreTheCommandLines) {
  for (BotKind kind : {BotKind::Idle, BotKind::Steady, BotKind::Planner})
    EXPECT_EQ(BotKindNamed(BotName(kind)), kind);
  for (const char* name : {"", "Planner", "plan", "idle "}) EXPECT_FALSE(BotKindNamed(name)) << '"' << name << '"';
}

class BotField : public BattleFixture {
 protected:
  // What the bot ordered at one look, as applied at the start of the next frame.
  std::vector<BattleCommand> OrdersOf(BotKind kind) {
    BattleBot bot(h.engine(), kind);
    const size_t before = BattleCommands::Instance->Applied().size();
    bot.Decide();
    h.Step(1);
    std::vector<BattleCommand> orders;
    for (size_t i = before; i < BattleCommands::Instance->Applied().size(); ++i)
      orders.push_back(BattleCommands::Instance->Applied()[i].command);
    return orders;
  }
  static bool Has(const std::vector<BattleCommand>& orders, const BattleCommand& order) {
    return std::find(orders.begin(), orders.end(), order) != orders.end();
  }
  // Riflemen walking in from the left until the trench holds n.
  void Garrison(size_t trench, float fromX, int n) {
    for (int i = 0; i < n; ++i) Rifleman(true, fromX - 0.3f * i);
    ASSERT_TRUE(h.RunUntil([&] { return static_cast<int>(Trenches()[trench]->SoldiersInTrench.Count()) >= n; }, 30));
  }
};

TEST_F(BotField, IdleOrdersNothing) {
  testLevel.StartMoney = 1000;
  OpenTestField({{0, Trench::Ownership::PLAYER}, {8, Trench::Ownership::ENEMY}});
  EXPECT_TRUE(OrdersOf(BotKind::Idle).empty());
}

TEST_F(BotField, SteadyBuysTheCheapestItCanAffordAndAttacksAtThree) {
  UnitData& gunner = *content->FindUnit("aldmark_machinegunner");
  testBarUnits = {&gunner, &RiflemanData(true)};
  ASSERT_GT(gunner.LevelPrice(), RiflemanData(true).LevelPrice());
  testLevel.StartMoney = 0;
  OpenTestField({{0, Trench::Ownership::PLAYER}, {12, Trench::Ownership::ENEMY}});
  StopEnemyWaves();
  EXPECT_TRUE(OrdersOf(BotKind::Steady).empty()) << "nothing affordable";
  LevelManager::Instance->SetCurrentMoney(gunner.LevelPrice());
  EXPECT_TRUE(Has(OrdersOf(BotKind::Steady), BattleCommand::Buy(1)));

  LevelManager::Instance->SetCurrentMoney(0);
  Garrison(0, -2, 2);
  EXPECT_FALSE(Has(OrdersOf(BotKind::Steady), BattleCommand::Trench(Kind::TrenchForward, 0)));
  Garrison(0, -2, 3);
  EXPECT_TRUE(Has(OrdersOf(BotKind::Steady), BattleCommand::Trench(Kind::TrenchForward, 0)));
}

TEST_F(BotField, PlannerLocksATrenchBehindTheFrontOnceItHoldsEnough) {
  testLevel.StartMoney = 0;
  OpenTestField({{-8, Trench::Ownership::PLAYER}, {0, Trench::Ownership::PLAYER}, {12, Trench::Ownership::ENEMY}});
  StopEnemyWaves();
  Garrison(0, -10, 2);
  const auto orders = OrdersOf(BotKind::Planner);
  EXPECT_TRUE(Has(orders, BattleCommand::Trench(Kind::TrenchLock, 0)));
  EXPECT_FALSE(Has(orders, BattleCommand::Trench(Kind::TrenchLock, 1))) << "the front stays open";
  EXPECT_TRUE(Trenches()[0]->Locked);
}

TEST_F(BotField, PlannerDropsASupportAttackOnTheDensestGroupNotOnItsOwnMen) {
  SupportAttackData& barrage = *content->FindSupportAttack("aldmark_barrage");
  testBarSupportAttacks = {&barrage};
  testLevel.StartMoney = 0;
  OpenTestField({{-16, Trench::Ownership::PLAYER}, {16, Trench::Ownership::ENEMY}});
  StopEnemyWaves();
  for (float x : {2.0f, 9.0f, 9.4f, 9.8f, 10.2f}) Dummy(false, x);
  EXPECT_TRUE(OrdersOf(BotKind::Planner).empty()) << "not affordable";
  LevelManager::Instance->SetCurrentMoney(barrage.LevelPrice());
  const auto orders = OrdersOf(BotKind::Planner);
  const auto drop = std::find_if(orders.begin(), orders.end(), [](const BattleCommand& c) { return c.kind == Kind::SupportAttack; });
  ASSERT_NE(drop, orders.end());
  EXPECT_NEAR(drop->x, 9.6f, 0.01f);

  LevelManager::Instance->SetCurrentMoney(barrage.LevelPrice());
  Dummy(true, 9.6f);
  for (const BattleCommand& c : OrdersOf(BotKind::Planner)) EXPECT_NE(c.kind, Kind::SupportAttack);
}

// Five riflemen against one dug in ahead: not enough to walk at him in the open, enough once a
// barrage has landed on his trench. The barrage goes first, on the trench, and the men follow.
TEST_F(BotField, PlannerStormsBehindASupportAttackOnTheTrenchAhead) {
  SupportAttackData& barrage = *content->FindSupportAttack("aldmark_barrage");
  testBarSupportAttacks = {&barrage};
  testLevel.StartMoney = 0;
  OpenTestField({{0, Trench::Ownership::PLAYER}, {9, Trench::Ownership::ENEMY}});
  StopEnemyWaves();
  Rifleman(false, 11);
  ASSERT_TRUE(h.RunUntil([&] { return Trenches()[1]->SoldiersInTrench.Count() == 1; }, 30));
  Garrison(0, -2, 5);
  const BattleCommand forward = BattleCommand::Trench(Kind::TrenchForward, 0);
  auto supportIn = [](const std::vector<BattleCommand>& orders) {
    return std::find_if(orders.begin(), orders.end(), [](const BattleCommand& c) { return c.kind == Kind::SupportAttack; });
  };
  EXPECT_FALSE(Has(OrdersOf(BotKind::Planner), forward)) << "no barrage to be had: they hold";

  LevelManager::Instance->SetCurrentMoney(barrage.LevelPrice());
  BattleBot bot(h.engine(), BotKind::Planner);
  std::vector<BattleCommand> orders;
  size_t seen = BattleCommands::Instance->Applied().size();
  auto look = [&] {
    h.Step(BattleBot::DecisionFrames);
    orders.clear();
    for (; seen < BattleCommands::Instance->Applied().size(); ++seen) orders.push_back(BattleCommands::Instance->Applied()[seen].command);
  };
  look();
  const auto drop = supportIn(orders);
  ASSERT_NE(drop, orders.end());
  EXPECT_NEAR(drop->x, 9.0f, 1.5f) << "on the trench stormed";
  EXPECT_FALSE(Has(orders, forward)) << "the men wait for the shells";
  bool went = false;
  for (int i = 0; i < 8 && !went; ++i) {
    look();
    went = Has(orders, forward);
  }
  EXPECT_TRUE(went) << "and go as they land";
}

// An enemy field gun that reaches our trench from beyond our men's reach: the planner saves for
// a support attack rather than buy men for the gun to kill, and drops it on the gun.
TEST_F(BotField, PlannerShellsAGunThatOutreachesItsMen) {
  SupportAttackData& barrage = *content->FindSupportAttack("aldmark_barrage");
  testBarSupportAttacks = {&barrage};
  testLevel.StartMoney = 0;
  OpenTestField({{0, Trench::Ownership::PLAYER}, {9, Trench::Ownership::ENEMY}});
  StopEnemyWaves();
  PlaceSoldier("ostvald_field_gun_crew", false, 11, 0);
  ASSERT_TRUE(h.RunUntil([&] { return Trenches()[1]->SoldiersInTrench.Count() == 1; }, 40));
  Dummy(true, 0);  // a man the gun cannot kill, at our trench
  LevelManager::Instance->SetCurrentMoney(RiflemanData(true).LevelPrice() * 2);
  for (const BattleCommand& c : OrdersOf(BotKind::Planner)) EXPECT_NE(c.kind, Kind::Buy) << "saving";
  LevelManager::Instance->SetCurrentMoney(barrage.LevelPrice());
  const auto orders = OrdersOf(BotKind::Planner);
  const auto drop = std::find_if(orders.begin(), orders.end(), [](const BattleCommand& c) { return c.kind == Kind::SupportAttack; });
  ASSERT_NE(drop, orders.end());
  EXPECT_NEAR(drop->x, 9.0f, 1.5f);
}

// The planner's battle, recorded, then played back without it: the same commands at the same
// steps and the same digest.
TEST(BotReplay, APlannersBattleReplaysToItsDigest) {
  constexpr int Frames = 90 * 60;
  auto play = [](const BattleRecord* playback) {
    struct Field : BattleFixture {
      Field() : BattleFixture(5) { SetUp(); }
      void TestBody() override {}
      using BattleFixture::content, BattleFixture::h, BattleFixture::run;
      using BattleFixture::OpenLevel;
    } field;
    for (UnitData* unit : field.content->FindCampaign("aldmark")->Units()) unit->Unlocked = true;
    field.run.SetNextBattleSeed(12);
    std::unique_ptr<BattleBot> bot;
    if (playback) BattleCommands::PlayBackNextBattle(*playback);
    else bot = std::make_unique<BattleBot>(field.h.engine(), BotKind::Planner);
    field.OpenLevel("aldmark:2");
    BattleFrames frames;
    while (BattleCommands::Instance->FramesRun() < Frames && frames.RunDrawnFrame(field.h.engine(), 1.0 / 60, 4)) {}
    BattleRecord record = BattleCommands::Instance->Record();
    return std::make_pair(record, frames.ReplayVerdict());
  };
  const auto [recorded, none] = play(nullptr);
  ASSERT_GT(recorded.commands.size(), 5u) << "the planner gave orders";
  const auto [replayed, verdict] = play(&recorded);
  EXPECT_EQ(verdict, 0);
  EXPECT_EQ(replayed.commands, recorded.commands);
}

}  // namespace
}  // namespace kw::test

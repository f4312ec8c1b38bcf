/*
 * Runs soldiers and trenches through simulated frames on a small field, and checks where men
 * settle, what the trench gives them, who owns it, and whom its lock and orders affect. Each test
 * opens a field with a trench at x 0, spawns riflemen to either side, waits until they have
 * settled, then gives orders on the trench directly and reads its lists, owner and lock. Orders
 * change the list of men inside at once, while the list of men out on the field fills only as
 * frames pass, so the tests wait before reading that one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/battle_fixture.h"
#include "combat/range.h"
#include "platform/physics/collider_2d.h"
#include "units/movement.h"

namespace kw::test {
namespace {

using Ownership = Trench::Ownership;

struct TrenchTest : BattleFixture {
  // Puts the trench under test at x 0 and ahead of any in more, so it is Trenches().front() and a
  // soldier's x is also his signed distance from its centre.
  Trench& OpenWithTrench(Ownership owner, std::vector<std::pair<float, Ownership>> more = {}) {
    more.insert(more.begin(), {0.0f, owner});
    OpenTestField(more);
    return *Trenches().front();
  }
  // IsInTrench alone is not enough: a man in STATE_ENTER_TRENCH is still walking to his place, so
  // his position is not final.
  bool Settled(const SoldierController& s) { return s.IsInTrench && s.CurrentState() != SoldierController::STATE_ENTER_TRENCH; }
  bool WaitSettled(const SoldierController& s) { return h.RunUntil([&] { return Settled(s); }, 20); }
  // Out of harm's way: the tests here are about trenches, not shots.
  static void Sturdy(SoldierController& s) { s.Health->SetStartHealth(1e6f); }
};

TEST_F(TrenchTest, SoldiersSettleWithinTheBandOfTheCentreFromWhereverTheyCome) {
  struct Case {
    const char* what;
    bool isPlayer;
    float x;
    // Whether he must pass through STATE_ENTER_TRENCH. A start at 0.45 has to be walked back
    // towards the centre, while one at 0.1 is near enough to stay.
    bool walksIn;
  } cases[] = {
      {"a player from the left", true, -2.0f, true},
      {"a player already beyond the centre", true, 0.45f, true},
      {"an enemy from the right", false, 2.0f, true},
      {"a player next to the centre", true, 0.1f, false},
  };
  for (const Case& c : cases) {
    // A newly opened field for each case, so the exact list and owner checked below come from this
    // case's soldier alone.
    OpenWithTrench(Ownership::NONE);
    Trench& trench = *Trenches().front();
    SoldierController& s = Rifleman(c.isPlayer, c.x, 0.5f);
    bool walked = false;
    ASSERT_TRUE(h.RunUntil([&] {
      // Latched during the wait, because Settled is true only once this state has been left.
      walked |= s.CurrentState() == SoldierController::STATE_ENTER_TRENCH;
      return Settled(s);
    }, 20)) << c.what;
    EXPECT_LE(std::fabs(s.transform().Position().x), SoldierController::TrenchCentreBand + 1e-4f) << c.what;
    EXPECT_EQ(walked, c.walksIn) << c.what;
    EXPECT_EQ(trench.SoldiersInTrench.Items(), (std::vector<SoldierController*>{&s})) << c.what;
    EXPECT_EQ(trench.CurrentOwnership(), c.isPlayer ? Ownership::PLAYER : Ownership::ENEMY) << c.what;
  }
}

// Men who come down the same lane would stand on one another's spot: each takes the side of the
// band his neighbours left free, so every head shows, and still within the band.
TEST_F(TrenchTest, MenArrivingAtTheSameHeightSpreadAcrossTheBand) {
  Trench& trench = OpenWithTrench(Ownership::PLAYER);
  std::vector<SoldierController*> men;
  for (float y : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f, 3.0f}) {
    // Two men per height, starting at x -2.0 and -2.7, so the second comes up behind the first.
    // The heights are 1 apart, well over the 0.4 below which men are compared further down.
    for (int twice = 0; twice < 2; ++twice) {
      men.push_back(&Rifleman(true, -2.0f - 0.7f * static_cast<float>(twice), y));
      Sturdy(*men.back());
    }
  }
  ASSERT_TRUE(h.RunUntil([&] { return trench.SoldiersInTrench.Count() == men.size(); }, 30));
  for (size_t a = 0; a < men.size(); ++a) {
    const Vector3 pa = men[a]->transform().Position();
    EXPECT_LE(std::fabs(pa.x), SoldierController::TrenchCentreBand + 1e-4f);
    for (size_t b = a + 1; b < men.size(); ++b) {
      const Vector3 pb = men[b]->transform().Position();
      if (std::fabs(pa.y - pb.y) < 0.4f) {
        // Both men must also lie within the band, so a gap of 0.3 needs them on different parts of
        // it.
        EXPECT_GE(std::fabs(pa.x - pb.x), 0.3f) << "men " << a << " and " << b << " at y " << pa.y;
      }
    }
  }
}

TEST_F(TrenchTest, TheInTrenchBonusesComeOnAndOffWithTheSoldier) {
  Trench& trench = OpenWithTrench(Ownership::PLAYER);
  SoldierController& s = Rifleman(true, -2);
  h.Step();
  s.Health->SetStartHealth(40);
  // Read before he reaches the trench, as the baseline that leaving must restore exactly.
  const float reach = s.range->Distance, accuracy = s.range->Accuracy;
  ASSERT_TRUE(WaitSettled(s));
  EXPECT_FLOAT_EQ(s.Health->MaxHealth, 60);  // the shipped rifleman's factor of 1.5
  EXPECT_FLOAT_EQ(s.Health->CurrentHealth, 60);
  EXPECT_FLOAT_EQ(s.range->Distance, reach * 1.2f);
  s.Health->TakeDamage(30, Damage::Type::Normal);
  trench.Attack();
  EXPECT_FALSE(s.IsInTrench);
  EXPECT_FLOAT_EQ(s.Health->MaxHealth, 40);
  // Health keeps its proportion, not its points: 30 damage leaves 30 of 60, which is half, and
  // half of the restored 40 is 20. Taking the 20 bonus points back off would have left 10.
  EXPECT_FLOAT_EQ(s.Health->CurrentHealth, 20);
  EXPECT_FLOAT_EQ(s.range->Distance, reach);
  EXPECT_FLOAT_EQ(s.range->Accuracy, accuracy);
}

TEST_F(TrenchTest, ALockedTrenchLetsAdvancingPlayersThroughAndKeepsRetreatingOnes) {
  Trench& trench = OpenWithTrench(Ownership::PLAYER);
  trench.Locked = true;
  SoldierController& advancing = Rifleman(true, -2, -1);
  SoldierController& retreating = Rifleman(true, 3, 1);
  h.Step();
  retreating.SetIsRetreating(true);
  // Latched on each check, since his final position past the trench cannot tell whether he stopped
  // in it on the way.
  bool everInTrench = false;
  ASSERT_TRUE(h.RunUntil([&] {
    everInTrench |= advancing.IsInTrench;
    return advancing.transform().Position().x > 1.2f && Settled(retreating);
  }, 30));
  EXPECT_FALSE(everInTrench);
  EXPECT_EQ(advancing.CurrentState(), SoldierController::STATE_MOVE);
  // Settling in a trench ends the retreat, even in a locked one.
  EXPECT_FALSE(retreating.IsRetreating());
  EXPECT_EQ(retreating.movement->Direction, (Vector2{1, 0})) << "facing forward again";
  EXPECT_EQ(trench.SoldiersInTrench.Items(), (std::vector<SoldierController*>{&retreating}));
}

TEST_F(TrenchTest, AnEnemyTakesAnEmptyTrenchAtOnceAndClearsItsLock) {
  Trench& trench = OpenWithTrench(Ownership::PLAYER);
  trench.Locked = true;
  int ownershipChanges = 0, enemiesEntered = 0;
  auto a = trench.OnOwnershipChanged.Subscribe([&] { ++ownershipChanges; });
  auto b = trench.OnEnemyEntered.Subscribe([&](Trench&) { ++enemiesEntered; });
  SoldierController& first = Rifleman(false, 2, -1);
  ASSERT_TRUE(WaitSettled(first));
  EXPECT_EQ(trench.CurrentOwnership(), Ownership::ENEMY);
  EXPECT_FALSE(trench.Locked);
  EXPECT_EQ(ownershipChanges, 1);
  EXPECT_EQ(enemiesEntered, 1);
  SoldierController& second = Rifleman(false, 2, 1);
  ASSERT_TRUE(WaitSettled(second));
  // Ownership is announced only when it changes, but an enemy's entry is announced for each man:
  // the second one raises the entry count to 2 and leaves this at 1.
  EXPECT_EQ(ownershipChanges, 1);
  EXPECT_EQ(enemiesEntered, 2);

  trench.Attack();
  h.RunFor(5);
  EXPECT_TRUE(trench.SoldiersInTrench.Empty());
  EXPECT_EQ(trench.CurrentOwnership(), Ownership::ENEMY) << "an empty trench keeps its owner";
  // The handlers hold references to this function's counters, so they are disconnected before
  // those go out of scope.
  a.Disconnect();
  b.Disconnect();
}

TEST_F(TrenchTest, ATrenchStillHeldKeepsItsOwnerUntilTheHoldersAreGone) {
  Trench& trench = OpenWithTrench(Ownership::NONE);
  SoldierController& holder = Rifleman(true, -0.1f, -1);
  h.Step();
  // Both men are made sturdy so that neither is shot before the shared trench has been checked.
  Sturdy(holder);
  ASSERT_TRUE(WaitSettled(holder));
  ASSERT_EQ(trench.CurrentOwnership(), Ownership::PLAYER);
  trench.Locked = true;
  int ownershipChanges = 0;
  auto c = trench.OnOwnershipChanged.Subscribe([&] { ++ownershipChanges; });

  SoldierController& enemy = Rifleman(false, 0.5f, 1);
  h.Step();
  Sturdy(enemy);
  ASSERT_TRUE(WaitSettled(enemy));
  EXPECT_EQ(trench.CurrentOwnership(), Ownership::PLAYER);
  EXPECT_EQ(trench.SoldiersInTrench.Count(), 2u);
  EXPECT_EQ(ownershipChanges, 0);

  Kill(holder);
  // The holder's death passes the trench to the enemy already inside; nobody has to enter again.
  // The change of owner also clears the lock.
  EXPECT_EQ(trench.CurrentOwnership(), Ownership::ENEMY);
  EXPECT_FALSE(trench.Locked);
  EXPECT_EQ(ownershipChanges, 1);
  EXPECT_EQ(trench.SoldiersInTrench.Items(), (std::vector<SoldierController*>{&enemy}));
  c.Disconnect();
}

TEST_F(TrenchTest, AttackByMenuIndexAndTheRecallOfThoseOutOnTheField) {
  Trench& trench = OpenWithTrench(Ownership::PLAYER);
  std::vector<SoldierController*> soldiers;
  for (float y : {-1.5f, 0.0f, 1.5f}) soldiers.push_back(&Rifleman(true, -1.5f, y));
  h.Step();
  // Set after the first frame, which gives each man his index from the bar and would overwrite
  // these. The indices become 0, 2, 2, so Attack(2) sends out the last two and leaves the first.
  for (int i = 0; i < 3; ++i) soldiers[static_cast<size_t>(i)]->TrenchAttackMenuIndex = i == 0 ? 0 : 2;
  for (SoldierController* s : soldiers) ASSERT_TRUE(WaitSettled(*s));

  trench.Attack(2);
  EXPECT_EQ(trench.SoldiersInTrench.Items(), (std::vector<SoldierController*>{soldiers[0]}));
  ASSERT_TRUE(h.RunUntil([&] { return trench.SoldiersInBattlefield.Count() == 2; }, 10));
  EXPECT_TRUE(trench.SoldiersInBattlefield.Contains(soldiers[1]) && trench.SoldiersInBattlefield.Contains(soldiers[2]));
  h.RunFor(1);
  trench.RetreatFromBattlefield();
  EXPECT_TRUE(trench.SoldiersInBattlefield.Empty());
  for (SoldierController* s : {soldiers[1], soldiers[2]}) {
    EXPECT_TRUE(s->IsRetreating());
    // The recall also cuts their tie to the trench, so they come back in as retreaters who reach
    // it, not as men it still counts as its own.
    EXPECT_EQ(s->Trench(), nullptr);
  }
  // Being retreaters, they drop back into the trench they left.
  ASSERT_TRUE(h.RunUntil([&] { return trench.SoldiersInTrench.Count() == 3; }, 20));
  EXPECT_FALSE(soldiers[1]->IsRetreating());
}

TEST_F(TrenchTest, AttackersWhoReachTheNextTrenchLeaveNothingToRecall) {
  OpenWithTrench(Ownership::PLAYER, {{6.0f, Ownership::NONE}});
  Trench& first = *Trenches()[0];
  Trench& next = *Trenches()[1];
  SoldierController& s = Rifleman(true, -1.5f);
  ASSERT_TRUE(WaitSettled(s));
  first.Attack();
  ASSERT_TRUE(h.RunUntil([&] { return next.SoldiersInTrench.Contains(&s); }, 30));
  // Entering the next trench takes him off the first one's list, so the recall below finds nobody
  // and he stays where he is.
  EXPECT_TRUE(first.SoldiersInBattlefield.Empty());
  first.RetreatFromBattlefield();
  EXPECT_FALSE(s.IsRetreating());
  EXPECT_EQ(s.Trench(), &next);
}

}  // namespace
}  // namespace kw::test

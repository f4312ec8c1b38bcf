/*
 * Runs an assault soldier on a test field and checks how he alternates between grenades, bursts
 * and reloads. The tests step the game until a state or event appears, and count shots and throws
 * through callbacks on the way. One test follows the opening grenade from the throw to its blast,
 * the other watches 45 seconds of fighting and measures the gaps between throws.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/battle_fixture.h"
#include "combat/grenade.h"
#include "combat/range.h"
#include "combat/shooting.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/time/time.h"
#include "units/soldier_assault_controller.h"

namespace kw::test {
namespace {

using Trooper = SoldierAssaultController;
using Sound = AudioManager::SoundFX::Sound;

struct AssaultTest : BattleFixture {
  static float Hurt(const SoldierController& s) { return s.Health->MaxHealth - s.Health->CurrentHealth; }
  // The soldier's own source carries the looping gunfire, and a null clip on it means that the gun
  // is silent.
  static AudioSource& Loop(Trooper& t) { return *t.GetComponent<AudioSource>(); }
};

TEST_F(AssaultTest, OpensWithAGrenadeThatHurtsTheMenAroundTheTargetNeverHisOwnSide) {
  OpenTestField({});
  Trooper& t = Soldier<Trooper>("aldmark_assault", true, -3);
  SoldierController& target = Dummy(false, 1.2f, 0.1f);
  SoldierController& beside = Dummy(false, 1.4f, -0.15f);
  SoldierController& ally = Dummy(true, 1.0f, 0.3f);
  // -1 means no throw yet. The throw event stores the shot count at that moment, so one value
  // tells both that it happened and what came before.
  int shotsBeforeThrow = -1, shots = 0;
  auto counter = t.GetComponent<Shooting>()->OnShotFired.Subscribe([&](bool) { ++shots; });
  auto thrown = t.animator->AddEventHandler("OnThrow", [&] { shotsBeforeThrow = shots; });
  // The wait ends at the first state numbered STATE_SHOOT or higher, so the check after it shows
  // which attack he opens with.
  ASSERT_TRUE(h.RunUntil([&] { return t.CurrentState() >= Trooper::STATE_SHOOT; }, 20));
  EXPECT_EQ(t.CurrentState(), Trooper::STATE_THROW);
  EXPECT_FALSE(t.CanThrowGrenade()) << "the next grenade is not ready yet";
  EXPECT_TRUE(t.RangeDistanceIncreaseApplied());

  ASSERT_TRUE(h.RunUntil([&] { return shotsBeforeThrow >= 0; }, 5));
  EXPECT_EQ(shotsBeforeThrow, 0) << "the grenade comes before any shot";
  ASSERT_EQ(FindObjectsOfType<Grenade>().size(), 1u);
  ASSERT_TRUE(h.RunUntil([&] { return FindObjectsOfType<Grenade>().empty(); }, 5)) << "flies, lies, goes off";
  h.Step();
  EXPECT_GE(Hurt(target), 55) << "the blast";
  EXPECT_GE(Hurt(beside), 55) << "the blast";
  // The ally stands about 0.28 from the target and the wounded neighbour about 0.32, so it is his
  // side and not distance that spares him.
  EXPECT_EQ(Hurt(ally), 0);
  EXPECT_EQ(t.CurrentState(), Trooper::STATE_SHOOT) << "the gun once the throw clip is over";
}

TEST_F(AssaultTest, BurstsReloadsAndAGrenadeEveryTenToFifteenSecondsFromTheLastThrow) {
  OpenTestField({});
  Audio();
  Trooper& t = Soldier<Trooper>("aldmark_assault", true, -1);
  Dummy(false, 1.5f);
  std::vector<double> throws;
  int reloads = 0, shots = 0;
  auto counter = t.GetComponent<Shooting>()->OnShotFired.Subscribe([&](bool) { ++shots; });
  int last = t.CurrentState();
  int shotsAtReload = 0;
  // The predicate returns false throughout, so the run lasts the full 45 seconds and the lambda
  // serves as an observer. It acts only when the state changes, which records each throw or reload
  // once, at its start.
  h.RunUntil([&] {
    const int now = t.CurrentState();
    if (now != last) {
      if (now == Trooper::STATE_THROW) throws.push_back(Time::TimeSinceLevelLoad());
      if (now == Trooper::STATE_RELOAD) {
        ++reloads;
        EXPECT_EQ(last, Trooper::STATE_SHOOT) << "an empty magazine ends the burst";
        EXPECT_EQ(Loop(t).Clip(), nullptr) << "the gunfire stops for the reload";
        EXPECT_TRUE(t.RangeDistanceIncreaseApplied()) << "the reach stays widened through the reload";
        // A magazine is taken as 20 shots, with one shot of leeway, counted since the previous
        // reload.
        EXPECT_GE(shots - shotsAtReload, 20 - 1);
        shotsAtReload = shots;
      }
      if (now == Trooper::STATE_SHOOT) {
        EXPECT_NE(Loop(t).Clip(), nullptr);
      }
      last = now;
    }
    return false;
  }, 45);
  // Three throws give at least two gaps to measure.
  ASSERT_GE(throws.size(), 3u);
  EXPECT_GE(reloads, 2);
  for (size_t i = 1; i < throws.size(); ++i) {
    const double gap = throws[i] - throws[i - 1];
    // Ready 10 to 15 s after the last throw began; from a reload only once its clip is over.
    EXPECT_GE(gap, Trooper::MinGrenadeCooldown - 0.02);
    // A grenade that becomes ready during a reload waits for that clip to end, so its length is
    // added to the longest cooldown. The small margins allow for time moving in steps.
    EXPECT_LE(gap, Trooper::MaxGrenadeCooldown + t.animator->ClipLength("Reload") + 0.05);
  }
}

}  // namespace
}  // namespace kw::test

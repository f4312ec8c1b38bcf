#include <gtest/gtest.h>

#include "battle/battle_fixture.h"
#include "combat/range.h"
#include "combat/shooting.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/ref.h"
#include "platform/time/time.h"
#include "units/soldier_machinegunner_controller.h"

namespace kw::test {
namespace {

using Gunner = SoldierMachinegunnerController;

struct MachinegunnerTest : BattleFixture {
  // The defender settled in the player's trench at 0, a rush of riflemen coming from the right;
  // true when the defender is alive once the rush is over.
  bool Holds(const std::string& defender, int riflemen, uint64_t seed) {
    run.SetNextBattleSeed(seed);
    OpenTestField({{0, Trench::Ownership::PLAYER}});
    Ref<SoldierController> d = &Soldier(defender, true, -0.1f);
    std::vector<Ref<SoldierController>> rush;
    for (int i = 0; i < riflemen; ++i) rush.emplace_back(&Rifleman(false, 9 + 0.4f * i, -1.5f + 1.5f * i));
    // The fallen fade away: a handle that reads empty is a dead man.
    auto dead = [](const Ref<SoldierController>& s) { return !s.Get() || s.Get()->IsDead(); };
    EXPECT_TRUE(h.RunUntil([&] { return dead(d) || std::all_of(rush.begin(), rush.end(), dead); }, 200));
    EXPECT_TRUE(dead(d) || d.Get()->IsInTrench);
    return !dead(d);
  }
  // A gunner firing at a sturdy enemy that stands still and holds fire.
  Gunner& AtTarget() {
    OpenTestField({});
    Audio();
    Gunner& g = Soldier<Gunner>("aldmark_machinegunner", true, -3);
    Dummy(false, 2.5f);
    return g;
  }
  static AudioSource& Loop(Gunner& g) { return *g.GetComponent<AudioSource>(); }
};

TEST_F(MachinegunnerTest, HoldsATrenchAgainstARushThatARiflemanInHisPlaceCannot) {
  // Three riflemen against one man: the gunner's reach and bursts see them off almost always,
  // a rifleman in his place never.
  int gunnerHeld = 0, riflemanHeld = 0;
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    gunnerHeld += Holds("aldmark_machinegunner", 3, seed);
    riflemanHeld += Holds("aldmark_rifleman", 3, seed);
  }
  EXPECT_GE(gunnerHeld, 5);
  EXPECT_EQ(riflemanHeld, 0);
}

TEST_F(MachinegunnerTest, FiresTheMagazineOutThenReloadsWithTheReachStillWidened) {
  Gunner& g = AtTarget();
  const int magazine = g.CurrentAmmo();
  EXPECT_GE(magazine, 20);
  EXPECT_LE(magazine, 30);
  int shots = 0;
  auto counter = g.GetComponent<Shooting>()->OnShotFired.Subscribe([&](bool) { ++shots; });
  ASSERT_TRUE(h.RunUntil([&] { return g.CurrentState() == Gunner::STATE_SHOOT; }, 10));
  EXPECT_NE(Loop(g).Clip(), nullptr) << "the gunfire loops while he shoots";
  EXPECT_EQ(SoundsPlaying(AudioManager::SoundFX::Sound::Machinegun), 1);

  ASSERT_TRUE(h.RunUntil([&] { return g.CurrentState() == Gunner::STATE_RELOAD; }, 20));
  EXPECT_EQ(shots, magazine) << "every round of the magazine, then the reload at the next frame";
  EXPECT_GE(g.CurrentAmmo(), 20) << "refilled as the reload starts";
  EXPECT_EQ(Loop(g).Clip(), nullptr);
  EXPECT_EQ(SoundsPlaying(AudioManager::SoundFX::Sound::Machinegun), 0);
  EXPECT_TRUE(g.RangeDistanceIncreaseApplied());
  EXPECT_EQ(g.animator->CurrentStateName(), "Reload");

  const double start = Time::TimeSinceLevelLoad();
  ASSERT_TRUE(h.RunUntil([&] { return g.CurrentState() == Gunner::STATE_SHOOT; }, 10));
  EXPECT_NEAR(Time::TimeSinceLevelLoad() - start, g.animator->ClipLength("Reload"), 0.05);
  EXPECT_EQ(shots, magazine) << "no round during the reload";
  EXPECT_NE(Loop(g).Clip(), nullptr);
}

TEST_F(MachinegunnerTest, ARetreatDuringTheReloadBreaksItOffAtOnceWithAFullMagazine) {
  Gunner& g = AtTarget();
  ASSERT_TRUE(h.RunUntil([&] { return g.CurrentState() == Gunner::STATE_RELOAD; }, 20));
  const int refilled = g.CurrentAmmo();
  h.Step();
  g.SetIsRetreating(true);
  h.Step();
  EXPECT_EQ(g.CurrentState(), SoldierController::STATE_MOVE);
  EXPECT_EQ(g.CurrentAmmo(), refilled);
  EXPECT_FALSE(g.RangeDistanceIncreaseApplied());
}

}  // namespace
}  // namespace kw::test

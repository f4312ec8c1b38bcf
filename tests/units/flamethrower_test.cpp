/*
 * Drives a flamethrower soldier through small simulated fights and checks his burn rate, his
 * lining up with a target, the limits of his walk and his death. Each test opens a fresh field,
 * places the soldier and his enemies, then steps the game until the flame is lit or a state is
 * reached before it measures anything. Targets are placed by CloseToTargetOffsetY, which decides
 * whether he can burn where he stands or has to walk up or down first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/battle_fixture.h"
#include "combat/range.h"
#include "core/game_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/time/time.h"
#include "units/soldier_flamethrower_controller.h"

namespace kw::test {
namespace {

using Flamer = SoldierFlamethrowerController;
using Sound = AudioManager::SoundFX::Sound;

struct FlamethrowerTest : BattleFixture {
  // Counts from zero only for a soldier who began at full health, since it is the gap between
  // maximum and current.
  static float Hurt(const SoldierController& s) { return s.Health->MaxHealth - s.Health->CurrentHealth; }
};

TEST_F(FlamethrowerTest, BurnsEverythingOfTheOtherSideInTheFlameOnceASecondOnAHitRoll) {
  const struct {
    float accuracy;
    // At 49 the forty rolls should give about 40 * 0.49 = 19.6 hits, so 12 to 28 leaves room for
    // luck on both sides, while 100 allows no miss at all.
    int ticks, minHits, maxHits;
  } cases[] = {{100, 6, 6, 6}, {49, 40, 12, 28}};
  for (const auto& c : cases) {
    OpenTestField({});
    Flamer& f = Soldier<Flamer>("verenne_flamethrower", true, -1, 0);
    h.Step();
    // Set before any target exists, so no burn is rolled at the unit's own accuracy.
    f.range->Accuracy = c.accuracy;
    // Level with the flame: the soldier lines up 0.05 below his target.
    SoldierController& near = Dummy(false, 0.3f, f.CloseToTargetOffsetY());
    SoldierController& far = Dummy(false, 0.9f, f.CloseToTargetOffsetY());
    // Stands between the two men, at 0.6 against 0.3 and 0.9, with a collider and health of its
    // own.
    GameObject& crate = CreateObject("Crate");
    crate.SetLayer(GameManager::ProximityLayer);
    crate.transform().SetPosition({0.6f, 0.2f, 0});
    crate.AddComponent<BoxCollider2D>(Vector2{0.4f, 0.4f});
    crate.AddComponent<Health>().SetStartHealth(100);

    ASSERT_TRUE(h.RunUntil([&] { return f.IsBurning(); }, 2)) << c.accuracy;
    EXPECT_EQ(f.CurrentState(), Flamer::STATE_SHOOT) << c.accuracy;
    EXPECT_FALSE(f.RangeDistanceIncreaseApplied()) << "the flamethrower's reach is never widened";
    const float damage = f.damage->CurrentDamage;
    h.RunFor(0.95);
    EXPECT_EQ(Hurt(near), 0) << "the first burn comes a second after the flame lights";
    // Ends between two burns: 0.95 + 6 - 0.5 = 6.45 seconds after lighting, the sixth burn is done
    // and the seventh not yet due.
    h.RunFor(c.ticks - 0.5);
    const int hits = static_cast<int>(std::lround(Hurt(near) / damage));
    EXPECT_GE(hits, c.minHits) << c.accuracy;
    EXPECT_LE(hits, c.maxHits) << c.accuracy;
    // At accuracy 49 this also shows that one roll serves both men, as separate rolls would soon
    // drift apart.
    EXPECT_FLOAT_EQ(Hurt(far), Hurt(near)) << "both men in the flame burn on every hit";
    EXPECT_FLOAT_EQ(crate.GetComponent<Health>()->CurrentHealth, 100) << "the flame spares what is not a soldier";
  }
}

TEST_F(FlamethrowerTest, WalksStraightToTheHeightOfATargetInATrenchBurningAsHeGoes) {
  OpenTestField({});
  Flamer& f = Soldier<Flamer>("verenne_flamethrower", true, -1, 0);
  h.Step();
  f.Health->SetStartHealth(1e6f);
  SoldierController& target = Dummy(false, 0.8f, -0.5f);
  ASSERT_TRUE(h.RunUntil([&] { return f.CurrentState() == Flamer::STATE_MOVE_TO_TARGET; }, 2));
  // Read once the walk has begun, so any sideways drift from here on shows at the end.
  const float x = f.transform().Position().x;
  EXPECT_TRUE(f.IsBurning());
  EXPECT_TRUE(f.FireEffect()->ActiveSelf());
  EXPECT_EQ(f.animator->CurrentStateName(), "Move");
  ASSERT_TRUE(h.RunUntil([&] { return f.CurrentState() == Flamer::STATE_SHOOT; }, 5));
  EXPECT_FLOAT_EQ(f.transform().Position().x, x) << "a purely vertical walk";
  // With the offset of 0.05 he stops at -0.5 - 0.05 = -0.55.
  EXPECT_FLOAT_EQ(f.transform().Position().y, target.transform().Position().y - f.CloseToTargetOffsetY());
  EXPECT_TRUE(f.IsBurning()) << "the flame burns on from the walk into the stand";
}

// Each lines up a little below the other: without a floor they would walk each other down off
// the field. They stop at the foot of the soldiers' band and burn each other from there.
TEST_F(FlamethrowerTest, TwoOnEachOtherStayInsideTheSoldiersBand) {
  OpenTestField({});
  h.Step();
  const LevelManager& level = *LevelManager::Instance;
  const float bandMin = level.UnitSpawnPointMinY(), bandMax = level.SoldierSpawnPointMaxY();
  ASSERT_LT(bandMin, bandMax);
  Flamer& ours = Soldier<Flamer>("verenne_flamethrower", true, -0.4f, bandMin + 0.3f);
  Flamer& theirs = Soldier<Flamer>("ostvald_flamethrower", false, 0.4f, bandMin + 0.2f);
  h.Step();
  // Enough health that neither dies in the long mutual burning below, which would end the contest
  // early.
  for (Flamer* f : {&ours, &theirs}) f->Health->SetStartHealth(1e9f);
  ASSERT_TRUE(h.RunUntil([&] { return ours.IsBurning() && theirs.IsBurning(); }, 2));
  float lowest = INFINITY;
  for (int i = 0; i < 60 * 60; ++i) {
    h.Step();
    // Taken after each step, so a dip below the band shows even if he climbs back later.
    for (Flamer* f : {&ours, &theirs}) lowest = std::min(lowest, f->transform().Position().y);
  }
  EXPECT_GE(lowest, bandMin);
  for (Flamer* f : {&ours, &theirs}) {
    EXPECT_FLOAT_EQ(f->transform().Position().y, bandMin);
    EXPECT_EQ(f->CurrentState(), Flamer::STATE_SHOOT) << "lined up at the band's foot, he stands and burns";
  }
}

TEST_F(FlamethrowerTest, DiesBurningWhateverKillsHim) {
  OpenTestField({});
  Audio();
  Flamer& f = Soldier<Flamer>("verenne_flamethrower", true, -1, 0);
  Dummy(false, 0.5f, f.CloseToTargetOffsetY());
  // The flame must be lit first, or the checks that it is out would pass without proving anything.
  ASSERT_TRUE(h.RunUntil([&] { return f.IsBurning(); }, 2));
  // An ordinary kill, not a fire one, and still the burning death has to play.
  Kill(f, Damage::Type::Normal);
  EXPECT_EQ(f.animator->CurrentStateName(), "DeathFire");
  EXPECT_TRUE(f.fireDeathEffect->ActiveSelf());
  EXPECT_FALSE(f.FireEffect()->ActiveSelf()) << "the flame goes out";
  EXPECT_FALSE(f.IsBurning());
  EXPECT_EQ(SoundsPlaying(Sound::SoldierDeath), 1);
  EXPECT_EQ(SoundsPlaying(Sound::Flamethrower), 0);
}

}  // namespace
}  // namespace kw::test

/*
 * Checks where a field gun crew's shells land, by collecting the explosions that appear while the
 * game runs. Accuracy is written into the unit's content data before the crew is created, and sets
 * how far shells may stray from the target. Other tests cover a crew in a trench and a shell that
 * outlives its crew.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "battle/battle_fixture.h"
#include "combat/explosion.h"
#include "combat/range.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "units/soldier_artillery_controller.h"

namespace kw::test {
namespace {

using Crew = SoldierArtilleryController;

struct FieldGunCrewTest : BattleFixture {
  // Every unit of the kind fights at this accuracy.
  void SetAccuracy(const std::string& unitId, float accuracy) {
    UnitData& unit = *content->FindUnit(unitId);
    // The table keeps its prices and its number of levels but holds the same accuracy at each, so
    // the upgrade level makes no difference.
    unit.AccuracyDB() = UnitData::UpgradeDB(std::vector<float>(unit.AccuracyDB().Values().size(), accuracy),
                                            unit.AccuracyDB().Prices());
  }
  // Where the next `count` shells go off.
  std::vector<Vector2> Shells(size_t count) {
    std::vector<Vector2> at;
    // An explosion can last for several steps, so its instance id is remembered to count it once.
    std::set<uint64_t> seen;
    // EXPECT is used because an ASSERT cannot return from a function with a result. On a timeout,
    // after 10 seconds a shell, the shells found so far are returned.
    EXPECT_TRUE(h.RunUntil([&] {
      for (const Explosion* e : FindObjectsOfType<Explosion>()) {
        if (!seen.insert(e->gameObject().InstanceId()).second) continue;
        const Vector3 p = e->transform().Position();
        at.push_back({p.x, p.y});
      }
      return at.size() >= count;
    }, 10.0 * static_cast<double>(count)));
    return at;
  }
};

TEST_F(FieldGunCrewTest, ShellsScatterMoreWidelyAsAccuracyFalls) {
  const struct {
    float accuracy;
    // The largest offset on each axis shrinks in proportion to accuracy, from 2 by 1.5 at zero: at
    // 75 a quarter is left, 0.5 by 0.375.
    Vector2 most;
  } cases[] = {{100, {0, 0}}, {75, {0.5f, 0.375f}}, {50, {1, 0.75f}}, {0, {2, 1.5f}}};
  for (const auto& c : cases) {
    SetAccuracy("aldmark_field_gun_crew", c.accuracy);
    OpenTestField({});
    Crew& crew = Soldier<Crew>("aldmark_field_gun_crew", true, -5);
    SoldierController& target = Dummy(false, 3, 0.5f);
    EXPECT_FLOAT_EQ(crew.ExplosionOffset().x, c.most.x) << c.accuracy;
    EXPECT_FLOAT_EQ(crew.ExplosionOffset().y, c.most.y) << c.accuracy;
    const Vector3 aimed = target.transform().Position();
    float widestX = 0, widestY = 0;
    for (Vector2 p : Shells(8)) {
      widestX = std::max(widestX, std::fabs(p.x - aimed.x));
      widestY = std::max(widestY, std::fabs(p.y - aimed.y));
    }
    // At accuracy 100 the band is zero, so this demands hits on the aimed point itself and the
    // lower limits below hold trivially.
    EXPECT_LE(widestX, c.most.x + 1e-4f) << c.accuracy;
    EXPECT_LE(widestY, c.most.y + 1e-4f) << c.accuracy;
    // Eight shells spread over more than a third of the band.
    EXPECT_GE(widestX, c.most.x / 3) << c.accuracy;
    EXPECT_GE(widestY, c.most.y / 3) << c.accuracy;
  }
}

TEST_F(FieldGunCrewTest, InATrenchTheCrewKeepsTheScatterOfItsStartAccuracy) {
  OpenTestField({{0, Trench::Ownership::PLAYER}});
  Crew& crew = Soldier<Crew>("aldmark_field_gun_crew", true, -0.1f);
  const float accuracy = content->FindUnit("aldmark_field_gun_crew")->AccuracyDB().Values()[0];
  ASSERT_TRUE(h.RunUntil([&] { return crew.IsInTrench; }, 5));
  const Vector2 scatter = ShellScatter(accuracy);
  // The trench raises the accuracy in use above the starting value, so equal offsets show that the
  // scatter ignores that bonus.
  EXPECT_GT(crew.range->Accuracy, accuracy);
  EXPECT_EQ(crew.ExplosionOffset().x, scatter.x);
  EXPECT_EQ(crew.ExplosionOffset().y, scatter.y);
}

TEST_F(FieldGunCrewTest, AShellFiredJustBeforeTheCrewDiesStillLandsAndKillsForItsSide) {
  OpenTestField({});
  // Full accuracy removes the scatter, so the one shell cannot miss by chance.
  SetAccuracy("aldmark_field_gun_crew", 100);
  Crew& crew = Soldier<Crew>("aldmark_field_gun_crew", true, -5);
  SoldierController& target = Rifleman(false, 3);
  h.Step();
  // With his controller and animator off, the target does not act by himself while the shell is on
  // its way, and the low health set next lets one hit kill.
  target.SetEnabled(false);
  target.animator->SetEnabled(false);
  target.Health->SetStartHealth(10);
  bool fired = false;
  auto shot = crew.animator->AddEventHandler("OnShoot", [&] { fired = true; });
  ASSERT_TRUE(h.RunUntil([&] { return fired; }, 10));
  h.Step();
  // The crew dies one step after firing, before the shell goes off, and the wait then covers the
  // remaining delay.
  Kill(crew);
  ASSERT_TRUE(h.RunUntil([&] { return target.IsDead(); }, crew.WaitBeforeExplodeDuration() + 0.5));
  // The kill still counts for the player although the crew is itself counted as lost.
  EXPECT_EQ(LevelManager::Instance->EnemyUnitsKilled, 1);
  EXPECT_EQ(LevelManager::Instance->PlayerUnitsLost, 1);
}

}  // namespace
}  // namespace kw::test

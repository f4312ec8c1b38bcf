#include <gtest/gtest.h>

#include "battle/battle_fixture.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "units/unit_controller.h"

namespace kw::test {
namespace {

struct VehiclesFightTest : BattleFixture {};

// Each vehicle against a rifleman with an armoured car behind him: the man dies and the car is
// hurt, by machine gun, shell, grenade or rifle; the vehicle stays out of the trench it crosses.
TEST_F(VehiclesFightTest, EachVehicleKillsInfantryAndHurtsAVehicleBehindIt) {
  for (const char* kind : {"aldmark_tank", "verenne_assault_vehicle", "carrow_camel_rider"}) {
    OpenTestField({{-6, Trench::Ownership::NONE}});
    StopEnemyWaves();
    UnitController& vehicle = PlaceUnit(kind, true, -12);
    SoldierController& man = Rifleman(false, -1);
    UnitController& car = PlaceUnit("ostvald_assault_vehicle", false, 1.5f);
    h.Step();
    // Both stand and wait, and the man does not shoot back.
    man.SetEnabled(false);
    man.animator->SetEnabled(false);
    car.SetEnabled(false);
    car.Health->SetStartHealth(1e6f);
    ASSERT_TRUE(h.RunUntil([&] { return man.IsDead(); }, 90)) << kind;
    ASSERT_TRUE(h.RunUntil([&] { return car.Health->CurrentHealth < car.Health->MaxHealth; }, 30)) << kind;
    EXPECT_FALSE(vehicle.IsDead()) << kind;
    EXPECT_TRUE(h.RunUntil([&] { return vehicle.transform().Position().x > -5; }, 30)) << kind << " drives through the trench";
    for (Trench* trench : Trenches()) EXPECT_EQ(trench->SoldiersInTrench.Count(), 0u) << kind;
  }
}

}  // namespace
}  // namespace kw::test

#include <gtest/gtest.h>

#include <algorithm>

#include "../battle/battle_fixture.h"
#include <set>

#include "platform/random/random.h"
#include "platform/time/time.h"
#include "units/soldier_assault_controller.h"
#include "units/soldier_flamethrower_controller.h"
#include "units/soldier_machinegunner_controller.h"

namespace kw::test {
namespace {

struct KindsFightTest : BattleFixture {
  // One player soldier of the unit at -6 against riflemen: in the enemy's trench at 2 when
  // entrenched, else walking in from 8. True when the attacker is alive and the riflemen dead.
  bool Wins(const std::string& unitId, int riflemen, bool entrenched, uint64_t seed) {
    Random::InitState(seed);
    OpenTestField(entrenched ? std::vector<std::pair<float, Trench::Ownership>>{{2, Trench::Ownership::ENEMY}}
                             : std::vector<std::pair<float, Trench::Ownership>>{});
    SoldierController& attacker = Soldier(unitId, true, -6);
    std::vector<SoldierController*> enemies;
    for (int i = 0; i < riflemen; ++i)
      enemies.push_back(&Rifleman(false, entrenched ? 2.05f + 0.02f * i : 8 + 0.4f * i, -1.0f + 2.0f * i / std::max(1, riflemen - 1)));
    h.RunUntil([&] {
      return attacker.IsDead() || std::all_of(enemies.begin(), enemies.end(), [](auto* r) { return r->IsDead(); });
    }, 150);
    return !attacker.IsDead() && std::all_of(enemies.begin(), enemies.end(), [](auto* r) { return r->IsDead(); });
  }
};

// Each kind against riflemen it should beat, where a rifleman in its place falls every time: the
// bomber and the flamethrower clear a trench, the sentry walks down two men in the open, the
// machine-gunner mows them, the field gun outranges a garrison.
TEST_F(KindsFightTest, EachKindBeatsRiflemenThatARiflemanInItsPlaceCannot) {
  const struct {
    const char* unit;
    int riflemen;
    bool entrenched;
    int atLeast;  // wins of ten
  } cases[] = {
      {"aldmark_assault", 2, true, 4},        {"verenne_flamethrower", 2, true, 3},
      {"aldmark_sentry", 2, false, 5},        {"aldmark_machinegunner", 2, false, 7},
      {"aldmark_field_gun_crew", 3, true, 9},
  };
  for (const auto& c : cases) {
    int wins = 0, riflemanWins = 0;
    for (uint64_t seed = 1; seed <= 10; ++seed) {
      wins += Wins(c.unit, c.riflemen, c.entrenched, seed);
      riflemanWins += Wins("aldmark_rifleman", c.riflemen, c.entrenched, seed);
    }
    EXPECT_GE(wins, c.atLeast) << c.unit;
    EXPECT_EQ(riflemanWins, 0) << c.unit;
  }
}

}  // namespace
}  // namespace kw::test

namespace kw::test {
namespace {

// The soldiers a campaign battlefield stands ready are the real thing: each of its kind's
// controller, and in the battle once the player's men come (the short-reach kinds in their
// trench may fall to riflemen who outrange them before they can answer).
TEST_F(KindsFightTest, ReadyUnitsOfEveryKindTakePartInTheirCampaignLevels) {
  const struct {
    const char* level;
    const char* unit;
    bool (*isKind)(SoldierController*);
    bool fires;  // its reach matches the riflemen's
  } cases[] = {
      {"aldmark:3", "ostvald_machinegunner", [](SoldierController* s) { return dynamic_cast<SoldierMachinegunnerController*>(s) != nullptr; }, true},
      {"aldmark:6", "ostvald_assault", [](SoldierController* s) { return dynamic_cast<SoldierAssaultController*>(s) != nullptr; }, false},
      {"verenne:3", "ostvald_flamethrower", [](SoldierController* s) { return dynamic_cast<SoldierFlamethrowerController*>(s) != nullptr; }, false},
      {"carrow:4", "aldmark_machinegunner", [](SoldierController* s) { return dynamic_cast<SoldierMachinegunnerController*>(s) != nullptr; }, true},
  };
  for (const auto& c : cases) {
    OpenLevel(c.level);
    const std::string prefab = content->FindUnit(c.unit)->UnitPrefab();
    std::vector<SoldierController*> ready;
    for (SoldierController* s : FindObjectsOfType<SoldierController>())
      if (s->gameObject().Name() == prefab) ready.push_back(s);
    ASSERT_FALSE(ready.empty()) << c.level;
    std::set<SoldierController*> fought, fell;
    h.RunUntil([&] {
      // A rifleman every three seconds, and every trench of the player's sends its men on.
      if (Time::FrameCount() % 180 == 0) {
        Spawner().SpawnUnit(RiflemanData(true));
        for (Trench* t : Trenches())
          if (t->CurrentOwnership() == Trench::Ownership::PLAYER) t->Attack();
      }
      for (SoldierController* s : ready) {
        if (fell.contains(s)) continue;
        if (s->IsDead()) fell.insert(s);
        else if (s->CurrentState() >= 6) fought.insert(s);
      }
      return fell.size() == ready.size();
    }, 120);
    for (SoldierController* s : ready) {
      EXPECT_TRUE(c.isKind(s)) << c.level << " " << c.unit;
      EXPECT_TRUE(fought.contains(s) || fell.contains(s)) << c.level << " " << c.unit;
      if (c.fires) {
        EXPECT_TRUE(fought.contains(s)) << c.level << " " << c.unit;
      }
    }
  }
}

}  // namespace
}  // namespace kw::test

#include <gtest/gtest.h>

#include <algorithm>
#include <ranges>

#include "battle/battle_fixture.h"
#include "platform/core/ref.h"
#include "units/soldier_assault_controller.h"
#include "units/soldier_flamethrower_controller.h"
#include "units/soldier_machinegunner_controller.h"

namespace kw::test {
namespace {

struct KindsFightTest : BattleFixture {
  // One player soldier of the unit at -6 against riflemen: in the enemy's trench at 2 when
  // entrenched, else walking in from 8. True when the attacker is alive and the riflemen dead.
  bool Wins(const std::string& unitId, int riflemen, bool entrenched, uint64_t seed) {
    run.SetNextBattleSeed(seed);
    OpenTestField(entrenched ? std::vector<std::pair<float, Trench::Ownership>>{{2, Trench::Ownership::ENEMY}}
                             : std::vector<std::pair<float, Trench::Ownership>>{});
    Ref<SoldierController> attacker = &Soldier(unitId, true, -6);
    std::vector<Ref<SoldierController>> enemies;
    for (int i = 0; i < riflemen; ++i)
      enemies.emplace_back(&Rifleman(false, entrenched ? 2.05f + 0.02f * i : 8 + 0.4f * i, -1.0f + 2.0f * i / std::max(1, riflemen - 1)));
    // The fallen fade away: a handle that reads empty is a dead man.
    auto dead = [](const Ref<SoldierController>& s) { return !s.Get() || s.Get()->IsDead(); };
    h.RunUntil([&] { return dead(attacker) || std::all_of(enemies.begin(), enemies.end(), dead); }, 150);
    return !dead(attacker) && std::all_of(enemies.begin(), enemies.end(), dead);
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
    int atLeast;  // wins of forty, each a battle seed of its own
  } cases[] = {
      {"aldmark_assault", 2, true, 8},        {"verenne_flamethrower", 2, true, 8},
      {"aldmark_sentry", 2, false, 12},       {"aldmark_machinegunner", 2, false, 24},
      {"aldmark_field_gun_crew", 3, true, 36},
  };
  for (const auto& c : cases) {
    int wins = 0, riflemanWins = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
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

// The soldiers a campaign battlefield stands ready are each of its kind's controller and fight
// a man who comes within their reach.
TEST_F(KindsFightTest, ReadyUnitsOfEveryKindFightInTheirCampaignLevels) {
  const struct {
    const char* level;
    const char* unit;
    bool (*isKind)(SoldierController*);
  } cases[] = {
      {"aldmark:3", "ostvald_machinegunner", [](SoldierController* s) { return dynamic_cast<SoldierMachinegunnerController*>(s) != nullptr; }},
      {"aldmark:6", "ostvald_assault", [](SoldierController* s) { return dynamic_cast<SoldierAssaultController*>(s) != nullptr; }},
      {"verenne:3", "ostvald_flamethrower", [](SoldierController* s) { return dynamic_cast<SoldierFlamethrowerController*>(s) != nullptr; }},
      {"carrow:4", "aldmark_machinegunner", [](SoldierController* s) { return dynamic_cast<SoldierMachinegunnerController*>(s) != nullptr; }},
  };
  for (const auto& c : cases) {
    OpenLevel(c.level);
    const std::string prefab = content->FindUnit(c.unit)->UnitPrefab();
    std::vector<Ref<SoldierController>> ready;
    for (SoldierController* s : FindObjectsOfType<SoldierController>())
      if (s->gameObject().Name() == prefab) ready.emplace_back(s);
    ASSERT_FALSE(ready.empty()) << c.level;
    for (SoldierController* s : ready | std::views::transform([](auto& r) { return r.Get(); })) {
      EXPECT_TRUE(c.isKind(s)) << c.level << " " << c.unit;
      // A sturdy man of the other side two units in front of him.
      const Vector3 p = s->transform().Position();
      Dummy(!s->IsPlayer, p.x + (s->IsPlayer ? 2.0f : -2.0f), p.y);
    }
    EXPECT_TRUE(h.RunUntil([&] {
      return std::all_of(ready.begin(), ready.end(), [](auto& s) { return s.Get() && s.Get()->CurrentState() >= 6; });
    }, 10)) << c.level << " " << c.unit;
  }
}

}  // namespace
}  // namespace kw::test

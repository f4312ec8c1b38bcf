#include <gtest/gtest.h>

#include <algorithm>

#include "../battle/battle_fixture.h"
#include "platform/random/random.h"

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

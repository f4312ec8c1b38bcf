#include "enemy/enemy_ai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/battle_fixture.h"
#include "battle/level_manager_ui.h"
#include "content/support_attack_data.h"
#include "enemy/enemy_support_attack_warning_ui.h"
#include "platform/core/engine.h"
#include "platform/core/object_templates.h"
#include "platform/sprite/sprite_renderer.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"
#include "support/draggable.h"
#include "support/support_attack_ui.h"

namespace kw {

// gtest finds this printer by argument-dependent lookup, so it has to stay in the namespace that
// holds EnemyAI, outside the test namespace. A failed comparison then reads like "{18, 10, 3}".
void PrintTo(const EnemyAI::Amounts& a, std::ostream* os) {
  *os << "{" << a.attack << ", " << a.move << ", " << a.stay << "}";
}

namespace test {
namespace {

using Wave = EnemySpawnerWave;
using Ownership = Trench::Ownership;
using Temperament = LevelData::AIDIFFICULTY;
using Amounts = EnemyAI::Amounts;

// The calculation cases only need a unit pointer that is not null. A static object gives all waves
// the same address, valid for the whole run.
UnitData& SomeUnit() {
  static UnitData unit;
  return unit;
}

// Builds count identical waves, each with one entry per amount; Waves(2, {0}, 2, 20) is two waves
// that both send nobody.
std::vector<Wave> Waves(int count, std::vector<int> amounts, float spawnRate, float timeBeforeNextWave) {
  std::vector<Wave> waves;
  for (int i = 0; i < count; ++i) {
    Wave w{{}, spawnRate, timeBeforeNextWave};
    for (int a : amounts) w.Units.push_back({&SomeUnit(), a});
    waves.push_back(w);
  }
  return waves;
}

struct AmountsCase {
  const char* what;
  std::vector<Wave> waves;
  EnemyAI::HardMode hard;
  int onMap;
  Temperament temperament;
  Amounts expected;
  // Last and defaulted, so that a row can leave it out and use the AI's own weights.
  EnemyAI::Weights weights = {};
};

TEST(EnemyAIAmountsTest, FromTheWavesTheUnitsOnTheMapAndTheTemperament) {
  // One wave takes 10 x 2 + 20 = 40 s for 10 units, hence the 4 s. With 6 units on the map the
  // base is 6 / 2 = 3, so the defensive row expects 1 x 15 + 3 = 18 to attack and 0.5 x 15 + 3 =
  // 10.5, cut to 10, to move.
  const std::vector<Wave> example = Waves(3, {10}, 2, 20);  // 4 s a unit: 15 a minute
  const EnemyAI::HardMode normal;
  EnemyAI::Weights heavy;
  heavy.balancedAttackMultiplier = 2;
  heavy.balancedMoveMultiplier = 1;
  // One wave whose entries send 7 and 0: a wave may hold an empty slot.
  std::vector<Wave> withEmptySlot = Waves(1, {10}, 2, 20);
  // If these 50 were counted, 60 units in 60 x 2 + 20 = 140 s would raise the rate from 15 to
  // about 25.7 a minute, and the row's amounts would no longer match.
  withEmptySlot[0].Units.push_back({nullptr, 50});
  const AmountsCase cases[] = {
      {"worked example, defensive", example, normal, 6, Temperament::Defensive, {18, 10, 3}},
      {"worked example, balanced", example, normal, 6, Temperament::Balanced, {13, 7, 2}},
      {"worked example, aggressive", example, normal, 6, Temperament::Aggresive, {8, 4, 1}},
      {"an unknown temperament is balanced", example, normal, 6, static_cast<Temperament>(7), {13, 7, 2}},
      {"the scene's weights", example, normal, 6, Temperament::Balanced, {32, 17, 6}, heavy},
      {"no waves: rate 0, the base only", {}, normal, 6, Temperament::Defensive, {3, 3, 0}},
      {"waves that send nobody", Waves(2, {0}, 2, 20), normal, 9, Temperament::Balanced, {3, 3, 0}},
      {"entries without a unit count nothing", withEmptySlot, normal, 0, Temperament::Balanced, {11, 5, 2}},
      // 10 and -4 send 10, not 6 (which would give a rate of 11.25 and 8 to attack).
      {"a negative amount counts as 0", Waves(1, {10, -4}, 2, 20), normal, 0, Temperament::Balanced, {11, 5, 2}},
      // 7 units in 2 waves average 3, not 3.5: 12 s a cycle, 15 a minute.
      {"the average wave is a whole number", {Waves(1, {3}, 1, 9)[0], Waves(1, {4}, 1, 9)[0]}, normal, 8,
       Temperament::Aggresive, {9, 5, 1}},
      // 10 x 0.7 = 7 units (in single precision), 20 x 0.5 = 10 s: 17 s a cycle, 24.7 a minute.
      {"hard mode scales amounts and wave pauses", Waves(1, {10}, 1, 20), {true, 0.7f, 0.5f}, 0,
       Temperament::Defensive, {24, 12, 4}},
      // A hard-mode factor of 0 with no spawn rate leaves no time at all: no rate, not infinity.
      {"no time between units", Waves(1, {5}, 0, 20), {true, 1, 0}, 3, Temperament::Balanced, {1, 1, 0}},
  };
  for (const AmountsCase& c : cases) {
    EXPECT_EQ(EnemyAI::ComputeAmounts(c.waves, c.hard, c.onMap, c.temperament, c.weights), c.expected) << c.what;
  }
}

// The constructor asks for an AI on the field, so this holds before any test opens one. AI()
// searches the scene on every call and dereferences the result, so it may only be used while a
// field with an AI is open.
struct EnemyAITest : BattleFixture {
  EnemyAITest() { testFieldEnemyAI = true; }
  EnemyAI& AI() const { return *FindObjectOfType<EnemyAI>(); }
  Amounts AmountsNow() const {
    const EnemyAI& ai = AI();
    return {ai.amountOfUnitsNeededToAttack, ai.amountOfUnitsNeededToMove, ai.amountOfUnitsToStayInTrench};
  }
};

TEST_F(EnemyAITest, CountsTheEnemyUnitsOnTheMapAtTheStartButNoWaveUnits) {
  testLevel.AIDifficulty = Temperament::Defensive;
  // Three units at the start (no spawn rate: a physics step apart), then a minute: 3 a minute.
  testLevel.TimeBeforeFirstWave = 0;
  testLevel.Waves = {Wave{{{&RiflemanData(false), 3}}, 0, 60}};
  OpenTestField({}, [this] {
    for (float y : {-1.5f, -0.5f, 0.5f, 1.5f}) Rifleman(false, 15, y);
    Rifleman(true, -15);
  });
  h.RunFor(0.1);
  int enemies = 0;
  for (UnitController* u : FindObjectsOfType<UnitController>()) enemies += !u->IsPlayer;
  ASSERT_EQ(enemies, 7) << "the first wave has come";
  // Sent once the spawn bands were known, from the end of the first frame: each at its own height.
  std::vector<float> heights;
  for (UnitController* u : FindObjectsOfType<UnitController>())
    if (!u->IsPlayer && u->transform().Position().x > 19) heights.push_back(u->transform().Position().y);
  ASSERT_EQ(heights.size(), 3u);
  EXPECT_TRUE(heights[0] != heights[1] && heights[1] != heights[2]) << heights[0] << " " << heights[1];
  // Base 4 / 2 = 2: attack 1 x 3 + 2, move 0.5 x 3 + 2; with the wave's units counted it would be 6.
  EXPECT_EQ(AmountsNow(), (Amounts{5, 3, 1}));
}

TEST_F(EnemyAITest, TheLevelsOverrideIsUsedAsItStands) {
  testLevel.OverwriteAI = true;
  // Three different values, so that two amounts swapped on the way from the level to the AI would
  // fail the comparison.
  testLevel.AmountOfUnitsNeededToAttack = 9;
  testLevel.AmountOfUnitsNeededToMove = 8;
  testLevel.AmountOfUnitsToStayInTrench = 7;
  testLevel.TimeBeforeFirstWave = 30;
  testLevel.Waves = {Wave{{{&RiflemanData(false), 10}}, 2, 20}};
  OpenTestField({}, [this] { Rifleman(false, 15); });
  EXPECT_TRUE(AI().OverwriteAI);
  EXPECT_EQ(AmountsNow(), (Amounts{9, 8, 7}));
}

// Enemy riflemen walk one after another into a trench; the AI's amounts are the level's.
struct DecisionCase {
  const char* what;
  std::vector<std::pair<float, Ownership>> trenches;
  float target;  // x of the trench they walk into
  // Serves both as the number of riflemen sent and as the amount expected to trigger the release:
  // 5 where the AI should attack, 3 where it should only move up.
  int threshold;
};

struct EnemyAIDecisionTest : EnemyAITest, testing::WithParamInterface<DecisionCase> {};

TEST_P(EnemyAIDecisionTest, AllButTheGarrisonLeaveOnceTheTrenchHoldsTheAmount) {
  const DecisionCase& c = GetParam();
  testLevel.OverwriteAI = true;
  // The two thresholds differ so that the wrong decision shows. In an attack case, treating it as
  // a move would release at 3 instead of 5; in a move case only 3 riflemen come, so waiting for 5
  // would run into the time limit.
  testLevel.AmountOfUnitsNeededToAttack = 5;
  testLevel.AmountOfUnitsNeededToMove = 3;
  testLevel.AmountOfUnitsToStayInTrench = 2;
  OpenTestField(c.trenches, [&] {
    // Starting 1.5 to the right and 1.2 apart, they reach the trench one by one, which gives the
    // arrivals a clear order.
    for (int i = 0; i < c.threshold; ++i) Rifleman(false, c.target + 1.5f + 1.2f * static_cast<float>(i));
  });
  Trench* trench = nullptr;
  // Exact comparison works because the trench positions in the cases are whole numbers, which a
  // float holds exactly.
  for (Trench* t : Trenches())
    if (t->transform().Position().x == c.target) trench = t;
  ASSERT_NE(trench, nullptr);

  std::vector<SoldierController*> arrived;
  int countWhenReleased = -1;
  std::vector<SoldierController*> released;
  // Declared after the vectors and the counter its callback refers to, so it is destroyed before
  // them.
  ScopedConnection watch = trench->SoldiersInTrench.CollectionChanged.Subscribe(
      [&](CollectionChange change, SoldierController* s) {
        if (change == CollectionChange::Add) arrived.push_back(s);
        if (change != CollectionChange::Remove) return;
        // Noted at the first removal only; later removals belong to the same release and must not
        // overwrite the count.
        if (countWhenReleased < 0) countWhenReleased = static_cast<int>(arrived.size());
        released.push_back(s);
      });
  ASSERT_TRUE(h.RunUntil([&] { return !released.empty(); }, 30)) << c.what << ": nobody left";
  EXPECT_EQ(countWhenReleased, c.threshold) << c.what << ": a count equal to the amount releases";
  // One more frame completes the release before the trench's remaining soldiers are compared.
  h.Step();
  ASSERT_EQ(static_cast<int>(arrived.size()), c.threshold);
  // The last arrivals leave, latest first; the first two stay.
  EXPECT_EQ(trench->SoldiersInTrench.Items(), (std::vector<SoldierController*>{arrived[0], arrived[1]})) << c.what;
  ASSERT_EQ(static_cast<int>(released.size()), c.threshold - 2);
  for (size_t i = 0; i < released.size(); ++i) {
    // With five arrivals and a garrison of two, the soldiers released are arrivals 4, 3 and 2, in
    // that order.
    EXPECT_EQ(released[i], arrived[arrived.size() - 1 - i]) << c.what;
    EXPECT_FALSE(released[i]->IsInTrench) << c.what;
  }
}

// gtest allows only letters, digits and underscores in generated names, so the cases are named by
// index and their descriptions appear in the failure messages instead.
INSTANTIATE_TEST_SUITE_P(
    EnemyAI, EnemyAIDecisionTest,
    testing::Values(
        DecisionCase{"a player trench ahead: attack", {{-6, Ownership::PLAYER}, {4, Ownership::ENEMY}}, 4, 5},
        DecisionCase{"the leftmost trench: attack", {{4, Ownership::NONE}, {12, Ownership::ENEMY}}, 4, 5},
        DecisionCase{"an empty trench ahead: move", {{-6, Ownership::NONE}, {4, Ownership::ENEMY}}, 4, 3},
        DecisionCase{"an enemy trench ahead: move", {{-6, Ownership::ENEMY}, {4, Ownership::NONE}}, 4, 3}),
    [](const testing::TestParamInfo<DecisionCase>& info) { return "Case" + std::to_string(info.index); });

// The enemy's support attacks on a test field: player trenches at -10 and 0 (each manned by a
// rifleman too tough to die, by default) and an enemy trench at 8. Markers are noted when they
// appear, attacks when their Draggable is placed.
struct EnemySupportAttackTest : EnemyAITest {
  static constexpr const char* Barrage = "aldmark_barrage";
  // The marker pointer is the identity that ties an attack to the warning before it; it is
  // compared and need not be dereferenced later.
  struct Placed {
    double time;
    Vector3 position;
    GameObject* marker;
  };
  std::vector<Placed> markers, attacks;
  // Held by the fixture so that the subscriptions outlast RunTo: a marker found in one call may be
  // placed in a later one.
  std::vector<ScopedConnection> onPlaced;
  std::vector<SoldierController*> garrison;

  void Open(float interval, bool hardMode = true, bool manTheTrenches = true) {
    testLevel.IsHardMode = hardMode;
    testLevel.EnemySupportAttacksEnabled = true;
    testLevel.DurationBetweenEnemySupportAttacks = interval;
    testLevel.EnemySupportAttacks = {content->FindSupportAttack(Barrage)};
    // A test may open the field more than once, and the soldiers of the previous field must not be
    // touched by the health loop below.
    garrison.clear();
    OpenTestField({{-10, Ownership::PLAYER}, {0, Ownership::PLAYER}, {8, Ownership::ENEMY}}, [&] {
      if (!manTheTrenches) return;
      garrison = {&Rifleman(true, -10.8f), &Rifleman(true, -0.8f)};
    });
    h.Step();
    // Soldiers who died would leave the trench empty, and an empty trench is not a target, so the
    // later attacks would not come.
    for (SoldierController* s : garrison) s->Health->SetStartHealth(1e6f);
  }
  GameObject& Banner() const { return *LevelManager::Instance->GetLevelManagerUI()->EnemySupportAttackWarningCanvas; }
  // Runs to the time since the level loaded; the banner is up with its first count whenever a
  // marker has just been put down.
  void RunTo(double seconds) {
    // The small tolerance absorbs rounding in the summed frame times, which could otherwise cost
    // one frame too many.
    while (Time::TimeSinceLevelLoad() < seconds - 1e-6) {
      h.Step();
      for (Draggable* d : FindObjectsOfType<Draggable>()) {
        GameObject* marker = &d->gameObject();
        // A marker stays on the field for many frames; it is recorded and subscribed to only in
        // the frame where it is first seen.
        if (std::any_of(markers.begin(), markers.end(), [&](const Placed& p) { return p.marker == marker; })) continue;
        markers.push_back({Time::TimeSinceLevelLoad(), marker->transform().Position(), marker});
        onPlaced.emplace_back(d->OnPlaced.Subscribe(
            [this, marker] { attacks.push_back({Time::TimeSinceLevelLoad(), marker->transform().Position(), marker}); }));
        // A fatal assertion in this helper returns from RunTo only; the test that called it
        // carries on with what was recorded so far.
        ASSERT_TRUE(Banner().ActiveSelf()) << "at " << Time::TimeSinceLevelLoad();
        const auto* label = Banner().GetComponent<EnemySupportAttackWarningUI>()->CountdownLabel;
        EXPECT_EQ(label->GetText(), "Enemy support attack in 5") << "at " << Time::TimeSinceLevelLoad();
        // Dressed as the enemy's.
        const auto* look = marker->GetComponent<SupportAttackUI>();
        ASSERT_NE(look, nullptr);
        const Color area = look->ImpactAreaImage()->GetColor();
        // Only the hue is compared; the alpha of the area is left out.
        EXPECT_EQ(area.r, EnemyAI::EnemyImpactAreaColor.r);
        EXPECT_EQ(area.g, EnemyAI::EnemyImpactAreaColor.g);
        EXPECT_EQ(area.b, EnemyAI::EnemyImpactAreaColor.b);
        EXPECT_TRUE(look->EnemySupportAttackWarningIcon()->gameObject().ActiveSelf());
      }
    }
  }
  static void ExpectTimes(const std::vector<Placed>& placed, const std::vector<double>& expected, const char* what) {
    // The sizes are checked first, fatally, so the loop below cannot index past the recorded
    // entries.
    ASSERT_EQ(placed.size(), expected.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(placed[i].time, expected[i], 0.05) << what << " " << i;
  }
};

TEST_F(EnemySupportAttackTest, MarkersWarnFiveSecondsBeforeEachAttackOnTheMostAdvancedPlayerTrench) {
  Open(30);
  // Markers come 5 s ahead of each multiple of 30. Stopping at 92 takes in the third attack at 90
  // and stays well short of the fourth marker, due at 115.
  RunTo(92);
  ExpectTimes(markers, {25, 55, 85}, "markers");
  ExpectTimes(attacks, {30, 60, 90}, "attacks");
  for (size_t i = 0; i < markers.size(); ++i) {
    // The rightmost player trench with soldiers; the barrage's marker keeps to its height.
    EXPECT_EQ(markers[i].position, (Vector3{0, EnemyAI::LockedMarkerY, 0})) << i;
    if (i < attacks.size()) {
      EXPECT_EQ(attacks[i].marker, markers[i].marker);
    }
  }
  EXPECT_LT(garrison[1]->Health->CurrentHealth, garrison[1]->Health->MaxHealth) << "the enemy's shells hit the player's trench";
  EXPECT_FALSE(Banner().ActiveSelf()) << "the banner has counted down and hidden itself";
}

TEST_F(EnemySupportAttackTest, AMarkerFreeToMoveStandsAtARandomHeightInItsBand) {
  const std::string name = content->FindSupportAttack(Barrage)->SupportAttackPrefab();
  // Copied by value, because the name is registered again below and the wrapper still has to call
  // the original builder.
  const ObjectTemplate original = *ObjectTemplates::Find(name);
  ObjectTemplates::Register(name, [original](GameObject& root) {
    original(root);
    root.GetComponent<Draggable>()->SetLockedOnYAxis(false);
  });
  Open(10);
  // With an interval of 10 s the markers appear at 5, 15, 25 and 35, so four are down by 36.
  RunTo(36);
  // The registry is shared beyond this test, so the original template is put back before the
  // checks, where a fatal one could return early.
  ObjectTemplates::Register(name, original);
  ASSERT_EQ(markers.size(), 4u);
  bool someOffTheLockedHeight = false;
  for (const Placed& m : markers) {
    EXPECT_EQ(m.position.x, 0);
    EXPECT_GE(m.position.y, 0);
    EXPECT_LE(m.position.y, EnemyAI::MarkerMaxY);
    // A single random height could happen to equal the locked one, so it is enough that one of the
    // four differs.
    someOffTheLockedHeight |= m.position.y != EnemyAI::LockedMarkerY;
  }
  EXPECT_TRUE(someOffTheLockedHeight);
}

TEST_F(EnemySupportAttackTest, AnIntervalShorterThanTheWarningWarnsAtOnce) {
  // Every cycle lasts the warning's 5 s; at the very start the riflemen are not in yet.
  Open(3);
  // The cycles begin at 0, 5, 10 and 15; the first finds no manned trench and puts down nothing.
  // The marker of 15 would strike at 20, after the run, so there are three markers but two
  // attacks.
  RunTo(16);
  ExpectTimes(markers, {5, 10, 15}, "markers");
  ExpectTimes(attacks, {10, 15}, "attacks");
}

TEST_F(EnemySupportAttackTest, NoTargetNoNormalModeNoAttack) {
  struct {
    const char* what;
    bool hardMode, manned;
  } cases[] = {{"no player trench holds soldiers", true, false}, {"normal mode", false, true}};
  for (const auto& c : cases) {
    markers.clear();
    attacks.clear();
    Open(30, c.hardMode, c.manned);
    // Long enough for a marker at 25 and an attack at 30, had the conditions allowed them.
    RunTo(32);
    EXPECT_TRUE(markers.empty()) << c.what;
    EXPECT_TRUE(attacks.empty()) << c.what;
  }
}

TEST(EnemySupportAttackWarningTest, CountsWholeSecondsLeft) {
  EXPECT_EQ(EnemySupportAttackWarningUI::CountdownFor(5.98f), "Enemy support attack in 5");
  EXPECT_EQ(EnemySupportAttackWarningUI::CountdownFor(0.4f), "Enemy support attack in 0");
  // Minutes are dropped: 61.5 s leaves 1.5 s past the minute, which is shown as 1. The 5.98 above
  // shows that the fraction is cut off, not rounded.
  EXPECT_EQ(EnemySupportAttackWarningUI::CountdownFor(61.5f), "Enemy support attack in 1");
}

}  // namespace
}  // namespace test
}  // namespace kw

// The support attacks on the field, from their real templates, over bare targets (a Health with a
// body collider on a side's layer) so nothing else on the field shoots back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "combat/area_damage.h"
#include "combat/explosive_templates.h"
#include "combat/health.h"
#include "core/game_manager.h"
#include "harness/game_harness.h"
#include "platform/core/engine.h"
#include "platform/core/object_templates.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"
#include "support/art/support_attack_art.h"
#include "support/artillery_strike.h"
#include "support/draggable.h"
#include "support/gas_attack.h"
#include "support/support_attack_kinds.h"
#include "support/support_attack_templates.h"
#include "world/camera_shake.h"

namespace kw {
namespace {

// Runs artillery and gas attacks built from their registered templates against plain targets and
// compares health, activity and positions at chosen times. The fixture supplies audio, a camera
// that can shake, and helpers: Target makes something to hit, Attack makes an unplaced copy for
// one side, and Place raises the drop event that starts it. Settings and original positions
// therefore have to be dealt with before Place, and the times in the tests count from it.
// Simulated time moves only through the harness, by Step or RunFor.
constexpr int Player = GameManager::PlayerLayer, Enemy = GameManager::EnemyLayer, Proximity = GameManager::ProximityLayer;

class SupportAttackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterExplosiveTemplates();
    GameObject& managers = CreateObject("Managers");
    audio = &managers.AddComponent<AudioManager>();
    // Each sound gets one silent clip named after it with "_1" added, which is why the gas test
    // counts clips called "Gas_1".
    audio->SetSoundLoader([](std::string_view sound) {
      auto clip = std::make_shared<const AudioClip>(std::string(sound) + "_1", std::vector<float>(4410, 0.0f));
      return std::vector<SoundVariant>{{clip, 1, 1}};
    });
    GameObject& camera = CreateObject("Main Camera");
    camera.AddComponent<Camera>();
    shake = &camera.AddComponent<CameraShake>();
    h.Step();
  }

  // Health sits on the parent and the collider on a child that carries the layer, so a hit has to
  // find its way from the collider up to the Health. The box is 0.8 high and raised by 0.4, so
  // `at` is its bottom edge, not its centre.
  Health& Target(Vector2 at, int layer, float health = 1000) {
    GameObject& o = CreateObject("Target");
    o.transform().SetPosition({at.x, at.y, 0});
    Health& hp = o.AddComponent<Health>();
    hp.SetStartHealth(health);
    GameObject& body = CreateObject("Body", &o.transform());
    body.SetLayer(layer);
    body.AddComponent<BoxCollider2D>(Vector2{0.4f, 0.8f}, Vector2{0, 0.4f});
    return hp;
  }

  // A copy of the template at x (on the locked y), turned to a side, not yet placed.
  GameObject& Attack(const std::string& name, float x, bool isPlayer) {
    // Tests ask for the same name repeatedly, as the cloud test does with chlorine, so registering
    // a template again must do no harm.
    RegisterSupportAttackTemplate(name);
    GameObject& o = Instantiate(name, {x, Draggable::LockedY, 0}, Vector3{});
    SetSupportAttackSide(o, isPlayer);
    return o;
  }
  // Raises the event directly instead of simulating a drag. The attack needs its Draggable on the
  // root object, because the result is not checked for null.
  static void Place(GameObject& attack) { attack.GetComponent<Draggable>()->OnPlaced.Invoke(); }

  GameHarness h;
  AudioManager* audio = nullptr;
  CameraShake* shake = nullptr;
};

TEST_F(SupportAttackTest, UnshuffledBlastsGoOffInTheirOrderOnScheduleNearTheirPlaces) {
  GameObject& attack = Attack("support/artillery_strike/field", 0, true);
  auto* strike = attack.GetComponent<ArtilleryStrike>();
  strike->SetRandomizeExplodeOrder(false);
  strike->SetTimeBeforeAttackStarts(1.0f);
  strike->SetTimeBetweenExplosions(0.25f);
  const std::vector<GameObject*> blasts = strike->Explosions();
  ASSERT_EQ(blasts.size(), 6u);
  std::vector<Vector3> authored;
  // Noted before placing, since each blast may afterwards go off away from its original spot, by
  // up to the strike's offset on each axis.
  for (GameObject* b : blasts) authored.push_back(b->transform().Position());

  Place(attack);
  const double start = Time::Now();
  std::vector<double> wentOff(blasts.size(), -1);
  std::vector<int> order;
  // The sixth blast is due at 1 + 5 × 0.25 = 2.25 s, so the 5 s cap just keeps a strike that
  // stalls from hanging the test.
  while (order.size() < blasts.size() && Time::Now() - start < 5) {
    h.Step();
    for (size_t i = 0; i < blasts.size(); ++i)
      if (wentOff[i] < 0 && blasts[i]->ActiveSelf()) {
        wentOff[i] = Time::Now() - start;
        order.push_back(static_cast<int>(i));
      }
  }
  ASSERT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  const Vector2 offset = strike->Offset();
  for (size_t i = 0; i < blasts.size(); ++i) {
    // Frame-exact: the n-th at 1 + 0.25 (n - 1) s, seen within the frame it falls in.
    EXPECT_NEAR(wentOff[i], 1.0 + 0.25 * static_cast<double>(i), GameHarness::FrameTime + 1e-6) << "blast " << i;
    const Vector3 at = blasts[i]->transform().Position();
    EXPECT_LE(std::abs(at.x - authored[i].x), offset.x + 1e-4f) << i;
    EXPECT_LE(std::abs(at.y - authored[i].y), offset.y + 1e-4f) << i;
  }
  EXPECT_GT(shake->ShakeTimer(), 0) << "every blast shakes the view";
}

TEST_F(SupportAttackTest, AShellFallsOntoEachBlastBeforeItGoesOff) {
  GameObject& attack = Attack("support/artillery_strike/naval", 0, true);
  auto* strike = attack.GetComponent<ArtilleryStrike>();
  strike->SetRandomizeExplodeOrder(false);
  // With shuffling off, index 0 is also the first to go off, so its impact time is simply the
  // delay before the attack starts.
  GameObject* first = strike->Explosions()[0];
  Place(attack);
  const double impact = strike->TimeBeforeAttackStarts();
  h.RunFor(impact - ArtilleryStrike::ShellFallSeconds / 2);
  // Half way down: one shell in the air, above and behind its point, and no blast yet.
  std::vector<GameObject*> falling;
  for (Transform* child : attack.transform().Children())
    if (child->gameObject().Name() == "Shell" && child->gameObject().ActiveSelf()) falling.push_back(&child->gameObject());
  // Exactly one: at this moment the shell for the second blast must not be visible yet.
  ASSERT_EQ(falling.size(), 1u);
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_GT(falling[0]->transform().Position().y, first->transform().Position().y + 2);
  EXPECT_LT(falling[0]->transform().Position().x, first->transform().Position().x);
  // Starting from half a fall before impact, this ends half a fall after it.
  h.RunFor(ArtilleryStrike::ShellFallSeconds);
  EXPECT_TRUE(first->ActiveSelf());
  EXPECT_FALSE(falling[0]->ActiveSelf());
}

TEST_F(SupportAttackTest, BlastsHurtTheOtherSideAndProximityNeverTheirOwn) {
  for (bool isPlayer : {true, false}) {
    SCOPED_TRACE(isPlayer ? "the player's strike" : "the enemy's strike");
    // Targets of the first pass stay on the field, so the second strike is set 20 units away from
    // them.
    const float x = isPlayer ? 0 : 20;
    GameObject& attack = Attack("support/artillery_strike/field", x, isPlayer);
    auto* strike = attack.GetComponent<ArtilleryStrike>();
    strike->SetRandomizeExplodeOrder(false);
    // A target on each of the first three blasts' spots.
    const std::vector<GameObject*> blasts = strike->Explosions();
    auto spot = [&](int i) {
      Vector3 p = blasts[static_cast<size_t>(i)]->transform().Position();
      return Vector2{p.x, p.y};
    };
    Health& foe = Target(spot(0), isPlayer ? Enemy : Player);
    // Stands right on a blast's spot, so keeping full health shows that the side protects it, not
    // distance.
    Health& friendly = Target(spot(1), isPlayer ? Player : Enemy);
    Health& wire = Target(spot(2), Proximity);
    Place(attack);
    // The last blast comes five intervals after the first, so six intervals and a little more
    // cover the whole strike.
    h.RunFor(strike->TimeBeforeAttackStarts() + 6 * strike->TimeBetweenExplosions() + 0.2);
    EXPECT_EQ(strike->ExplosionsGoneOff(), 6);
    EXPECT_LT(foe.CurrentHealth, foe.MaxHealth);
    EXPECT_LT(wire.CurrentHealth, wire.MaxHealth);
    EXPECT_EQ(friendly.CurrentHealth, friendly.MaxHealth);
  }
}

// Gas on the first of n colliders each tick: immune ones count, so of four enemies inside with
// the first immune, two are hurt each second and the fourth never.
TEST_F(SupportAttackTest, GasTicksEachSecondOnThreeQuartersOfTheEnemiesInsideImmuneOnesCounted) {
  GameObject& attack = Attack("support/gas_attack/phosgene", 0, true);
  // The gas object stays inactive until the drop, so the search has to include inactive children.
  GasAttack* gas = attack.GetComponentInChildren<GasAttack>(true);
  const int duration = gas->GasDuration();
  const float perTick = gas->GetAreaDamage()->CurrentDamage;
  std::vector<Health*> inside;
  for (float y : {-1.5f, -0.3f, 0.9f, 2.1f}) inside.push_back(&Target({0.3f, y}, Enemy));
  inside[0]->DamageResistants.push_back(Damage::Type::Gas);
  // This target and the next stand inside the cloud but must not be counted. Six colliders instead
  // of four would raise the number picked above three, and the fourth enemy could be hurt.
  Health& ours = Target({-0.3f, 0.5f}, Player);
  Health& mine = Target({0.8f, 0.2f}, Proximity);
  Health& outside = Target({8, 0.5f}, Enemy);
  Place(attack);

  // Stopping at 0.95 s and then moving in whole seconds puts each check well between ticks: tick 1
  // lands at 1 s and is read at 1.95 s.
  h.RunFor(0.95);
  EXPECT_EQ(inside[1]->CurrentHealth, inside[1]->MaxHealth) << "the first tick comes after a second";
  for (int tick = 1; tick <= duration; ++tick) {
    h.RunFor(1.0);
    // Damage adds up, so after the third tick a target that was hit has lost three times the
    // damage of one.
    const float lost = perTick * static_cast<float>(tick);
    EXPECT_EQ(inside[0]->CurrentHealth, inside[0]->MaxHealth) << tick;
    EXPECT_FLOAT_EQ(inside[1]->CurrentHealth, inside[1]->MaxHealth - lost) << tick;
    EXPECT_FLOAT_EQ(inside[2]->CurrentHealth, inside[2]->MaxHealth - lost) << tick;
    EXPECT_EQ(inside[3]->CurrentHealth, inside[3]->MaxHealth) << tick;
  }
  // Two more seconds give any surplus tick time to land before the total is compared.
  h.RunFor(2.0);
  EXPECT_EQ(gas->TicksDealt(), duration);
  for (Health* untouched : {&ours, &mine, &outside}) EXPECT_EQ(untouched->CurrentHealth, untouched->MaxHealth);
}

TEST_F(SupportAttackTest, AGasKillIsAGasDeath) {
  GameObject& attack = Attack("support/gas_attack/chlorine", 0, true);
  // One point of health makes the first tick fatal. A lone enemy must still be hit, so three
  // quarters of one has to round up to one.
  Health& victim = Target({0, 0}, Enemy, 1);
  std::vector<Damage::Type> deaths;
  ScopedConnection c = victim.OnDeath.Subscribe([&](Damage::Type type) { deaths.push_back(type); });
  Place(attack);
  h.RunFor(1.1);
  EXPECT_EQ(deaths, (std::vector<Damage::Type>{Damage::Type::Gas}));
}

TEST_F(SupportAttackTest, TheCloudGrowsLoopsItsSoundFadesAndGoes) {
  struct Case {
    int duration;
    // With duration 0 there are no ticks at all, and only the fade remains.
    double goneAfter;  // the ticks, then the 2 s fade
  } cases[] = {{5, 7}, {1, 3}, {0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE("gas duration " + std::to_string(c.duration));
    GameObject& attack = Attack("support/gas_attack/chlorine", 0, true);
    GameObject& gasObject = attack.transform().Find("Gas")->gameObject();
    GasAttack* gas = gasObject.GetComponent<GasAttack>();
    gas->SetGasDuration(c.duration);
    Health& target = Target({0, 0}, Enemy);
    EXPECT_FALSE(gasObject.ActiveSelf()) << "the cloud waits for the drop";
    Place(attack);
    h.Step();
    GameObject& cloud = gasObject.transform().Find("Cloud")->gameObject();
    EXPECT_TRUE(cloud.ActiveSelf());
    EXPECT_LT(cloud.transform().LocalScale().x, 0.2f) << "it starts at a tenth of its size";
    EXPECT_EQ(audio->ClipsPlaying("Gas_1"), 1);
    h.RunFor(0.5);
    EXPECT_NEAR(cloud.transform().LocalScale().x, 0.1f * gas->Size(), 1e-4f);
    // Together with the single step and the half second above, this stops one frame before the
    // expected end. The three frames that follow pass it by two, so for a duration of 5 the cloud
    // must vanish close around 7 s.
    h.RunFor(c.goneAfter - 0.5 - 2 * GameHarness::FrameTime);
    EXPECT_TRUE(gasObject.ActiveSelf());
    h.RunFor(3 * GameHarness::FrameTime);
    EXPECT_FALSE(gasObject.ActiveSelf());
    EXPECT_EQ(audio->ClipsPlaying("Gas_1"), 0);
    EXPECT_EQ(target.MaxHealth - target.CurrentHealth, gas->GetAreaDamage()->CurrentDamage * static_cast<float>(c.duration));
    // Both go before the next case sets up the same attack in the same place, where a leftover
    // target would take a share of the gas.
    Destroy(attack);
    Destroy(target.gameObject());
    h.Step();
  }
}

TEST_F(SupportAttackTest, PuffsDriftAtMostHalfAUnitAndArriveAsTheLastTickLands) {
  GameObject& attack = Attack("support/gas_attack/gas_shells", 0, true);
  GasAttack* gas = attack.GetComponentInChildren<GasAttack>(true);
  Place(attack);
  // The children are read in the same order each time, so one index means the same puff in all
  // four snapshots.
  auto positions = [&] {
    std::vector<Vector3> out;
    for (Transform* t : gas->transform().Find("Cloud")->Children()) out.push_back(t->Position());
    return out;
  };
  const double duration = gas->GasDuration();
  // While the cloud is still growing, its scale also moves the puffs in world space, so the drift
  // is measured only after that.
  h.RunFor(gas->GasScaleDuration() + 0.05);
  ASSERT_TRUE(gas->MovingAround());
  const std::vector<Vector3> from = positions();
  ASSERT_FALSE(from.empty());
  // The snapshots fall at 0.5 s before the last tick, 0.1 s after it and 1 s after it. The last
  // still lies within the 2 s fade, so the puffs are there to be measured.
  h.RunFor(duration - 0.5 - (gas->GasScaleDuration() + 0.05));
  const std::vector<Vector3> late = positions();
  h.RunFor(0.6);
  const std::vector<Vector3> end = positions();
  h.RunFor(0.9);
  const std::vector<Vector3> after = positions();
  bool stillMovingLate = false;
  for (size_t i = 0; i < from.size(); ++i) {
    EXPECT_LE(std::abs(end[i].x - from[i].x), GasAttack::DriftRange + 0.03f) << i;
    EXPECT_LE(std::abs(end[i].y - from[i].y), GasAttack::DriftRange + 0.03f) << i;
    EXPECT_NEAR(Vector3::Distance(end[i], after[i]), 0, 1e-4f) << "puff " << i << " stops at its end";
    // One moving puff is enough, since a puff whose drift is short may hardly move in the final
    // half second.
    stillMovingLate |= Vector3::Distance(end[i], late[i]) > 0.01f;
  }
  EXPECT_TRUE(stillMovingLate) << "the drift lasts until the last tick";
}

// Each row, reached by its template name, builds a marker of its own kind: its strike's shells or
// its gas's ticks, and its icon.
TEST_F(SupportAttackTest, EveryVariantsRowBuildsAMarkerOfItsKindWithItsIcon) {
  for (const SupportAttackVariant& row : SupportAttackVariants()) {
    const std::string name = row.TemplateName();
    SCOPED_TRACE(name);
    // Compares addresses, so the lookup has to return the table's own row and not an equal copy.
    ASSERT_EQ(FindSupportAttackVariant(name), &row);
    GameObject& attack = Attack(name, 0, true);
    EXPECT_NE(attack.GetComponent<Draggable>(), nullptr);
    EXPECT_EQ(SupportAttackArea(name).x, row.width);
    EXPECT_TRUE(static_cast<bool>(SupportAttackIcon(name)));
    auto* strike = attack.GetComponent<ArtilleryStrike>();
    auto* gas = attack.GetComponentInChildren<GasAttack>(true);
    // The kind of recipe a row holds decides which component its marker must have, and the other
    // one must be absent.
    if (const auto* recipe = std::get_if<ArtilleryStrikeRecipe>(&row.recipe)) {
      ASSERT_NE(strike, nullptr);
      EXPECT_EQ(gas, nullptr);
      EXPECT_EQ(strike->Explosions().size(), static_cast<size_t>(recipe->shells));
    } else {
      ASSERT_NE(gas, nullptr);
      EXPECT_EQ(strike, nullptr);
      EXPECT_EQ(gas->GasDuration(), std::get<GasAttackRecipe>(row.recipe).duration);
    }
    Destroy(attack);
  }
  // A misspelt variant, an artillery variant under the gas kind, and a kind that does not exist.
  // The second shows that the whole name has to match, not just its last part.
  for (const char* unknown : {"support/artillery_strike/feild", "support/gas_attack/field", "support/flood/field"}) {
    EXPECT_EQ(FindSupportAttackVariant(unknown), nullptr) << unknown;
    EXPECT_FALSE(RegisterSupportAttackTemplate(unknown)) << unknown;
  }
}

}  // namespace
}  // namespace kw

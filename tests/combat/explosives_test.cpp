// Explosions, grenades, mines, barrels and wire on a real battlefield: who a blast hurts, when
// charges go off, and how wire slows soldiers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "audio/audio_manager.h"
#include "battle/battle_fixture.h"
#include "combat/area_damage.h"
#include "combat/art/explosives_art.h"
#include "combat/barbed_wire.h"
#include "combat/debris_flight.h"
#include "combat/explosion.h"
#include "combat/explosive_barrel.h"
#include "combat/explosive_templates.h"
#include "combat/grenade.h"
#include "combat/mine.h"
#include "combat/movement.h"
#include "combat/trigger_layer_filter.h"
#include "core/game_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/object_templates.h"
#include "platform/core/scene_manager.h"
#include "platform/physics/collider_2d.h"
#include "platform/sprite/sprite_renderer.h"
#include "platform/sprite/sprite_tweens.h"
#include "platform/time/time.h"
#include "platform/tween/transform_tweens.h"
#include "units/emplacement.h"
#include "units/unit_controller.h"

namespace kw::test {
namespace {

// One harness frame in seconds, the unit of the timing tolerances below: a test sees an event at
// the end of a frame, so its measured time can be off by a frame or so.
constexpr float Frame = static_cast<float>(GameHarness::FrameTime);

// Opens a field with an empty trench list, then offers helpers that place soldiers and items at
// exact spots. Tests build their scene with these, step the harness and read health, speed or
// component state.
struct ExplosivesTest : BattleFixture {
  void SetUp() override {
    BattleFixture::SetUp();
    OpenTestField({});
  }

  // A rifleman who has taken his side, then stands and holds fire (his clips fire his rifle).
  SoldierController& Standing(bool isPlayer, float x, float y = 0, float health = 1000) {
    // The step must come before the switch-off, because a soldier disabled at once would not get
    // the frame in which he takes his side. Health is set last, so a test can read damage straight
    // off a round number: 1000 - 55 after a grenade.
    SoldierController& s = Rifleman(isPlayer, x, y);
    h.Step();
    s.SetEnabled(false);
    s.animator->SetEnabled(false);
    s.Health->SetStartHealth(health);
    return s;
  }

  // T must sit on the template's root object, since the result of GetComponent is dereferenced
  // unchecked. The same template can be fetched through different components, such as a barrel as
  // Health in one test and as ExplosiveBarrel in another.
  template <class T>
  T& Item(const char* templateName, float x, float y = 0) {
    return *Instantiate(templateName, {x, y, 0}).GetComponent<T>();
  }

  // Every sound a clip "<Sound>_1" of a minute, so a count shows how often it played.
  AudioManager& Sounds() {
    auto& manager = CreateObject("Audio").AddComponent<AudioManager>();
    // Each loaded sound is 60 * 44100 silent samples. Nothing started during a test of under a
    // minute has run out when it is counted, so the number of clips playing equals the number of
    // times the sound was started.
    manager.SetSoundLoader([](std::string_view sound) {
      const std::string name = std::string(sound) + "_1";
      return std::vector<SoundVariant>{{std::make_shared<const AudioClip>(name, std::vector<float>(60 * 44100, 0.0f))}};
    });
    h.Step();
    return manager;
  }

  static LayerMask Layers(std::initializer_list<int> layers) {
    LayerMask mask;
    for (int l : layers) mask = mask | LayerMask::Layer(l);
    return mask;
  }
};

TEST(GrenadeFlight, TimeFollowsTheDistanceAndTheArcRisesWithTheHeightGap) {
  GameHarness h;
  GameObject& object = CreateObject("Grenade");
  auto& g = object.AddComponent<Grenade>();
  g.SetSpeed(4);
  g.SetBaseJumpPower(1.2f);
  struct Case {
    Vector2 target;
    float flight, power;
  };
  // The grenade stands at the origin with speed 4, so 6 units take 6 / 4 = 1.5 seconds in either
  // direction. A height gap of 2, up or down, raises the power from 1.2 to 2.2. A target at the
  // grenade's own position gives a flight of 0 and the plain base power.
  for (const Case& c : {Case{{6, 0}, 1.5f, 1.2f}, Case{{-6, 0}, 1.5f, 1.2f}, Case{{0, 2}, 0.5f, 2.2f},
                        Case{{0, -2}, 0.5f, 2.2f}, Case{{0, 0}, 0, 1.2f}}) {
    EXPECT_FLOAT_EQ(g.FlightTime(c.target), c.flight) << c.target.x << "," << c.target.y;
    EXPECT_FLOAT_EQ(g.JumpPower(c.target), c.power) << c.target.x << "," << c.target.y;
  }
}

// Flies a grenade beside a twin object moved by real tweens and compares the two after each frame.
// The grenade computes its own path, so this test is what ties that path to the tween curves; a
// change to either side shows up as the first frame that differs.
TEST(GrenadeFlight, FliesAsItsJumpAndRotateTweensWouldHaveFlownAndLandsOnTheirFrame) {
  GameHarness h;
  const struct {
    Vector2 from, to;
    float direction;
  } throws[] = {{{-1, 0}, {0.5f, 0}, 1},  {{-6, 0.2f}, {7, 0}, 1},  {{3, -1}, {1, 2.5f}, -1},
                {{0, 3}, {2.5f, -1.5f}, 1}, {{2, 0}, {2, 0}, -1}};
  // The cases cover a short and a long throw, one up and to the left, one downwards, and one onto
  // the starting point, whose flight time is zero and which must still land and light its fuse.
  for (const auto& c : throws) {
    SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y);
    GameObject& object = CreateObject("Grenade");
    object.transform().SetPosition({c.from.x, c.from.y, 0});
    auto& g = object.AddComponent<Grenade>();
    g.SetSpeed(5);
    g.SetBaseJumpPower(1.2f);
    GameObject& twin = CreateObject("Twin");
    Transform& t = twin.transform();
    t.SetPosition({c.from.x, c.from.y, 0});
    h.Step();
    g.Throw(c.direction, c.to);
    // The twin gets by hand the starting tilt that Throw gives the grenade, and it must be set
    // before the rotation tween starts from it.
    t.SetLocalEulerAngles({0, 0, -45 * c.direction});
    const float flight = g.FlightTime(c.to);
    int twinLanded = -1;
    // Declared outside the loop because the completion callback captures it by reference and
    // copies its value during h.Step(), before the loop increments it.
    int frame = 0;
    TweenJump(t, {c.to.x, c.to.y, 0}, g.JumpPower(c.to), 1, flight).SetEase(Ease::Linear).OnComplete([&] {
      twinLanded = frame;
    });
    // From -45 to -495 is 450 degrees, a turn and a quarter. FastBeyond360 keeps the full turn; a
    // shortest-path rotation would make only the quarter.
    TweenLocalRotate(t, {0, 0, -495 * c.direction}, flight, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    int landed = -1;
    // Runs until both have landed, so a grenade that lands early or late is still compared with
    // its twin up to the later landing. The cap of 240 frames ends the loop if one of them never
    // lands.
    for (frame = 0; frame < 240 && (landed < 0 || twinLanded < 0); ++frame) {
      h.Step();
      ASSERT_EQ(g.transform().Position(), t.Position()) << "frame " << frame;
      ASSERT_EQ(g.transform().LocalEulerAngles(), t.LocalEulerAngles()) << "frame " << frame;
      if (landed < 0 && g.IsFuseBurning()) landed = frame;
    }
    EXPECT_EQ(landed, twinLanded) << "the fuse is lit on the frame the jump completes";
    // Needed beside the equality above: if neither object landed, both values would still be -1
    // and would compare equal.
    EXPECT_GE(landed, 0);
    EXPECT_FALSE(g.IsFlying());
    EXPECT_EQ(g.transform().Position(), Vector3(c.to.x, c.to.y, 0));
    // Both objects go before the next throw, and the step lets the destruction take effect, so no
    // case shares the scene with the objects of the one before.
    Destroy(object);
    Destroy(twin);
    h.Step();
  }
}

TEST_F(ExplosivesTest, AGrenadeLandsOnItsPointThenItsFuseBurnsHalfASecondToASecond) {
  Grenade& g = ThrowGrenade(GrenadeTemplateName, {-4, 0}, OpposingBlastLayers(true), 1, {2, 0});
  // A Ref turns false once its object is destroyed, so the test can ask about the grenade after it
  // has gone; the plain reference g must not be used by then.
  Ref<GameObject> grenade(g.gameObject());
  const float flight = g.FlightTime({2, 0});
  EXPECT_FLOAT_EQ(g.transform().LocalEulerAngles().z, -45);
  float highest = 0;
  const double thrown = Time::Now();
  // The condition doubles as a sampler: it records the height each time it is evaluated, so the
  // peak of the arc is known when the flight ends.
  ASSERT_TRUE(h.RunUntil([&] {
    highest = std::max(highest, g.transform().Position().y);
    return !g.IsFlying();
  }, 5));
  EXPECT_NEAR(Time::Now() - thrown, flight, 1.5 * Frame);
  EXPECT_NEAR(highest, g.BaseJumpPower(), 0.05f) << "a level throw hops its base height";
  EXPECT_NEAR(g.transform().Position().x, 2, 1e-4);
  EXPECT_NEAR(g.transform().LocalEulerAngles().z, -495, 1e-3) << "turned through the whole angle";
  EXPECT_TRUE(g.IsFuseBurning());
  const double landed = Time::Now();
  ASSERT_TRUE(h.RunUntil([] { return FindObjectOfType<Explosion>() != nullptr; }, 2));
  // The fuse length varies between the two limits, so the test checks the range and not a value.
  // The allowance is one frame below and two above, for the frames on which landing and blast are
  // noticed.
  EXPECT_GE(Time::Now() - landed, Grenade::MinFuseSeconds - Frame);
  EXPECT_LE(Time::Now() - landed, Grenade::MaxFuseSeconds + 2 * Frame);
  Explosion& blast = *FindObjectOfType<Explosion>();
  EXPECT_NEAR(blast.transform().Position().x, 2, 1e-4);
  EXPECT_EQ(blast.BlastDamage().LayerMasks, OpposingBlastLayers(true));
  h.Step();
  EXPECT_FALSE(grenade) << "the grenade goes once it has made its blast";
}

// Damage is the same across the blast: the enemy at its centre and the one about 0.72 away both
// lose 55. The friend is about 0.42 away, nearer than that second enemy, so distance cannot be
// what spares him; the layer mask is. The enemy 2.5 away shows that the blast has an edge.
TEST_F(ExplosivesTest, APlayersGrenadeHurtsEnemiesAndObstaclesInItsBlastNeverPlayers) {
  SoldierController& onTarget = Standing(false, 2, 0);
  SoldierController& beside = Standing(false, 2.6f, 0.4f);
  SoldierController& farOff = Standing(false, 4.5f, 0);
  SoldierController& friendInBlast = Standing(true, 2.3f, -0.3f);
  auto& wire = Item<Health>(BarbedWireTemplateName, 2, -1.2f);
  auto& barrel = Item<Health>(ExplosiveBarrelTemplateName, 1.2f, 0.3f);
  barrel.SetStartHealth(1000);  // hurt, not blown up, so only the grenade's blast counts
  ThrowGrenade(GrenadeTemplateName, {-4, 0.5f}, OpposingBlastLayers(true), 1, {2, 0});
  ASSERT_TRUE(h.RunUntil([] { return FindObjectOfType<Explosion>() != nullptr; }, 4));
  h.Step(2);
  EXPECT_FLOAT_EQ(onTarget.Health->CurrentHealth, 1000 - 55);
  EXPECT_FLOAT_EQ(beside.Health->CurrentHealth, 1000 - 55);
  EXPECT_FLOAT_EQ(farOff.Health->CurrentHealth, 1000);
  EXPECT_FLOAT_EQ(friendInBlast.Health->CurrentHealth, 1000);
  // The wire keeps the health its template gives it, so the loss is measured from its maximum and
  // not from the 1000 set on the others.
  EXPECT_FLOAT_EQ(wire.CurrentHealth, wire.MaxHealth - 55);
  EXPECT_FLOAT_EQ(barrel.CurrentHealth, 1000 - 55);
}

TEST_F(ExplosivesTest, AThrowerKilledBeforeHisGrenadeGoesOffStillKillsAndTheKillIsTheEnemys) {
  SoldierController& thrower = Standing(true, -3, 0);
  // A health of 30 is below the 55 a grenade takes, so one blast is enough to kill him.
  SoldierController& victim = Standing(false, 3, 0, 30);
  const Vector3 hand = thrower.transform().Position();
  // The hand position and the layer mask are read while the thrower is alive. The grenade gets
  // plain values and no link to him, which is why it can go on working after his object is
  // destroyed.
  ThrowGrenade(GrenadeTemplateName, {hand.x, hand.y + 0.6f}, OpposingBlastLayers(thrower.IsPlayer), 1, {3, 0});
  Kill(thrower);
  Destroy(thrower.gameObject());
  h.Step();
  ASSERT_TRUE(h.RunUntil([&] { return victim.IsDead(); }, 4));
  EXPECT_EQ(LevelManager::Instance->EnemyUnitsKilled, 1);
  EXPECT_EQ(LevelManager::Instance->PlayerUnitsLost, 1) << "the thrower himself";
}

TEST_F(ExplosivesTest, AnExplosionShowsOneRandomCraterThenSwitchesOffAndLeavesOnceItFades) {
  std::set<int> shown;
  std::vector<Explosion*> blasts;
  // Twelve blasts 2.5 apart, from x = -15 to 12.5. With this many draws, seeing the same crater
  // each time would be very unlikely if the choice is random.
  for (int i = 0; i < 12; ++i)
    blasts.push_back(&SpawnExplosion(ShellExplosionTemplateName, {-15.0f + 2.5f * i, 0}, OpposingBlastLayers(true)));
  h.Step();
  for (Explosion* e : blasts) {
    int active = 0;
    for (Transform* child : e->transform().Children())
      if (child->gameObject().Name().starts_with("Crater") && child->gameObject().ActiveSelf()) ++active;
    EXPECT_EQ(active, 1);
    ASSERT_NE(e->ShownCrater(), nullptr);
    // Takes the last character of the crater's name as its number, which works as long as the
    // names end in a single digit.
    shown.insert(e->ShownCrater()->Name().back() - '0');
  }
  EXPECT_GT(shown.size(), 1u) << "chosen at random among the template's";

  Explosion& e = *blasts.front();
  Ref<GameObject> object(e.gameObject());
  // Read while the blast is still playing, since the checks below are timed from this length and
  // the animation ends with it.
  const float clip = e.GetComponent<Animator>()->CurrentStateLength();
  h.RunFor(clip + 0.05);
  EXPECT_TRUE(e.IsSpent());
  EXPECT_FALSE(e.GetComponent<SpriteRenderer>()->Enabled());
  EXPECT_FALSE(e.GetComponent<Collider2D>()->Enabled());
  EXPECT_FALSE(e.BlastDamage().Enabled());
  EXPECT_NE(e.ShownCrater(), nullptr) << "the crater stays a while";
  // It holds, then fades; the object goes when the fade is over.
  const SpriteRenderer& crater = *e.ShownCrater()->GetComponent<SpriteRenderer>();
  // Times count from the start of the blast, not from its end. This run reaches about 0.15 seconds
  // before the hold is over, the next about 0.25 past the middle of the fade, the third 0.15
  // before the fade ends and the last 0.05 after it, when the object must be gone.
  h.RunFor(Explosion::CraterHoldSeconds - 0.2 - clip);
  EXPECT_FLOAT_EQ(crater.Alpha(), 1);
  h.RunFor(0.4 + Explosion::CraterFadeSeconds / 2);
  EXPECT_GT(crater.Alpha(), 0.05f);
  EXPECT_LT(crater.Alpha(), 0.95f);
  h.RunFor(Explosion::CraterFadeSeconds / 2 - 0.4);
  EXPECT_TRUE(object);
  h.RunFor(0.2);
  EXPECT_FALSE(object);
}

// The debris of a blast follows the curves tweens would give it, frame for frame: a linear hop
// to its spot with a linear spin, then an OutQuad fade.
TEST_F(ExplosivesTest, DebrisFliesAsItsTweensWouldHaveFlown) {
  GameObject& blast = CreateObject("Blast");
  auto& flight = blast.AddComponent<DebrisFlight>();
  const struct {
    Vector2 landing;
    float height;
  } throws[] = {{{-1.3f, -0.3f}, 1.3f}, {{1.1f, 0.35f}, 1.6f}};
  std::vector<Transform*> pieces, twins;
  for (const auto& t : throws) {
    // Twins are children of the same blast and start at the same local (0, 0.3) as the pieces, so
    // local positions and angles can be compared directly.
    GameObject& twin = CreateObject("Twin", &blast.transform());
    twin.transform().SetLocalPosition({0, 0.3f, 0});
    twin.AddComponent<SpriteRenderer>();
    twins.push_back(&twin.transform());
    flight.AddPiece(DebrisSprite(0), 3, {0, 0.3f, 0}, t.landing, t.height);
  }
  h.Step();
  flight.Throw();
  // Pieces are paired with twins by index, so PiecesInFlight must return them in the order
  // AddPiece was called. They are collected after Throw, before the first frame moves them.
  for (GameObject* piece : flight.PiecesInFlight()) pieces.push_back(&piece->transform());
  ASSERT_EQ(pieces.size(), twins.size());
  for (size_t i = 0; i < twins.size(); ++i) {
    Transform& t = *twins[i];
    TweenLocalJump(t, {throws[i].landing.x, throws[i].landing.y, 0}, throws[i].height, 1, DebrisFlight::FlightSeconds)
        .SetEase(Ease::Linear);
    // The spin follows the side of the landing spot: a piece going right turns by -300 degrees,
    // one going left by +300.
    TweenLocalRotate(t, {0, 0, throws[i].landing.x > 0 ? -300.0f : 300.0f}, DebrisFlight::FlightSeconds,
                     RotateMode::FastBeyond360)
        .SetEase(Ease::Linear);
    // The delay equals the flight time, so the fade begins as the piece lands and the piece is
    // fully visible in the air.
    TweenFade(*t.gameObject().GetComponent<SpriteRenderer>(), 0, DebrisFlight::FadeSeconds).SetDelay(DebrisFlight::FlightSeconds);
  }
  EXPECT_TRUE(pieces[0]->gameObject().ActiveSelf());
  bool rose = false;
  for (int frame = 0; frame < 60; ++frame) {
    h.Step();
    for (size_t i = 0; i < pieces.size(); ++i) {
      ASSERT_EQ(pieces[i]->LocalPosition(), twins[i]->LocalPosition()) << "frame " << frame;
      ASSERT_EQ(pieces[i]->LocalEulerAngles(), twins[i]->LocalEulerAngles()) << "frame " << frame;
      ASSERT_EQ(pieces[i]->gameObject().GetComponent<SpriteRenderer>()->Alpha(),
                twins[i]->gameObject().GetComponent<SpriteRenderer>()->Alpha())
          << "frame " << frame;
      // Pieces start at 0.3 and land at -0.3 and 0.35, so passing 0.9 proves an arc and not a
      // straight slide.
      rose |= pieces[i]->LocalPosition().y > 0.9f;
    }
  }
  EXPECT_TRUE(rose) << "the pieces hop";
  // The 60 frames have to outlast both flight and fade, because these checks read the resting
  // state. The piece objects must still exist then: the stored pointers are used again here.
  EXPECT_EQ(pieces[1]->LocalPosition(), Vector3(1.1f, 0.35f, 0));
  EXPECT_FLOAT_EQ(pieces[1]->LocalEulerAngles().z, -300);
  EXPECT_FLOAT_EQ(pieces[0]->gameObject().GetComponent<SpriteRenderer>()->Alpha(), 0);
  EXPECT_FALSE(flight.IsFlying());
}

TEST_F(ExplosivesTest, AMineForEnemiesLetsPlayersPassAndGoesOffOnceUnderTheFirstEnemy) {
  // The silent sounds are set up before the mine is placed, so the count includes anything the
  // mine plays.
  AudioManager& sounds = Sounds();
  Mine& mine = Item<Mine>(MineTemplateName, 0, 0);
  // Narrows the trigger to the enemy layer; the player who walks from -1.5 to 1.5 crosses the mine
  // at 0 without setting it off.
  mine.GetComponent<TriggerLayerFilter>()->LayerMasks = LayerMask::Layer(GameManager::EnemyLayer);
  SoldierController& walker = Rifleman(true, -1.5f, 0);
  ASSERT_TRUE(h.RunUntil([&] { return walker.transform().Position().x > 1.5f; }, 20));
  EXPECT_FALSE(mine.HasExploded());
  EXPECT_FLOAT_EQ(walker.Health->CurrentHealth, walker.Health->MaxHealth);

  Kill(walker);  // out of the way: the enemy would stop to shoot him
  SoldierController& first = Rifleman(false, 1.5f, 0);
  ASSERT_TRUE(h.RunUntil([&] { return mine.HasExploded(); }, 20));
  h.Step(2);
  EXPECT_TRUE(first.IsDead());
  EXPECT_EQ(sounds.ClipsPlaying("SmallExplosion_1"), 1) << "its own blast reaching it does not set it off again";
  EXPECT_TRUE(mine.GetComponent<Animator>()->Enabled()) << "the blast plays";

  // A second enemy walks over the spent mine unharmed; a later blast on it sets nothing off.
  SoldierController& second = Rifleman(false, 1.5f, 0);
  ASSERT_TRUE(h.RunUntil([&] { return second.transform().Position().x < -1.5f; }, 20));
  SpawnExplosion(SmallExplosionTemplateName, {0, 0}, LayerMask::Layer(GameManager::ProximityLayer));
  h.Step(2);
  EXPECT_FLOAT_EQ(second.Health->CurrentHealth, second.Health->MaxHealth);
  // The clip from the first explosion is still playing, as it lasts a minute. A second firing of
  // the mine would make this 2.
  EXPECT_EQ(sounds.ClipsPlaying("SmallExplosion_1"), 1);
  EXPECT_FALSE(mine.GetComponent<Collider2D>()->Enabled()) << "spent, its trigger is off";
}

// The starting blast is given ProximityLayer alone, the layer on which the mine feels blasts. It
// does not hurt the soldiers, so the 150 each of them loses comes from the mine itself.
TEST_F(ExplosivesTest, ABlastSetsAMineOffAndTheMinesBlastHurtsBothSides) {
  Mine& mine = Item<Mine>(MineTemplateName, 0, 0);
  SoldierController& player = Standing(true, -0.8f, 0);
  SoldierController& enemy = Standing(false, 0.8f, 0);
  SpawnExplosion(SmallExplosionTemplateName, {-1.2f, 0}, LayerMask::Layer(GameManager::ProximityLayer));
  h.Step(3);
  EXPECT_TRUE(mine.HasExploded());
  EXPECT_FLOAT_EQ(player.Health->CurrentHealth, 1000 - 150);
  EXPECT_FLOAT_EQ(enemy.Health->CurrentHealth, 1000 - 150);
}

// Three barrels stand 1.5 apart and the first is destroyed by direct damage. The fourth is 5 units
// past the last of them, out of reach, and a soldier 1 unit from the last shows that the end of
// the chain does harm too.
TEST_F(ExplosivesTest, BarrelsInEachOthersBlastGoOffOneAfterAnother) {
  std::vector<ExplosiveBarrel*> barrels;
  for (float x : {0.0f, 1.5f, 3.0f}) barrels.push_back(&Item<ExplosiveBarrel>(ExplosiveBarrelTemplateName, x, 0));
  auto& farBarrel = Item<ExplosiveBarrel>(ExplosiveBarrelTemplateName, 8, 0);
  SoldierController& nearLast = Standing(false, 4, 0, 100);
  h.Step();
  barrels[0]->GetComponent<Health>()->TakeDamage(1000, Damage::Type::Normal);
  const double start = Time::Now();
  // A value of -1 means not yet exploded; the condition below fills in the time once, on the first
  // evaluation that finds the barrel gone off.
  std::vector<double> wentOff(barrels.size(), -1);
  ASSERT_TRUE(h.RunUntil([&] {
    for (size_t i = 0; i < barrels.size(); ++i)
      if (wentOff[i] < 0 && barrels[i]->HasExploded()) wentOff[i] = Time::Now() - start;
    return barrels.back()->HasExploded();
  }, 3));
  // Each link waits its delay, give or take the frames a blast takes to reach the next.
  for (size_t i = 0; i < barrels.size(); ++i) {
    // The first gap runs from the damage, the others from the previous barrel. Measuring link by
    // link keeps the small delays from adding up along the chain and needing a wider tolerance.
    const double gap = wentOff[i] - (i == 0 ? 0 : wentOff[i - 1]);
    EXPECT_GE(gap, ExplosiveBarrel::DelayBeforeExplosion - 1e-4) << i;
    EXPECT_LE(gap, ExplosiveBarrel::DelayBeforeExplosion + 2.5 * Frame) << i;
  }
  h.Step(2);
  EXPECT_TRUE(nearLast.IsDead());
  EXPECT_FALSE(farBarrel.HasExploded());
  EXPECT_TRUE(farBarrel.GetComponent<Health>()->IsAlive());
}

struct WireTest : ExplosivesTest {
  // A player rifleman walking right at speed 2 from x.
  SoldierController& Walker(float x) {
    // Speed is set after the soldier's first frame, so the tests start from exactly 2 whatever he
    // began with. Halved by wire, it reads 1.
    SoldierController& s = Rifleman(true, x, 0);
    h.Step();
    s.movement->Speed = 2;
    return s;
  }
};

// The wires stand 0.8 apart and overlap, so past x = 0.5 he is in both. Slowing him twice would
// give 0.5, and giving the speed back twice would give 4; the SpeedDebufferApplied flag marks that
// the cut is in force.
TEST_F(WireTest, WireHalvesASoldiersSpeedWhileHeIsInsideAndASecondWireNotAgain) {
  Item<BarbedWire>(BarbedWireTemplateName, 0, 0);
  Item<BarbedWire>(BarbedWireTemplateName, 0.8f, 0);
  SoldierController& s = Walker(-3);
  ASSERT_TRUE(h.RunUntil([&] { return s.movement->SpeedDebufferApplied; }, 5));
  EXPECT_FLOAT_EQ(s.movement->Speed, 1);
  ASSERT_TRUE(h.RunUntil([&] { return s.transform().Position().x > 0.5f; }, 5));
  EXPECT_FLOAT_EQ(s.movement->Speed, 1) << "in two wires at once, slowed once";
  ASSERT_TRUE(h.RunUntil([&] { return s.transform().Position().x > 3; }, 5));
  EXPECT_FLOAT_EQ(s.movement->Speed, 2);
  EXPECT_FALSE(s.movement->SpeedDebufferApplied);
}

TEST_F(WireTest, ABodyThatDoesNotFeelWireDrivesThroughAtFullSpeed) {
  Item<BarbedWire>(BarbedWireTemplateName, 0, 0);
  SoldierController& s = Walker(-3);
  s.movement->SlowedByWire = false;  // as a vehicle's motor
  // The wire is centred on 0, so the speed is checked while he is in the middle of it, not before
  // or after.
  ASSERT_TRUE(h.RunUntil([&] { return s.transform().Position().x > 0; }, 5));
  EXPECT_FLOAT_EQ(s.movement->Speed, 2);
  EXPECT_FALSE(s.movement->SpeedDebufferApplied);
}

TEST_F(WireTest, CuttingTheWireGivesTheSoldiersInsideTheirSpeedBackAtOnce) {
  BarbedWire& wire = Item<BarbedWire>(BarbedWireTemplateName, 0, 0);
  SoldierController& s = Walker(-2);
  ASSERT_TRUE(h.RunUntil([&] { return s.movement->SpeedDebufferApplied; }, 5));
  // The mask is ProximityLayer alone, so the blast reaches the wire and leaves the soldier
  // standing in it unhurt.
  SpawnExplosion(ShellExplosionTemplateName, {0, 0.5f}, LayerMask::Layer(GameManager::ProximityLayer), 500);
  h.Step();
  EXPECT_TRUE(wire.IsCut());
  // Checked one frame after the blast, while he is still inside. The speed must come back through
  // the cut itself, not through his leaving the wire.
  EXPECT_FLOAT_EQ(s.movement->Speed, 2);
  EXPECT_FALSE(s.movement->SpeedDebufferApplied);
  for (auto* sr : wire.gameObject().GetComponentsInChildren<SpriteRenderer>())
    EXPECT_TRUE(sr->Sprite() == BarbedWireCutSprite()) << "every coil shows the cut wire";
  h.Step(20);
  EXPECT_FLOAT_EQ(s.movement->Speed, 2) << "cut wire slows nobody";
}

// Every shipped battlefield builds its wire, mines and barrels where its items stand.
TEST_F(BattleFixture, CampaignBattlefieldsStandTheirObstaclesWhereAuthored) {
  using Placed = std::tuple<std::string, float, float>;
  auto placed = [](std::string kind, Component* c) {
    const Vector3 p = c->transform().Position();
    return Placed{std::move(kind), p.x, p.y};
  };
  int obstacles = 0;
  for (const auto& field : content->AllBattlefields()) {
    std::vector<Placed> authored, built;
    for (const PlacedSandboxItem& item : field->PlacedItems) {
      // An item's ID is used directly as an index into the item database, so the order of that
      // database decides which template is built.
      const std::string& kind = content->SandboxItemsDB()[static_cast<size_t>(item.ID)]->LevelPrefab();
      if (kind == BarbedWireTemplateName || kind == MineTemplateName || kind == ExplosiveBarrelTemplateName)
        authored.emplace_back(kind, item.PositionX, item.PositionY);
    }
    const std::string name = field->TemplateName;
    // The name is captured by value because the scene is built later, when LoadScene runs the
    // callback. The same scene name is registered again for each battlefield.
    SceneManager::RegisterScene("Field", [name] { Instantiate(name); });
    h.LoadScene("Field");
    for (auto* c : FindObjectsOfType<BarbedWire>()) built.push_back(placed(BarbedWireTemplateName, c));
    for (auto* c : FindObjectsOfType<Mine>()) built.push_back(placed(MineTemplateName, c));
    for (auto* c : FindObjectsOfType<ExplosiveBarrel>()) built.push_back(placed(ExplosiveBarrelTemplateName, c));
    // Items are listed in authored order and objects in the order they are found, so both lists
    // are sorted before comparing. Coordinates must match exactly.
    std::sort(authored.begin(), authored.end());
    std::sort(built.begin(), built.end());
    EXPECT_EQ(built, authored) << name;
    obstacles += static_cast<int>(built.size());
  }
  // Guards against an empty success: two empty lists are equal, so without a minimum the test
  // would pass if no obstacle were read or built.
  EXPECT_GT(obstacles, 100);
}

// A rifleman crossing an Aldmark field alone is held up by each belt of wire on his way.
TEST_F(BattleFixture, ARiflemanCrossingACampaignFieldIsSlowedByEachBeltOfWire) {
  OpenLevel("aldmark:5");
  StopEnemyWaves();
  // Enemy units, emplacements and mines go, since any of them could stop or kill the lone rifleman
  // before he reaches the last belt.
  for (UnitController* unit : FindObjectsOfType<UnitController>())
    if (!unit->IsPlayer) Destroy(unit->gameObject());
  for (Emplacement* emplacement : FindObjectsOfType<Emplacement>())
    if (!emplacement->IsPlayer) Destroy(emplacement->gameObject());
  for (Mine* mine : FindObjectsOfType<Mine>()) Destroy(mine->gameObject());
  for (Trench* trench : Trenches()) trench->Locked = true;
  Spawner().SpawnUnit(RiflemanData(true));
  h.Step(2);
  // Takes the last soldier found as the one just spawned, so it relies on new objects coming at
  // the end of the list.
  SoldierController* walker = FindObjectsOfType<SoldierController>().back();
  std::set<int> beltsSlowedIn;
  ASSERT_TRUE(h.RunUntil([&] {
    // Each stretch of 10 units gets a number: x = -5 gives floor(0.5) = 0, 5 gives 1 and 15 gives
    // 2. Being slowed elsewhere, say at -12, would add -1 and fail the exact comparison below. The
    // run ends when the level is won; if he is stopped, it times out.
    if (walker->movement->SpeedDebufferApplied) beltsSlowedIn.insert(static_cast<int>(std::floor((walker->transform().Position().x + 10) / 10)));
    return LevelManager::Instance->GetOutcome() == LevelManager::Outcome::Won;
  }, 200));
  EXPECT_EQ(beltsSlowedIn, (std::set<int>{0, 1, 2})) << "the belts at x -5, 5 and 15";
}

}  // namespace
}  // namespace kw::test

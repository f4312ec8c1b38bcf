/*
 * Checks the fixed weapons of the battlefield: how they take a side, when they fire, how soldiers
 * treat them as targets and what is left once they are destroyed. The fixture places a weapon on
 * an empty field, where it takes its side on the next frame, and counts its fire either by shot
 * events or by the explosions that appear. Most tests then move or kill a target and compare what
 * was counted over a stretch of game time. The armoured train has its own fixture on top, which
 * starts each test at the moment its guns open up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "battle/battle_fixture.h"
#include "combat/explosion.h"
#include "combat/range.h"
#include "combat/range_manager.h"
#include "combat/range_target.h"
#include "combat/shooting.h"
#include "core/game_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/object_templates.h"
#include "platform/core/ref.h"
#include "platform/physics/collider_2d.h"
#include "platform/sprite/sprite_renderer.h"
#include "platform/time/time.h"
#include "units/armored_train.h"
#include "units/art/emplacement_art.h"
#include "units/artillery_cannon.h"
#include "units/emplacement.h"
#include "content/sandbox_level_data.h"
#include "content/sandbox_item_data.h"

namespace kw::test {
namespace {

using Sound = AudioManager::SoundFX::Sound;

const char* const Kinds[] = {"artillery_cannon", "machinegun_nest", "rifle_post", "armoured_train"};

struct EmplacementTest : BattleFixture {
  // IsSandboxLevel is static and outlives the test, so a replaced rule would carry over into later
  // tests. It is put back only if it was replaced, since otherwise the saved value is still null.
  void TearDown() override {
    if (_sandboxFaked) Emplacement::IsSandboxLevel = _installedSandboxRule;
  }

  // A field of the test's own, without waves, with an audio manager to count sounds by.
  void OpenField() {
    OpenTestField({});
    StopEnemyWaves();
    Audio();
  }
  // The named emplacement at (x, y), turned about the vertical axis by `turn`; `isPlayer` as its
  // placer writes it (-1 leaves the template's). It takes its side at the next frame.
  Emplacement& Place(const std::string& kind, int isPlayer, float x, float y = 0, float turn = 0) {
    GameObject& o = Instantiate(kind, {x, y, 0}, Vector3{0, turn, 0});
    auto* e = o.GetComponent<Emplacement>();
    EXPECT_NE(e, nullptr) << kind;
    // Written before the next frame, when the weapon settles its side. With -1 the template's
    // value is left alone.
    if (isPlayer >= 0) e->IsPlayer = isPlayer == 1;
    return *e;
  }
  // This battle plays as a sandbox one.
  void PlayAsSandbox() {
    // Saved on the first call only: a test may call this several times, and a second save would
    // store the fake as the installed rule.
    if (!_sandboxFaked) _installedSandboxRule = Emplacement::IsSandboxLevel;
    _sandboxFaked = true;
    Emplacement::IsSandboxLevel = [] { return true; };
  }

  static Animator& AnimatorOf(const Emplacement& e) { return *e.GetComponent<Animator>(); }
  // The search includes inactive children, so the body is found whatever state it is in.
  static Collider2D& BodyOf(const Emplacement& e) { return *e.gameObject().GetComponentInChildren<Collider2D>(true); }
  static RangeTarget& TargetOf(const Emplacement& e) { return *e.GetComponent<RangeTarget>(); }
  static bool Registered(const Emplacement& e, bool asPlayer) {
    const auto& list = asPlayer ? RangeManager::Instance->Players() : RangeManager::Instance->Enemies();
    // Compares addresses within one side's list, so a caller who wants to know that the target is
    // on one side only has to ask for both.
    return std::find(list.begin(), list.end(), &TargetOf(e)) != list.end();
  }
  // Damage well above the health left, so one hit destroys any kind.
  static void Destroyed(Emplacement& e) { e.Health().TakeDamage(e.Health().CurrentHealth + 1000, Damage::Type::Normal); }

  // Shots the emplacement fires from now on: aimed shots, or for the field gun the shells that land.
  struct ShotCounter {
    int shots = 0;
    // Held by the counter because the handler writes into that same counter by reference. The
    // counter must therefore stay where it is while it is subscribed.
    ScopedConnection onShot;
    // Kept by instance id, so a blast that stays on the field for many frames counts once.
    std::set<uint64_t> shells;
    bool countShells = false;
    // Blasts already on the field when counting began.
    std::set<uint64_t> earlier;
    // Sees only the explosions present at the moment of the call, so it has to run every frame, as
    // RunCounting does. For a weapon with shot events it does nothing.
    void Poll() {
      if (!countShells) return;
      for (const Explosion* x : FindObjectsOfType<Explosion>())
        if (!earlier.contains(x->gameObject().InstanceId())) shells.insert(x->gameObject().InstanceId());
    }
    int Count() const { return countShells ? static_cast<int>(shells.size()) : shots; }
  };
  static void Count(Emplacement& e, ShotCounter& counter) {
    // A weapon with a Shooting component, even on an inactive child, is counted by its shot
    // events. One without is counted by explosions, wherever on the field they appear.
    if (auto* shooting = e.gameObject().GetComponentInChildren<Shooting>(true))
      counter.onShot = shooting->OnShotFired.Subscribe([&counter](bool) { ++counter.shots; });
    else
      counter.countShells = true;
    for (const Explosion* x : FindObjectsOfType<Explosion>()) counter.earlier.insert(x->gameObject().InstanceId());
  }
  void RunCounting(ShotCounter& counter, double seconds) {
    // The end is set in game time. The limit given to RunUntil is one second longer, so it is the
    // condition that normally ends the run, after a last poll.
    const double end = Time::Now() + seconds;
    h.RunUntil([&] {
      counter.Poll();
      return Time::Now() >= end;
    }, seconds + 1);
  }

  // Times, from now, at which new explosions appear over the next `seconds`.
  std::vector<double> ExplosionTimes(double seconds) {
    std::vector<double> times;
    std::set<uint64_t> seen;
    // Blasts already on the field are marked as seen, so they are not reported as new.
    for (const Explosion* x : FindObjectsOfType<Explosion>()) seen.insert(x->gameObject().InstanceId());
    const double start = Time::Now();
    h.RunUntil([&] {
      // Inserting an id succeeds only the first time, so each explosion adds one entry, at the
      // first frame in which it is found.
      for (const Explosion* x : FindObjectsOfType<Explosion>())
        if (seen.insert(x->gameObject().InstanceId()).second) times.push_back(Time::Now() - start);
      return Time::Now() - start >= seconds;
    }, seconds + 1);
    return times;
  }

 private:
  Emplacement::SandboxLevelSource _installedSandboxRule = nullptr;
  bool _sandboxFaked = false;
};

// Checks every place where the side shows: the flag, the range and its direction, the turn of the
// body, the collision layer and the target lists. They are set separately, so one could disagree
// with the rest.
TEST_F(EmplacementTest, TakesItsSideFromItsPlacerOrInASandboxBattleFromItsTurn) {
  const struct {
    const char* kind;
    int isPlayer;  // -1: the template's own
    bool sandbox;
    float turn;
    bool player;
  } cases[] = {
      {"machinegun_nest", 1, false, 0, true},
      {"machinegun_nest", 0, false, 0, false},
      // Outside the sandbox a turn means nothing: the placer's side holds, and it is turned back.
      {"machinegun_nest", 1, false, 180, true},
      {"machinegun_nest", 1, true, 180, false},
      {"machinegun_nest", 1, true, 0, true},
      {"artillery_cannon", -1, false, 0, true},
      {"rifle_post", 1, true, 180, false},
      {"armoured_train", 0, false, 0, false},
      // Unturned in the sandbox, the train fights for the player like every placed weapon.
      {"armoured_train", -1, true, 0, true},
      {"armoured_train", -1, true, 180, false},
  };
  for (const auto& c : cases) {
    const std::string label = std::string(c.kind) + " placed " + std::to_string(c.isPlayer) + (c.sandbox ? " in a sandbox" : "") +
                              " turned " + std::to_string(c.turn);
    OpenField();
    if (c.sandbox) PlayAsSandbox();
    Emplacement& e = Place(c.kind, c.isPlayer, 0, 0, c.turn);
    h.Step();
    EXPECT_EQ(e.IsPlayer, c.player) << label;
    EXPECT_EQ(e.Range().IsPlayer, c.player) << label;
    // The player's weapons face towards positive x, the enemy's towards negative x with the body
    // turned by 180 degrees.
    EXPECT_EQ(e.Range().Direction.x, c.player ? 1 : -1) << label;
    EXPECT_EQ(e.transform().EulerAngles().y, c.player ? 0 : 180) << label;
    EXPECT_EQ(BodyOf(e).gameObject().Layer(), c.player ? GameManager::PlayerLayer : GameManager::EnemyLayer) << label;
    EXPECT_TRUE(Registered(e, c.player)) << label;
    EXPECT_FALSE(Registered(e, !c.player)) << label;
    // An idle weapon has its animator switched off and shows a fixed sprite instead.
    EXPECT_FALSE(AnimatorOf(e).Enabled()) << label;
    EXPECT_EQ(e.GetComponent<SpriteRenderer>()->Sprite(), EmplacementIdleSprite(c.kind)) << label << ": idle at first";
  }
}

// The battle's own placing: a campaign battlefield's "flipped" mark, a sandbox placement's turn.
TEST_F(EmplacementTest, CampaignFieldsAndSandboxBattlesGiveTheirWeaponsTheSidesTheyWereMarkedWith) {
  OpenLevel("carrow:6");
  std::vector<std::pair<std::string, bool>> sides;
  // The names and sides are compared as a list, so the order in which the weapons are found is
  // part of the expectation.
  for (Emplacement* e : FindObjectsOfType<Emplacement>()) sides.emplace_back(e->gameObject().Name(), e->IsPlayer);
  // Both stand at the enemy's end, marked flipped.
  EXPECT_EQ(sides, (std::vector<std::pair<std::string, bool>>{{"armoured_train", false}, {"rifle_post", false}}));

  SandboxLevelData& sandbox = GameManager::Instance->SandboxLevelData();
  sandbox.MapSize = SandboxLevelData::MAP_SIZE::Large;
  const int nest = content->FindSandboxItem("machinegun_nest")->ID, train = content->FindSandboxItem("armoured_train")->ID;
  // Each entry holds the item's id, its x and y, and whether it is flipped. The nest at x 10 is
  // flipped and must come out as the enemy's, the one at x -10 as the player's.
  sandbox.PlacedSandboxItems = {{nest, -10, 0, false}, {nest, 10, 0, true}, {train, -18, -2, false}, {train, 18, -2, true}};
  GameManager::Instance->LoadLevelScene(&sandbox);
  // The campaign level's manager can still be the current one just after the load is requested, so
  // the wait asks for one that reports a sandbox level.
  ASSERT_TRUE(h.RunUntil([] { return LevelManager::Instance && LevelManager::Instance->IsSandboxLevel(); }, 2));
  h.Step();
  std::vector<std::pair<float, bool>> placed;
  for (Emplacement* e : FindObjectsOfType<Emplacement>()) placed.emplace_back(e->transform().Position().x, e->IsPlayer);
  EXPECT_EQ(placed, (std::vector<std::pair<float, bool>>{{-10, true}, {10, false}, {-18, true}, {18, false}}));
}

// Takes each kind on each side through three phases: target out of reach, in reach, out again.
// Every phase has a counter of its own, so shots from an earlier phase are not carried over.
TEST_F(EmplacementTest, FiresOnlyWhileATargetIsInReachOnEitherSide) {
  for (const char* kind : Kinds) {
    for (bool isPlayer : {true, false}) {
      const std::string label = std::string(kind) + (isPlayer ? " of the player" : " of the enemy");
      OpenField();
      // The factor mirrors the setup for the two sides. With a reach of 10, a player's weapon at
      // -7 has its target at 4, one unit too far, and then at 2, one unit inside.
      const float x = isPlayer ? -7 : 7, ahead = isPlayer ? 1 : -1;
      Emplacement& e = Place(kind, isPlayer, x);
      h.Step();
      const float reach = e.Range().Distance;
      SoldierController& target = Dummy(!isPlayer, x + ahead * (reach + 1));
      ShotCounter out;
      Count(e, out);
      RunCounting(out, 5);
      EXPECT_EQ(out.Count(), 0) << label << " with its target out of reach";
      EXPECT_FALSE(AnimatorOf(e).Enabled()) << label;

      target.transform().SetPosition({x + ahead * (reach - 1), 0, 0});
      ShotCounter in;
      Count(e, in);
      RunCounting(in, 5);
      EXPECT_GT(in.Count(), 0) << label << " with its target in reach";
      // Every shot goes the way it faces: at the target, never behind.
      EXPECT_EQ(e.Range().CurrentTarget.Get(), target.rangeTarget) << label;

      target.transform().SetPosition({x + ahead * (reach + 1), 0, 0});
      // Gives the weapon half a second to notice the loss and finish what it had begun before
      // counting starts again.
      h.RunFor(0.5);
      ShotCounter after;
      Count(e, after);
      RunCounting(after, 2);
      // A field gun's shell already on its way may still land just after; none is fired anew.
      EXPECT_LE(after.Count(), after.countShells ? 1 : 0) << label << " once the target has left";
      EXPECT_EQ(SoundsPlaying(Sound::Machinegun), 0) << label << ": the loop stops with the fire";
      if (std::string(kind) != "armoured_train") {
        EXPECT_FALSE(AnimatorOf(e).Enabled()) << label;
        EXPECT_EQ(e.GetComponent<SpriteRenderer>()->Sprite(), EmplacementIdleSprite(kind)) << label;
      }
    }
  }
}

// Lets an enemy rifleman walk from x 5 towards the nest at x -10. Once he has it as his target he
// must stand still, and at about his own range rather than up against it.
TEST_F(EmplacementTest, OpposingSoldiersStopAndFireAtAnEmplacementAsAtAUnit) {
  OpenField();
  Emplacement& nest = Place("machinegun_nest", 1, -10);
  h.Step();
  SoldierController& rifleman = Rifleman(false, 5);
  ASSERT_TRUE(h.RunUntil([&] { return rifleman.range->CurrentTarget.Get() == &TargetOf(nest); }, 30));
  const float stoppedAt = rifleman.transform().Position().x;
  h.RunFor(2);
  // Two seconds of walking would carry him well past this tolerance.
  EXPECT_NEAR(rifleman.transform().Position().x, stoppedAt, 0.05f);
  // At his own reach of it, short of the nest.
  EXPECT_GT(rifleman.transform().Position().x, -10 + RiflemanData(false).RangeDistance() - 0.3f);
}

TEST_F(EmplacementTest, AFieldGunsShellLandsNearWhereItsTargetStoodAfterTheTargetDied) {
  OpenField();
  Emplacement& gun = Place("artillery_cannon", 1, -8);
  h.Step();
  SoldierController& target = Dummy(false, 2, 1.5f);
  const Vector3 stood = target.transform().Position();
  bool fired = false;
  // The target is killed inside the gun's own shot event, so the shell is on its way with nobody
  // left to aim at. It must still come down around the place noted before.
  auto shot = AnimatorOf(gun).AddEventHandler("OnShoot", [&] {
    fired = true;
    Kill(target);
  });
  ASSERT_TRUE(h.RunUntil([&] { return fired; }, 6));
  // The clock starts at the shot, so the only blast has to come after exactly the gun's wait, give
  // or take two frames of 1/60 s.
  const std::vector<double> times = ExplosionTimes(2);
  ASSERT_EQ(times.size(), 1u);
  EXPECT_NEAR(times[0], ArtilleryCannon::WaitBeforeExplosion, 2.0 / 60);
  const Vector3 at = FindObjectsOfType<Explosion>().back()->transform().Position();
  // The shell may miss by a limited offset on each axis, so the check is a box around the old
  // position, not a circle.
  EXPECT_LE(std::fabs(at.x - stood.x), ArtilleryCannon::MaxExplosionOffset.x + 1e-4f);
  EXPECT_LE(std::fabs(at.y - stood.y), ArtilleryCannon::MaxExplosionOffset.y + 1e-4f);
}

TEST_F(EmplacementTest, DestroyedItLeavesTheTargetsStopsFiringAndCountsForNoSide) {
  const struct {
    const char* kind;
    bool firing;
    bool wreckStays;
  } cases[] = {
      {"machinegun_nest", true, false}, {"machinegun_nest", false, false}, {"rifle_post", true, false},
      {"artillery_cannon", true, true}, {"armoured_train", true, false},
  };
  for (const auto& c : cases) {
    const std::string label = std::string(c.kind) + (c.firing ? " while firing" : " while idle");
    OpenField();
    Emplacement& e = Place(c.kind, 0, 6);
    h.Step();
    // The wreck of some kinds disappears during the run below, and a plain reference would then
    // dangle. The handle gives null instead, which is what the last check reads.
    Ref<Emplacement> handle = &e;
    // For the firing cases the dummy stands one unit inside the reach: with a reach of 10 that is
    // 6 - 10 + 1 = -3. For the idle case it stands far off at -19.
    Dummy(true, c.firing ? 6 - e.Range().Distance + 1 : -19);
    h.RunFor(1.5);
    if (std::string(c.kind) == "machinegun_nest") {
      EXPECT_EQ(SoundsPlaying(Sound::Machinegun) > 0, c.firing) << label;
    }

    Destroyed(e);
    h.Step();
    EXPECT_TRUE(e.IsDead()) << label;
    EXPECT_FALSE(Registered(e, false)) << label;
    // The collider goes off at once, while the death animation is still to play, so the wreck does
    // not go on stopping fire.
    EXPECT_FALSE(BodyOf(e).Enabled()) << label;
    EXPECT_TRUE(AnimatorOf(e).Enabled()) << label << ": the death plays even from idle";
    EXPECT_EQ(AnimatorOf(e).CurrentStateName(), "Death") << label;
    EXPECT_EQ(SoundsPlaying(Sound::Machinegun), 0) << label;
    // A destroyed emplacement is not a unit, so neither the kills nor the losses may rise.
    EXPECT_EQ(LevelManager::Instance->EnemyUnitsKilled, 0) << label;
    EXPECT_EQ(LevelManager::Instance->PlayerUnitsLost, 0) << label;

    ShotCounter after;
    Count(e, after);
    RunCounting(after, 8);
    // A shell fired before the death may still land and be counted, so a weapon counted by
    // explosions is allowed one.
    EXPECT_LE(after.Count(), after.countShells ? 1 : 0) << label << ": no shot after death";
    EXPECT_EQ(handle.Get() != nullptr, c.wreckStays) << label;
  }
}

// --- the armoured train ---

struct ArmoredTrainTest : EmplacementTest {
  // An enemy train with a sturdy player target in reach; runs until its guns open up.
  ArmoredTrain& Engaged() {
    OpenField();
    auto& train = static_cast<ArmoredTrain&>(Place("armoured_train", 0, 8));
    h.Step();
    Dummy(true, 8 - train.Range().Distance + 1);
    // Returns at the moment the machine gun starts, which the tests below use as time zero. The
    // first cannon fires at that moment too.
    EXPECT_TRUE(h.RunUntil([&] { return train.IsMachinegunFiring(); }, 1));
    return train;
  }
};

TEST_F(ArmoredTrainTest, FiresTenShotsASecondAndTwoShellsASalvoThenReloadsForSevenToTenSeconds) {
  // The reload time varies with the battle's seed, so the limits are checked for three different
  // ones. The seed must be set before Engaged opens the battle.
  for (uint64_t seed : {1, 2, 3}) {
    run.SetNextBattleSeed(seed);
    ArmoredTrain& train = Engaged();
    EXPECT_FALSE(train.CanShootCannons());
    ShotCounter mg;
    Count(train, mg);
    // This run also feeds the machine gun counter, which gets its shots from events and needs no
    // polling.
    const std::vector<double> shells = ExplosionTimes(12);
    // 12 s of fire at one shot every 0.1 s.
    EXPECT_NEAR(mg.shots, 120, 2) << seed;
    ASSERT_GE(shells.size(), 3u) << seed;
    const double frame = 1.0 / 60;
    EXPECT_NEAR(shells[0], ArmoredTrain::WaitBeforeExplosion, 2 * frame) << seed;
    // The second cannon fires one pause after the first, and each shell then takes the same time
    // to land.
    EXPECT_NEAR(shells[1], ArmoredTrain::WaitBetweenCannons + ArmoredTrain::WaitBeforeExplosion, 2 * frame) << seed;
    // The next salvo: 7 to 10 s after the second cannon fired.
    EXPECT_GE(shells[2], 1 + ArmoredTrain::MinReload + ArmoredTrain::WaitBeforeExplosion - 2 * frame) << seed;
    // The reload starts when the second cannon fires, taken as 1 s after the first. With a reload
    // of 7 to 10 s the third shell is fired between 8 and 11 s and lands one flight time later,
    // which has to fall within the 12 s watched.
    EXPECT_LE(shells[2], 1 + ArmoredTrain::MaxReload + ArmoredTrain::WaitBeforeExplosion + 2 * frame) << seed;
  }
}

TEST_F(ArmoredTrainTest, KilledInTheMiddleOfASalvoItFiresNoSecondShellButTheFirstStillLands) {
  ArmoredTrain& train = Engaged();
  // Long enough for the first cannon to have fired, and well before the second is due.
  h.RunFor(0.1);
  Destroyed(train);
  const std::vector<double> shells = ExplosionTimes(4);
  ASSERT_EQ(shells.size(), 1u);
  // The clock starts at the death, 0.1 s after the shot, so the first shell lands that much sooner
  // than its full wait.
  EXPECT_NEAR(shells[0], ArmoredTrain::WaitBeforeExplosion - 0.1, 2.0 / 60);
  EXPECT_FALSE(train.IsMachinegunFiring());
  for (const char* smoke : {"CannonSmoke1", "CannonSmoke2"}) {
    bool shown = false;
    // Looks at direct children only. The puffs of both cannons must be hidden by now, including
    // that of the cannon which did fire.
    for (Transform* child : train.transform().Children())
      if (child->gameObject().Name() == smoke) shown = child->gameObject().ActiveSelf();
    EXPECT_FALSE(shown) << smoke;
  }
}

}  // namespace
}  // namespace kw::test

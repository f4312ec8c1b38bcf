// A battle is its seed, its level and its commands: the same at any speed and display rate,
// whether the orders come from the buttons or as commands, and again when replayed from its
// record, drawn or not.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/battle_frames.h"
#include "battle/battle_commands.h"
#include "battle/battle_fixture.h"
#include "battle/battle_report.h"
#include "battle/level_ad_ui.h"
#include "battle/level_button_unit_ui.h"
#include "battle/level_manager_ui.h"
#include "battle/level_textbox_ui.h"
#include "battle/trench_ui.h"
#include "content/campaign_data.h"
#include "content/support_attack_data.h"
#include "content/unit_data.h"
#include "menus/house_ad_service.h"
#include "menus/house_ad_screen.h"
#include "platform/render/render_system.h"
#include "platform/render/sdl_render_device.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/storage.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "scenes/level_launch.h"
#include "services/ad_manager.h"
#include "units/unit_controller.h"

namespace kw::test {
namespace {

using Kind = BattleCommand::Kind;
constexpr int Frames = 120 * 60;
constexpr uint64_t Seed = 31;

// Orders a player might give, by the battle frame they are issued in; some cannot be obeyed
// when they come (a trench not yet taken), which must be as true on every run.
const std::vector<RecordedCommand> Script = {
    {20, BattleCommand::Buy(0)},
    {45, BattleCommand::Buy(0)},
    {120, BattleCommand::Buy(1)},
    {300, BattleCommand::Support(0, 6, 0.5f)},
    {600, BattleCommand::Buy(0)},
    {700, BattleCommand::Buy(2)},
    {900, BattleCommand::Trench(Kind::TrenchLock, 0)},
    {1000, BattleCommand::Trench(Kind::TrenchForward, 0)},
    {1200, BattleCommand::Trench(Kind::TrenchAttack, 0, 0)},
    {1300, BattleCommand::Of(Kind::Pause)},
    {1360, BattleCommand::Of(Kind::Resume)},
    {1500, BattleCommand::Trench(Kind::TrenchRecall, 0)},
    {1800, BattleCommand::Buy(0)},
    {2000, BattleCommand::Trench(Kind::TrenchBack, 1)},
};

class Battle : public BattleFixture {
 public:
  explicit Battle(uint64_t runSeed = 1) : BattleFixture(runSeed) { SetUp(); }
  void TestBody() override {}
  using BattleFixture::content;
  using BattleFixture::run;
  using BattleFixture::h;
  using BattleFixture::LevelUI;
  using BattleFixture::Tap;
  using BattleFixture::Trenches;

  // aldmark:2 with the whole army of the campaign on the bar, from the battle seed.
  void Open(const BattleRecord* playback = nullptr, const char* level = "aldmark:2") {
    CampaignData& aldmark = *content->FindCampaign("aldmark");
    for (UnitData* unit : aldmark.Units()) unit->Unlocked = true;
    for (SupportAttackData* attack : aldmark.SupportAttacks()) attack->Unlocked = true;
    run.SetNextBattleSeed(Seed);
    if (playback) BattleCommands::PlayBackNextBattle(*playback);
    OpenLevel(level);
    // The script's steps are the battle's: whatever frames opening took, it issues each at its step.
    _onFrameStart = h.engine().OnFrameStart().Subscribe([this] {
      const BattleCommands* commands = BattleCommands::Instance;
      if (!commands) return;
      for (const RecordedCommand& c : script)
        if (c.step == commands->Step()) BattleCommands::Issue(c.command);
      if (commands->Step() == Frames) digestAtEnd = BattleDigestText();
    });
  }

  // Runs drawn frames of frameTime at the speed until the battle has run Frames frames.
  std::string RunAt(int speed, double frameTime) {
    BattleFrames frames;
    while (digestAtEnd.empty()) frames.RunDrawnFrame(h.engine(), frameTime, speed);
    return digestAtEnd;
  }

  std::vector<RecordedCommand> script = Script;
  std::string digestAtEnd;

 private:
  ScopedConnection _onFrameStart;
};

TEST(BattleFrames, TheSameCommandsGiveOneBattleAtEverySpeedAndDisplayRate) {
  const struct {
    int speed;
    double fps;
  } cases[] = {{1, 60}, {2, 60}, {4, 60}, {1, 20}, {1, 7}, {4, 7}, {2, 59.3}};
  std::string first;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.speed) + "x at " + std::to_string(c.fps) + " frames a second");
    Battle battle;
    battle.Open();
    const std::string digest = battle.RunAt(c.speed, 1.0 / c.fps);
    ASSERT_EQ(BattleCommands::Instance->Applied().size(), Script.size());
    if (first.empty()) {
      first = digest;
      EXPECT_GT(LevelManager::Instance->PlayerUnitsLost + LevelManager::Instance->EnemyUnitsKilled, 0)
          << "the battle was fought";
    }
    EXPECT_EQ(digest, first);
  }
}

// The unit bar's buttons and a trench panel's orders, tapped, are the commands they issue.
TEST(BattleCommands, ATapAndTheSameCommandGiveTheSameBattle) {
  std::vector<RecordedCommand> tapped;
  std::string byTaps;
  {
    Battle battle;
    battle.script.clear();
    battle.Open();
    LevelManager::Instance->SetCurrentMoney(1000);
    battle.h.RunFor(1);
    LevelManagerUI& ui = battle.LevelUI();
    ASSERT_TRUE(battle.Tap(*ui.UnitButtons[0]->UnitButton));
    battle.h.RunFor(0.5);
    ASSERT_TRUE(battle.Tap(*ui.UnitButtons[1]->UnitButton));
    TrenchUI* panel = nullptr;
    ASSERT_TRUE(battle.h.RunUntil([&] {
      for (Trench* t : battle.Trenches()) {
        auto* p = t->gameObject().GetComponentInChildren<TrenchUI>();
        if (p && p->AttackButton->gameObject().ActiveInHierarchy()) panel = p;
      }
      return panel != nullptr;
    }, 60));
    ASSERT_TRUE(battle.Tap(*panel->AttackButton));
    ASSERT_TRUE(battle.h.RunUntil([&] { return panel->RetreatFromBattlefieldButton->gameObject().ActiveInHierarchy(); }, 5));
    ASSERT_TRUE(battle.Tap(*panel->RetreatFromBattlefieldButton));
    tapped = BattleCommands::Instance->Applied();
    byTaps = battle.RunAt(1, 1.0 / 60);
  }
  ASSERT_EQ(tapped.size(), 4u);
  EXPECT_EQ(tapped[0].command, BattleCommand::Buy(0));
  EXPECT_EQ(tapped[2].command.kind, Kind::TrenchForward);
  EXPECT_EQ(tapped[3].command.kind, Kind::TrenchRecall);

  Battle battle;
  battle.script.clear();
  // Issued in the frame before the one each was applied at, as the tap's was.
  for (const RecordedCommand& c : tapped) battle.script.push_back({c.step - 1, c.command});
  battle.Open();
  LevelManager::Instance->SetCurrentMoney(1000);
  EXPECT_EQ(battle.RunAt(1, 1.0 / 60), byTaps);
  EXPECT_EQ(BattleCommands::Instance->Applied(), tapped);
}

// Orders given before the level's first frame wait for its set-up: the soldier bought walks in
// from the left edge within the spawn band, not from the middle of the field.
TEST(BattleCommands, ABuyBeforeTheFirstFrameLandsAfterTheSetUp) {
  Battle battle;
  LevelLaunchRequest request;
  std::string error;
  ASSERT_TRUE(ParseLevelLaunch(*battle.content, "aldmark:2", request, error));
  RegisterLevelLaunchScene(*battle.content, request);
  battle.h.LoadScene(LevelLaunchSceneName);
  ASSERT_TRUE(battle.h.RunUntil([] { return LevelManager::Instance != nullptr; }, 2));
  ASSERT_EQ(BattleCommands::Instance->Step(), -1) << "the level is built, its first frame not run";
  BattleCommands::Issue(BattleCommand::Buy(0));
  battle.h.Step(2);
  ASSERT_EQ(BattleCommands::Instance->Applied().size(), 1u);
  EXPECT_EQ(BattleCommands::Instance->Applied()[0].step, 1);
  const LevelManager& level = *LevelManager::Instance;
  std::vector<UnitController*> bought;
  for (UnitController* unit : FindObjectsOfType<UnitController>())
    if (unit->IsPlayer) bought.push_back(unit);
  ASSERT_EQ(bought.size(), 1u);
  const Vector3 at = bought[0]->transform().Position();
  EXPECT_LT(at.x, level.TerrainLeftEdge() + 1);
  EXPECT_GE(at.y, level.UnitSpawnPointMinY());
  EXPECT_LE(at.y, level.SoldierSpawnPointMaxY());
}

BattleRecord RecordedBattle() {
  Battle battle;
  battle.Open();
  battle.RunAt(1, 1.0 / 60);
  BattleCommands::Instance->EndRecording();
  std::string error;
  auto record = LoadBattleRecord(Storage::DataDir() / BattleCommands::LastBattleFileName, &error);
  EXPECT_TRUE(record) << error;
  return record.value_or(BattleRecord{});
}

// Played back from its file, without a display and drawn at 640x360 at 4x, the battle ends on the
// digest it was recorded with; a command changed in the file, and it ends elsewhere.
TEST(Replay, ARecordedBattlePlaysBackToItsDigestDrawnOrNot) {
  const BattleRecord record = RecordedBattle();
  ASSERT_EQ(record.level, "aldmark:2");
  ASSERT_EQ(record.commands.size(), Script.size());
  EXPECT_EQ(record.commands[0], (RecordedCommand{21, BattleCommand::Buy(0)})) << "applied the frame after it was issued";
  EXPECT_EQ(ParseBattleRecord(BattleRecordJson(record), nullptr)->commands, record.commands)
      << "the support attack's drop point survives the file";

  auto playBack = [](const BattleRecord& r, bool drawn) {
    Battle battle(77);  // another run seed: the record's seed decides
    battle.script.clear();
    battle.Open(&r);
    std::unique_ptr<SdlSurfaceDevice> surface;
    if (drawn) {
      surface = std::make_unique<SdlSurfaceDevice>(PixelSize{640, 360});
      battle.h.engine().System<RenderSystem>().SetDevice(surface.get());
    }
    BattleFrames frames;
    while (frames.RunDrawnFrame(battle.h.engine(), 1.0 / 60, drawn ? 4 : 1)) {}
    battle.h.engine().System<RenderSystem>().SetDevice(nullptr);
    EXPECT_TRUE(BattleCommands::Instance->PlaybackEnded());
    EXPECT_EQ(BattleCommands::Instance->Applied(), r.commands);
    return frames.ReplayVerdict();
  };
  testing::internal::CaptureStderr();
  EXPECT_EQ(playBack(record, false), 0);
  EXPECT_EQ(playBack(record, true), 0);
  BattleRecord changed = record;
  changed.commands.erase(changed.commands.begin());  // one soldier fewer
  EXPECT_EQ(playBack(changed, false), 1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("the replay diverged"), std::string::npos);
}

// A replay file that is not one this game can play is refused with one line saying why.
TEST(Replay, ABrokenFileIsRefusedSayingWhy) {
  const std::string good = BattleRecordJson({"aldmark:2", 5, {"aldmark_rifleman"}, {{0, 2, 1}}, {}, false, 100, "0", {
      {1, BattleCommand::Buy(0)}, {50, BattleCommand::Trench(Kind::TrenchLock, 0)}}, std::nullopt});
  ASSERT_TRUE(ParseBattleRecord(good, nullptr));
  auto edited = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  };
  const struct {
    std::string text;
    const char* says;
  } cases[] = {
      {"", "not whole JSON"},
      {good.substr(0, good.size() / 2), "not whole JSON"},
      {"[1, 2]", "not a replay file"},
      {edited("kestrowan-replay", "other-game"), "not a replay file"},
      {edited(R"("version": 2)", R"("version": 3)"), "another version"},
      {edited(R"("level": "aldmark:2")", R"("level": "sandbox")"), "sandbox battle does not hold its level"},
      {edited(R"("seed": 5)", R"("seed": -5)"), "no seed"},
      {edited(R"("frames": 100)", R"("frames": 0)"), R"("frames" is out of range)"},
      {edited(R"("step": 50)", R"("step": 0)"), "command 2 comes at step 0, before the battle takes orders"},
      {edited(R"("step": 1,)", R"("step": 60,)"), "command 2 comes at step 50, before the one ahead of it"},
      {edited(R"("step": 50)", R"("step": 100)"), "past the end of the battle (100 frames)"},
      {edited(R"("lock")", R"("charge")"), R"(no command is called "charge")"},
      {edited(R"("upgrades": [)", R"("upgrades": [[1, 1, 1], )"), "each unit on its bar its upgrade levels"},
      {edited(R"("slot": 0)", R"("slot": -1)"), R"("slot" is out of range)"},
      {edited(R"("trench": 0)", R"("trench": "left")"), R"("trench" is not a whole number)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(ParseBattleRecord(c.text, &error));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

// A well-formed record that does not fit the battle it opens plays nothing and says why.
TEST(Replay, ARecordThatDoesNotFitItsBattleIsRefused) {
  const BattleRecord record = RecordedBattle();
  const struct {
    const char* what;
    void (*edit)(BattleRecord&);
    const char* says;
  } cases[] = {
      {"a bar slot there is not", [](BattleRecord& r) { r.commands[0].command.slot = 99; }, "names unit slot 99"},
      {"a trench there is not", [](BattleRecord& r) { r.commands.back().command.trench = 40; }, "names trench 40"},
      {"another army", [](BattleRecord& r) { r.units.pop_back(); }, "unit bar"},
      {"another army's upgrades", [](BattleRecord& r) { r.upgrades[1][2] += 1; }, "upgraded otherwise"},
      {"another level", [](BattleRecord& r) { r.level = "aldmark:3"; }, "a replay of aldmark:3, not of aldmark:2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BattleRecord broken = record;
    c.edit(broken);
    Battle battle;
    battle.script.clear();
    battle.Open(&broken);
    testing::internal::CaptureStderr();
    BattleFrames frames;
    while (frames.RunDrawnFrame(battle.h.engine(), 1.0 / 60, 1)) {}
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(frames.ReplayVerdict(), 2);
    EXPECT_NE(said.find(c.says), std::string::npos) << said;
    EXPECT_TRUE(BattleCommands::Instance->Applied().empty());
  }
}

}  // namespace
}  // namespace kw::test

namespace kw::test {
namespace {

// A restart ends the battle's record where it came; played back, the battle ends there too,
// on the digest it had, and does not restart.
TEST(Replay, ARestartEndsTheRecordAndItsReplay) {
  BattleRecord record;
  {
    Battle battle;
    battle.script = {{20, BattleCommand::Buy(0)}, {500, BattleCommand::Of(Kind::Restart)}};
    battle.Open();
    ASSERT_TRUE(battle.h.RunUntil([] { return BattleCommands::Instance->Step() >= 400; }, 20));
    ASSERT_TRUE(battle.h.RunUntil([] { return BattleCommands::Instance && BattleCommands::Instance->Step() < 5; }, 5))
        << "the level restarted";
    std::string error;
    auto read = LoadBattleRecord(Storage::DataDir() / BattleCommands::LastBattleFileName, &error);
    ASSERT_TRUE(read) << error;
    record = *read;
  }
  EXPECT_EQ(record.frames, 502);
  ASSERT_EQ(record.commands.size(), 2u);
  EXPECT_EQ(record.commands[1], (RecordedCommand{501, BattleCommand::Of(Kind::Restart)}));

  Battle battle;
  battle.script.clear();
  battle.Open(&record);
  BattleFrames frames;
  while (frames.RunDrawnFrame(battle.h.engine(), 1.0 / 60, 1)) {}
  EXPECT_EQ(frames.ReplayVerdict(), 0);
  battle.h.Step(3);
  EXPECT_GT(BattleCommands::Instance->Step(), 500) << "the replay did not restart";
}

}  // namespace
}  // namespace kw::test

namespace kw::test {
namespace {

// Closing the briefing starts the battle, so it is an order too: a battle that opened with its
// briefing replays with it, closed at the same frame.
TEST(Replay, ABattleOpenedWithItsBriefingReplaysWithIt) {
  BattleRecord record;
  {
    Battle battle;
    battle.run.SetSkipBriefing(false);
    battle.Open(nullptr, "aldmark:1");
    LevelTextboxUI& briefing = *FindObjectOfType<LevelTextboxUI>();
    for (int page = 0; page < 4; ++page) {
      battle.h.RunFor(0.5);
      briefing.OnClickTextboxCanvas();
    }
    battle.h.Step();
    ASSERT_FALSE(briefing.gameObject().ActiveSelf());
    battle.RunAt(1, 1.0 / 60);
    record = BattleCommands::Instance->Record();
  }
  EXPECT_TRUE(record.briefing);
  EXPECT_TRUE(std::any_of(record.commands.begin(), record.commands.end(),
                          [](const RecordedCommand& c) { return c.command.kind == Kind::Resume; }));

  for (bool skip : {false, true}) {
    SCOPED_TRACE(skip ? "opened without it" : "opened with it");
    Battle battle;
    battle.script.clear();
    battle.run.SetSkipBriefing(skip);
    battle.Open(&record, "aldmark:1");
    testing::internal::CaptureStderr();
    BattleFrames frames;
    while (frames.RunDrawnFrame(battle.h.engine(), 1.0 / 20, 1)) {}
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(frames.ReplayVerdict(), skip ? 2 : 0) << said;
  }
}

}  // namespace
}  // namespace kw::test

namespace kw::test {
namespace {

// The money offer's film holds the battle from outside the game: a replay holds it at the same
// frames without the film, and pays the reward where it was collected; a film closed early
// lets the battle go on unpaid, at the same frame again.
TEST(Replay, AnAdvertsHoldAndItsRewardReplayWithoutTheFilm) {
  for (bool watched : {true, false}) {
    SCOPED_TRACE(watched ? "watched to the end" : "closed early");
    BattleRecord record;
    {
      Battle battle;
      battle.script.clear();
      PlayerPrefs::SetInt("TermsOfServiceAcceptedStatus", 1);  // adverts only after the terms
      battle.Open(nullptr, "aldmark:1");
      ASSERT_TRUE(battle.h.RunUntil([] { return AdManager::Instance->IsRewardedAdReady(); }, 5));
      LevelAdUI& offer = *FindObjectOfType<LevelAdUI>();
      ASSERT_TRUE(battle.Tap(*offer.GetParts().adButton));
      auto& house = static_cast<HouseAdService&>(AdManager::Instance->Service());
      if (watched) ASSERT_TRUE(battle.h.RunUntil([&] { return house.Screen()->Finished(); }, 10));
      else battle.h.RunFor(1);
      house.Screen()->OnClickClose();
      battle.h.Step(2);
      if (watched) {
        battle.h.RunFor(0.5);  // the pop-up read
        ASSERT_TRUE(battle.Tap(*offer.GetParts().adRewardPopup->transform().Find("Buttons")->Find("Collect")
                                     ->gameObject().GetComponent<ui::Button>()));
      }
      ASSERT_EQ(Time::TimeScale(), 1);
      battle.RunAt(1, 1.0 / 60);
      record = BattleCommands::Instance->Record();
    }
    std::vector<Kind> kinds;
    for (const RecordedCommand& c : record.commands) kinds.push_back(c.command.kind);
    const std::vector<Kind> expected{Kind::AdvertShown, watched ? Kind::AdvertReward : Kind::AdvertSkipped};
    EXPECT_EQ(kinds, expected);

    Battle battle;
    battle.script.clear();
    battle.Open(&record, "aldmark:1");
    testing::internal::CaptureStderr();
    BattleFrames frames;
    while (frames.RunDrawnFrame(battle.h.engine(), 1.0 / 60, 2)) {}
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(frames.ReplayVerdict(), 0) << said;
  }
}

}  // namespace
}  // namespace kw::test

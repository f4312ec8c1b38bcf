/*
 * Drives a real SaveManager and GameManager over the fixture content and compares three things:
 * the file on disk, the state in memory and what was logged. Most tests write a text with
 * WriteSave, call Load and look at the content, or set the state, call Save and read the file
 * back. SaveFile::Decode serves as a second way in, where a test needs what the file says and not
 * what the game made of it. The broken-file tests follow the order of load, keeping a copy and
 * saving, which decides whether a player's damaged file survives.
 */
#include "harness/fixtures_dir.h"
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "content/campaign_level_data.h"
#include "content/chapter_data.h"
#include "content/content_test_support.h"
#include "core/game_manager.h"
#include "core/save_file.h"
#include "core/save_manager.h"
#include "harness/game_harness.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/storage/storage.h"

namespace kw {
namespace {

std::string ReadText(const std::filesystem::path& path) { return Storage::ReadAllText(path).value_or(""); }

DateTime Date(const char* iso) { return DateTime::Parse(iso).value(); }

// A game manager over the fixture content (campaigns alpha, beta and the coming-soon gamma) and a
// save manager writing into the harness's fresh data dir.
class SaveManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    // The content comes first because the game manager is built over a reference to it. The
    // campaign pointers below point into the same catalog, so what a test sets through them is
    // what Save writes.
    content = test::LoadFixtureContent();
    ASSERT_TRUE(content);
    GameObject& managers = CreateObject("Managers");
    game = &managers.AddComponent<GameManager>(*content);
    save = &managers.AddComponent<SaveManager>();
    // Subscribed before a test can call Load, so loadFinished counts each load of the test.
    loads = save->OnLoadFinished.Subscribe([this] { ++loadFinished; });
    alpha = content->Campaigns()[0];
    beta = content->Campaigns()[1];
    gamma = content->Campaigns()[2];
  }

  void WriteSave(const std::string& text) const {
    // Goes round SaveManager so that a test can put any bytes in place, valid or not. The
    // temporary stream closes at the end of the statement, before Load opens the file.
    std::ofstream(save->SavePath(), std::ios::binary) << text;
  }

  // The id must exist in the fixture content, as the result is dereferenced without a check.
  UnitData& Unit(const char* id) const { return *content->FindUnit(id); }

  // The representative state the golden file pins.
  void BuildGoldenState() {
    game->SetSpecialCurrencyAmount(125);
    // Four levels done, with hard mode done on levels 3 and 0 in that order. The list is written
    // and read back as it stands, not sorted.
    alpha->Populate(4, {3, 0});
    Unit("a_rifleman").Populate(2, 1, 0);
    // Units are written only up to the first locked one, so without this the gunner's upgrades
    // would not reach the file.
    Unit("a_gunner").Unlocked = true;
    Unit("a_gunner").Populate(0, 3, 5);
    beta->Unlocked = true;
    Unit("b_rifleman").Unlocked = true;

    // This slot leaves its date, units, weather and terrain at their defaults, so the golden file
    // also pins how unset fields are written. The accented name pins the text encoding.
    SandboxLevelSaveData first;
    first.Name = "C\u00f4te 304";
    first.StartMoney = 500;
    first.MoneyIncrease = 5;
    first.AIDifficulty = 1;
    first.EnemyUnitsSpawnAmount = {20, 15, 10, 5, 1};
    first.PlayerSupportAttacks = {};
    first.MapSize = 1;
    game->UsedSaveSlots[0] = first;

    SandboxLevelSaveData hill;
    hill.Name = "Hill 60";
    // Five fraction digits and an offset: the writer has to keep both as given, neither padding
    // the fraction nor converting to another zone.
    hill.Date = Date("2026-12-23T01:02:03.12345+01:00");
    hill.StartMoney = 750;
    hill.MoneyIncrease = 9;
    hill.AIDifficulty = 2;
    // Each pair is a campaign index and a unit's index within that campaign, so {1, 1} is the
    // second unit of beta. The spawn amounts are a separate list of five and may be longer than
    // the list of units.
    hill.EnemyUnits = {{0, 0}, {1, 1}};
    hill.EnemyUnitsSpawnAmount = {12, 6, 10, 5, 1};
    hill.PlayerUnits = {{0, 2}};
    hill.PlayerSupportAttacks = {1, 0};
    hill.Weather = 7;
    hill.Terrain = 5;
    hill.MapSize = 3;
    hill.PlacedSandboxItems = {{0, -8, 0, false}, {2, 11.25f, 0.5f, true}};
    game->UsedSaveSlots[37] = hill;

    save->TempSaveData.FreeCoinsAd = {2, Date("2026-12-22T18:45:00-05:00")};
  }

  GameHarness harness;
  std::unique_ptr<ContentCatalog> content;
  GameManager* game = nullptr;
  SaveManager* save = nullptr;
  CampaignData* alpha = nullptr;
  CampaignData* beta = nullptr;
  CampaignData* gamma = nullptr;
  ScopedConnection loads;
  int loadFinished = 0;
};

const std::string GoldenPath = FixturesDir() + "/save/golden_save.json";

TEST_F(SaveManagerTest, SaveWritesTheGoldenFile) {
  BuildGoldenState();
  save->Save();
  EXPECT_EQ(save->SavePath(), harness.DataDir() / "KestrowanSave");
  // The comparison is of the whole text, so a change in key order, indentation or number format
  // fails here even if the file would still load.
  EXPECT_EQ(ReadText(save->SavePath()), ReadText(GoldenPath));
}

TEST_F(SaveManagerTest, TheGoldenFileLoadsBackIntoTheSameState) {
  WriteSave(ReadText(GoldenPath));
  int moneyEvents = 0;
  ScopedConnection money = game->OnMoneyChanged.Subscribe([&] { ++moneyEvents; });
  save->Load();
  EXPECT_EQ(loadFinished, 1);
  // Raised once for the whole load, so listeners do not see intermediate amounts.
  EXPECT_EQ(moneyEvents, 1);
  EXPECT_EQ(game->SpecialCurrencyAmount(), 125);
  EXPECT_EQ(alpha->LevelsCompleted, 4);
  EXPECT_EQ(alpha->HardModeLevelsCompleted, (std::vector<int>{3, 0}));
  EXPECT_EQ(Unit("a_rifleman").HealthDB().CurrentUpgradeIndex, 2);
  EXPECT_EQ(Unit("a_gunner").AccuracyDB().CurrentUpgradeIndex, 5);
  EXPECT_TRUE(Unit("a_gunner").Unlocked);  // by its unlock level, from the progress
  EXPECT_FALSE(Unit("a_tank").Unlocked);
  EXPECT_TRUE(beta->Unlocked);  // alpha's 4 completed levels pass its threshold of 3
  EXPECT_TRUE(Unit("b_rifleman").Unlocked);
  // Checked before the lookup because operator[] on a missing key would insert an empty slot and
  // hide the loss.
  ASSERT_EQ(game->UsedSaveSlots.count(37), 1u);
  const SandboxLevelSaveData& hill = game->UsedSaveSlots[37];
  EXPECT_EQ(hill.Date.ToIso8601(), "2026-12-23T01:02:03.12345+01:00");
  EXPECT_EQ(hill.PlacedSandboxItems[1], (PlacedSandboxItem{2, 11.25f, 0.5f, true}));
  EXPECT_EQ(game->UsedSaveSlots[0].Name, "C\u00f4te 304");
  // The slot was saved without a date, and it comes back as the minimum value.
  EXPECT_EQ(game->UsedSaveSlots[0].Date, DateTime::MinValue());
  EXPECT_EQ(save->TempSaveData.FreeCoinsAd.AmountWatched, 2);

  // Saving what was loaded gives the same text again.
  BuildGoldenState();  // the in-memory parts loading does not restore (locks are one-way)
  save->Save();
  EXPECT_EQ(ReadText(save->SavePath()), ReadText(GoldenPath));
}

TEST_F(SaveManagerTest, OnlyLeadingUnlockedCampaignsAndUnitsAreWritten) {
  // beta is locked: gamma is not written even when unlocked.
  gamma->Unlocked = true;
  // alpha's second unit is locked: its third is not written either.
  Unit("a_tank").Unlocked = true;
  // Records are matched to campaigns and units by position when loading, so writing stops at the
  // first locked one. Writing gamma without beta would put gamma's record in beta's place.
  save->Save();
  SaveData data = SaveFile::Decode(ReadText(save->SavePath()));
  ASSERT_EQ(data.Campaigns.size(), 1u);
  EXPECT_EQ(data.Campaigns[0].Name, "Alpha");
  ASSERT_EQ(data.Campaigns[0].Units.size(), 1u);
  EXPECT_EQ(data.Campaigns[0].Units[0].Name, "Rifleman");
}

TEST_F(SaveManagerTest, AMissingFileLeavesTheContentAsItIs) {
  LogCapture log;
  save->Load();
  // The event is raised even when there is nothing to load, so code waiting for it is not left
  // hanging.
  EXPECT_EQ(loadFinished, 1);
  EXPECT_TRUE(log.Contains("Cannot load file at " + save->SavePath().string() + ". File does not exist"));
  EXPECT_EQ(game->SpecialCurrencyAmount(), 0);
  EXPECT_EQ(alpha->LevelsCompleted, 0);
}

TEST_F(SaveManagerTest, MalformedFilesAreLoggedAndChangeNothing) {
  // Several cases hold a valid currency of 5 in front of the error. It must still read 0
  // afterwards, which shows that the whole text is decoded before any of it is applied.
  const char* cases[] = {"",
                         "null",
                         "[]",
                         "{\"SpecialCurrencyAmount\": 5",
                         "{\"SpecialCurrencyAmount\": \"lots\"}",
                         "{\"SpecialCurrencyAmount\": 5, \"SandboxLevels\": {\"first\": {}}}",
                         "{\"SpecialCurrencyAmount\": 5, \"Campaigns\": [{\"LevelsCompleted\": 2.5}]}"};
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    // The cases share one save manager, so the count starts again for each.
    loadFinished = 0;
    WriteSave(text);
    LogCapture log;
    save->Load();
    EXPECT_EQ(loadFinished, 1);
    EXPECT_TRUE(log.Contains("Cannot load file at ")) << log.Text();
    EXPECT_EQ(game->SpecialCurrencyAmount(), 0);
    EXPECT_EQ(alpha->LevelsCompleted, 0);
  }
}

// The daily advert counter only rations a reward: a broken one costs the player nothing else.
TEST_F(SaveManagerTest, ABrokenDailyCounterReadsAsNoneWatchedAndTheRestLoads) {
  // Covers a date that is no date, an amount of the wrong type, with a fraction or beyond int, a
  // date given as a number, and values that are not an object at all.
  const char* counters[] = {R"({"AmountWatched": 2, "DateWatched": "yesterday"})",
                            R"({"AmountWatched": "two", "DateWatched": "2026-12-20T10:00:00+00:00"})",
                            R"({"AmountWatched": 2.5})",
                            R"({"AmountWatched": 99999999999})",
                            R"({"DateWatched": 20261220})",
                            R"("three today")",
                            R"([3])"};
  for (const char* counter : counters) {
    SCOPED_TRACE(counter);
    // Starts from 3 watched, so a 0 after the load proves that the counter was reset and not
    // merely left alone.
    save->TempSaveData.FreeCoinsAd = {3, Date("2026-12-20T10:00:00+00:00")};
    WriteSave(std::string(R"({"SpecialCurrencyAmount": 5, "Campaigns": [{"LevelsCompleted": 2}], "FreeCoinsAdSaveData": )") +
              counter + "}");
    LogCapture log;
    save->Load();
    EXPECT_EQ(game->SpecialCurrencyAmount(), 5);
    EXPECT_EQ(alpha->LevelsCompleted, 2);
    EXPECT_EQ(save->TempSaveData.FreeCoinsAd.AmountWatched, 0);
    EXPECT_EQ(save->TempSaveData.FreeCoinsAd.DateWatched, DateTime::MinValue());
    // The problem is still logged by its path, although the load carries on.
    EXPECT_TRUE(log.Contains("/FreeCoinsAdSaveData")) << log.Text();
    save->Save();
    EXPECT_EQ(SaveFile::Decode(ReadText(save->SavePath())).FreeCoinsAd.AmountWatched, 0) << "repaired by the save";
  }
}

TEST_F(SaveManagerTest, AnExtraRootPropertyIsIgnoredAndDroppedAtTheNextSave) {
  WriteSave(R"({"SpecialCurrencyAmount": 40, "LegacyStats": {"kills": 12}, "Campaigns": [{"LevelsCompleted": 1}]})");
  save->Load();
  EXPECT_EQ(loadFinished, 1);
  EXPECT_EQ(game->SpecialCurrencyAmount(), 40);
  EXPECT_EQ(alpha->LevelsCompleted, 1);
  save->Save();
  // Unknown properties are not carried through memory, so a save writes only what the game itself
  // knows.
  EXPECT_EQ(ReadText(save->SavePath()).find("LegacyStats"), std::string::npos);
}

TEST_F(SaveManagerTest, MoreCampaignsThanTheContentAppliesTheOnesThatExist) {
  // Four records for three campaigns. The first three are applied and the fourth stops the load.
  WriteSave(R"({
    "SpecialCurrencyAmount": 9,
    "SandboxLevels": {"3": {"Name": "Lost"}},
    "Campaigns": [{"LevelsCompleted": 3}, {"LevelsCompleted": 1}, {"LevelsCompleted": 1}, {"LevelsCompleted": 2}],
    "FreeCoinsAdSaveData": {"AmountWatched": 3, "DateWatched": "2026-12-20T10:00:00+00:00"}})");
  LogCapture log;
  save->Load();
  EXPECT_EQ(loadFinished, 1);
  EXPECT_TRUE(log.Contains("Cannot load file at "));
  EXPECT_EQ(game->SpecialCurrencyAmount(), 9);
  EXPECT_EQ(alpha->LevelsCompleted, 3);
  EXPECT_EQ(beta->LevelsCompleted, 1);
  EXPECT_EQ(gamma->LevelsCompleted, 1);
  // The slot stands before the campaigns in the text and is still not applied: the order of
  // applying is currency, campaigns, then slots and the advert counter, whatever the order in the
  // file. Stopping at the campaigns leaves the later parts out.
  EXPECT_TRUE(game->UsedSaveSlots.empty());
  EXPECT_EQ(save->TempSaveData.FreeCoinsAd.AmountWatched, 0);
}

TEST_F(SaveManagerTest, MoreUnitRecordsThanUnitsStopTheLoadThere) {
  // Alpha has three units, so the fourth record has no unit to go to. The level count is set
  // before the units are read and stays; the advert counter comes after them and is not reached.
  WriteSave(R"({"Campaigns": [{"LevelsCompleted": 1, "Units": [{}, {}, {}, {"HealthUpgradeIndex": 2}]}],
                "FreeCoinsAdSaveData": {"AmountWatched": 3}})");
  save->Load();
  EXPECT_EQ(loadFinished, 1);
  EXPECT_EQ(alpha->LevelsCompleted, 1);
  EXPECT_EQ(save->TempSaveData.FreeCoinsAd.AmountWatched, 0);
}

TEST_F(SaveManagerTest, UpgradeIndicesOutsideZeroToFiveLoadAsZero) {
  WriteSave(R"({"Campaigns": [{"LevelsCompleted": 0, "Units": [
                 {"HealthUpgradeIndex": 6, "DamageUpgradeIndex": -1, "AccuracyUpgradeIndex": 5}]}]})");
  save->Load();
  // An index outside the table goes back to 0 and is not held to the nearest end: 6 becomes 0, not
  // 5. Level counts behave differently and are held to their range. The neighbouring valid 5 is
  // kept.
  EXPECT_EQ(Unit("a_rifleman").HealthDB().CurrentUpgradeIndex, 0);
  EXPECT_EQ(Unit("a_rifleman").DamageDB().CurrentUpgradeIndex, 0);
  EXPECT_EQ(Unit("a_rifleman").AccuracyDB().CurrentUpgradeIndex, 5);
}

TEST_F(SaveManagerTest, SlotKeysKeepTheirNumbers) {
  game->UsedSaveSlots[37].Name = "Thirty-seven";
  game->UsedSaveSlots[2].Name = "Two";
  save->Save();
  std::string text = ReadText(save->SavePath());
  // The slot number is the key in the file, so slot 37 stays 37 and does not become the second
  // entry of a list.
  EXPECT_NE(text.find("\"37\": {"), std::string::npos);
  // Emptied first, so that what is found below can only have come from the file.
  game->UsedSaveSlots.clear();
  save->Load();
  ASSERT_EQ(game->UsedSaveSlots.size(), 2u);
  EXPECT_EQ(game->UsedSaveSlots[37].Name, "Thirty-seven");
  EXPECT_EQ(game->UsedSaveSlots[2].Name, "Two");
}

TEST_F(SaveManagerTest, DatesReadWithAndWithoutFractionAndOffset) {
  const char* dates[] = {"2026-03-01T10:20:30", "2026-03-01T10:20:30.5", "2026-03-01T10:20:30.1234567+02:00",
                         "2026-03-01T10:20:30-07:30", "0001-01-01T00:00:00"};
  for (const char* date : dates) {
    SCOPED_TRACE(date);
    std::string text = std::string(R"({"FreeCoinsAdSaveData": {"AmountWatched": 1, "DateWatched": ")") + date + "\"}}";
    SaveData data = SaveFile::Decode(text);
    // The text must come back exactly, so a date remembers how many fraction digits it had and
    // whether it had an offset: ".5" is not padded, and a date without an offset does not gain
    // one.
    EXPECT_EQ(data.FreeCoinsAd.DateWatched.ToIso8601(), date);
  }
  SaveData data = SaveFile::Decode(R"({"FreeCoinsAdSaveData": {"DateWatched": "2026-03-01T10:20:30.1234567+02:00"}})");
  // Seven digits count units of 100 nanoseconds, so .1234567 is 1234567 of them, and +02:00 is 120
  // minutes.
  EXPECT_EQ(data.FreeCoinsAd.DateWatched.FractionTicks(), 1234567);
  EXPECT_EQ(data.FreeCoinsAd.DateWatched.OffsetMinutes(), 120);
}

TEST_F(SaveManagerTest, ASandboxSlotRecordTakesTheLevelAsItStands) {
  SandboxLevelData& level = game->SandboxLevelData();
  // Sets the starting point for the fields this test leaves alone, among them the AI difficulty of
  // 1 and the start money of 500 checked below.
  level.ResetToDefault();
  level.Name = "Hill 60";
  level.Terrain = SandboxLevelData::TERRAIN::Sand;
  level.MapSize = SandboxLevelData::MAP_SIZE::Large;
  level.Weather = LevelData::WEATHER::Fog;
  // Only two of the wave's rows are given a unit; the others keep their default amounts.
  level.Waves[0].Units[0] = {&Unit("b_sentry"), 12};
  level.Waves[0].Units[1] = {&Unit("a_rifleman"), 6};
  level.PlayerUnits = {&Unit("a_tank"), &Unit("b_rifleman")};
  level.PlayerSupportAttacks = {content->SandboxSupportAttacks()[1]};
  level.PlacedSandboxItems = {{1, 3.5f, -1, false}};

  SandboxLevelSaveData record = save->CreateSandboxLevelSaveData();
  EXPECT_EQ(record.Name, "Hill 60");
  // Enums are stored as plain numbers, so reordering their values would change the meaning of
  // saves already on disk.
  EXPECT_EQ(record.Terrain, 3);
  EXPECT_EQ(record.MapSize, 2);
  EXPECT_EQ(record.Weather, 2);
  EXPECT_EQ(record.AIDifficulty, 1);
  EXPECT_EQ(record.StartMoney, 500);
  ASSERT_EQ(record.EnemyUnits.size(), 2u);
  EXPECT_EQ(record.EnemyUnits[0].CampaignIndex, 1);
  EXPECT_EQ(record.EnemyUnits[0].IndexInCampaign, 1);
  EXPECT_EQ(record.EnemyUnits[1].CampaignIndex, 0);
  // The amounts of all five rows are recorded, 10, 5 and 1 being those of the rows without a unit,
  // while EnemyUnits above holds just the two rows that have one.
  EXPECT_EQ(record.EnemyUnitsSpawnAmount, (std::vector<int>{12, 6, 10, 5, 1}));
  ASSERT_EQ(record.PlayerUnits.size(), 2u);
  EXPECT_EQ(record.PlayerUnits[0].IndexInCampaign, 2);
  EXPECT_EQ(record.PlayerUnits[1].CampaignIndex, 1);
  // A support attack is stored as its index in the content's sandbox list, here 1.
  EXPECT_EQ(record.PlayerSupportAttacks, (std::vector<int>{1}));
  EXPECT_EQ(record.PlacedSandboxItems, level.PlacedSandboxItems);
  EXPECT_EQ(record.Date.GetKind(), DateTime::Kind::Local);
  // A record that was never stamped would have the minimum date, which lies in year 1.
  EXPECT_NE(record.Date.Year(), 1);
}

TEST_F(SaveManagerTest, AFailedWriteIsLoggedRaisedAndHeldUntilASaveSucceeds) {
  // A folder with something in it stands where the file should go, which makes the write fail
  // without relying on permissions.
  std::filesystem::create_directories(save->SavePath() / "in-the-way");
  int failures = 0;
  ScopedConnection failed = save->OnSaveFailed.Subscribe([&] { ++failures; });
  LogCapture log;
  EXPECT_FALSE(save->Save());
  EXPECT_TRUE(log.Contains("Cannot save file at ")) << log.Text();
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(save->LastSaveFailed());
  std::filesystem::remove_all(save->SavePath());
  EXPECT_TRUE(save->Save());
  // The event tells of failures only, so the save that succeeds clears LastSaveFailed without
  // raising it again.
  EXPECT_EQ(failures, 1);
  EXPECT_FALSE(save->LastSaveFailed());
}

TEST_F(SaveManagerTest, AFileThatFailedToLoadIsKeptBesideItAsSoonAsTheLoadFails) {
  const std::string broken = R"({"SpecialCurrencyAmount": 900, "Campaigns": [{"LevelsCompleted": 6, "Units": [{)";
  WriteSave(broken);
  LogCapture log;
  // The text breaks off inside a unit record, after values that look usable. None of that matters
  // to the copy, which holds the text byte for byte.
  save->Load();
  // Kept already, so a crash before the next save still leaves it.
  EXPECT_TRUE(save->LoadFailed());
  EXPECT_TRUE(save->BrokenFileKept());
  EXPECT_EQ(save->BrokenPath(), harness.DataDir() / "KestrowanSave.broken");
  EXPECT_EQ(ReadText(save->BrokenPath()), broken);
  EXPECT_TRUE(log.Contains(save->BrokenPath().string())) << log.Text();
  game->SetSpecialCurrencyAmount(3);
  // The copy is taken away so that a second one would show. It must be made once per failed load:
  // by the next save the main file holds new state, and copying that would replace the player's
  // damaged original.
  std::filesystem::remove(save->BrokenPath());
  save->Save();
  EXPECT_FALSE(std::filesystem::exists(save->BrokenPath()));  // not kept a second time
  EXPECT_EQ(SaveFile::Decode(ReadText(save->SavePath())).SpecialCurrencyAmount, 3);

  // A file that loaded is never kept.
  save->Load();
  // A good load clears the failure, so later saves overwrite the file without copying it.
  EXPECT_FALSE(save->LoadFailed());
  save->Save();
  EXPECT_FALSE(std::filesystem::exists(save->BrokenPath()));
}

TEST_F(SaveManagerTest, ASaveThatCannotKeepTheBrokenFileLeavesItAsItIs) {
  WriteSave("{ not json");
  // A folder blocks the path of the copy, so the broken file cannot be kept when the load fails.
  std::filesystem::create_directories(save->BrokenPath() / "in-the-way");
  save->Load();
  EXPECT_TRUE(save->LoadFailed());
  EXPECT_FALSE(save->BrokenFileKept());
  game->SetSpecialCurrencyAmount(3);
  LogCapture log;
  save->Save();
  EXPECT_TRUE(log.Contains("Cannot save file at ")) << log.Text();
  // With no copy made, the file on disk is the only one there is. The save gives up, and reports
  // it, before overwriting that.
  EXPECT_EQ(ReadText(save->SavePath()), "{ not json");
  std::filesystem::remove_all(save->BrokenPath());
  save->Save();  // tried again at the next save
  // Once the way is free, one save does both steps in order: it copies the old text aside and then
  // writes the new state over it.
  EXPECT_TRUE(save->BrokenFileKept());
  EXPECT_EQ(ReadText(save->BrokenPath()), "{ not json");
  EXPECT_EQ(SaveFile::Decode(ReadText(save->SavePath())).SpecialCurrencyAmount, 3);
}

TEST_F(SaveManagerTest, ExtremeValuesSaveAndLoadBackUnchanged) {
  const float largest = std::numeric_limits<float>::max();
  game->SetSpecialCurrencyAmount(std::numeric_limits<int>::max());
  alpha->Populate(7, {6, 0, 3});  // every level
  Unit("a_rifleman").Populate(5, 5, 5);
  SandboxLevelSaveData level;
  // Characters that JSON must escape, followed by characters that take two, three and four bytes
  // in UTF-8.
  level.Name = "\"Quoted\" \\ back\tslash \u00e9\u4e2d\U0001F600";
  level.Date = Date("9999-12-31T23:59:59.9999999+14:00");
  level.StartMoney = std::numeric_limits<int>::min();
  level.MoneyIncrease = std::numeric_limits<int>::max();
  level.EnemyUnitsSpawnAmount = {std::numeric_limits<int>::min(), -1, 0, 1, std::numeric_limits<int>::max()};
  // The largest, smallest denormal and smallest normal floats, a negative zero, and values that
  // have no short decimal form. 16777217 is 2^24 + 1, which a float cannot hold, so it is already
  // 16777216 before it is saved.
  level.PlacedSandboxItems = {{0, largest, -largest, true},
                              {1, std::numeric_limits<float>::denorm_min(), -std::numeric_limits<float>::min(), false},
                              {2, -0.0f, 0.1f, false},
                              {3, 16777217.0f, 1e-30f, true}};
  game->UsedSaveSlots[std::numeric_limits<int>::max()] = level;
  // The lookup creates the slot. A negative key and an empty name are both meant to pass through
  // the file.
  game->UsedSaveSlots[-1].Name = "";
  save->TempSaveData.FreeCoinsAd = {std::numeric_limits<int>::max(), Date("2026-03-01T10:20:30-12:00")};
  save->Save();
  const std::string written = ReadText(save->SavePath());
  // No field may come out as null, since the reader refuses null where it expects a number.
  EXPECT_EQ(written.find("null"), std::string::npos);

  // The state is cleared so that the checks after the load cannot pass on values left in memory.
  game->SetSpecialCurrencyAmount(0);
  alpha->Populate(0, {});
  Unit("a_rifleman").Populate(0, 0, 0);
  game->UsedSaveSlots.clear();
  save->TempSaveData.FreeCoinsAd = {};
  save->Load();
  // The slot's extremes are off the map for the game, which drops them on loading; the file
  // itself carries them unchanged.
  for (const std::string& problem : save->LoadProblems())
    EXPECT_NE(problem.find("/SandboxLevels/"), std::string::npos) << problem;
  EXPECT_EQ(game->SpecialCurrencyAmount(), std::numeric_limits<int>::max());
  EXPECT_EQ(alpha->LevelsCompleted, 7);
  EXPECT_EQ(alpha->HardModeLevelsCompleted, (std::vector<int>{6, 0, 3}));
  EXPECT_EQ(Unit("a_rifleman").AccuracyDB().CurrentUpgradeIndex, 5);
  // Decoded straight from the text, because the game drops this slot on loading and could not show
  // whether the file carried it.
  const SandboxLevelSaveData back = SaveFile::Decode(written).SandboxLevels.at(std::numeric_limits<int>::max());
  EXPECT_EQ(back.Name, level.Name);
  EXPECT_EQ(back.Date, level.Date);
  EXPECT_EQ(back.StartMoney, level.StartMoney);
  EXPECT_EQ(back.EnemyUnitsSpawnAmount, level.EnemyUnitsSpawnAmount);
  EXPECT_EQ(back.PlacedSandboxItems, level.PlacedSandboxItems);
  // Negative zero compares equal to zero, so the comparison above would not notice a lost sign.
  EXPECT_TRUE(std::signbit(back.PlacedSandboxItems[2].PositionX));
  EXPECT_EQ(save->TempSaveData.FreeCoinsAd.AmountWatched, std::numeric_limits<int>::max());
  EXPECT_EQ(save->TempSaveData.FreeCoinsAd.DateWatched.ToIso8601(), "2026-03-01T10:20:30-12:00");
}

TEST_F(SaveManagerTest, NumbersBeyondTheirRangeAreErrorsOfTheirRecord) {
  // Builds a save with one item in slot 4 around the number as text, so that a case can use
  // numbers which no float literal could express.
  auto withItemY = [](const std::string& y) {
    return R"({"SandboxLevels": {"4": {"PlacedSandboxItems": [{"ID": 1, "PositionX": 2, "PositionY": )" + y +
           "}]}}}";
  };
  const std::string where = "/SandboxLevels/4/PlacedSandboxItems/0/PositionY";
  struct Case {
    std::string text;
    std::string fragment;  // in the Malformed message
  };
  // The largest float is about 3.4028235e38. 1e39 is a fine double but beyond that, so it parses
  // as JSON and fails at its field with a path. 1e400 fails in the parser, before there is a path
  // to give. 2147483648 is one more than an int holds.
  const Case cases[] = {
      {withItemY("1e39"), where + ": number outside the float range"},
      {withItemY("-1e39"), where + ": number outside the float range"},
      {withItemY("3.4028236e38"), where + ": number outside the float range"},  // rounds to infinity
      {withItemY("1e400"), "not JSON: "},  // beyond the double range: the library's out_of_range
      {withItemY("null"), where + ": expected a number, got null"},
      {R"({"SpecialCurrencyAmount": 1e400})", "not JSON: "},
      {R"({"SpecialCurrencyAmount": 2147483648})", "/SpecialCurrencyAmount: integer out of range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      SaveFile::Decode(c.text);
      // Reached only if Decode did not throw. ADD_FAILURE lets the remaining cases run.
      ADD_FAILURE() << "decoded";
    } catch (const SaveFile::Malformed& e) {
      EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
    }
  }
  // The largest float written by another writer still reads as the largest float.
  EXPECT_EQ(SaveFile::Decode(withItemY("3.4028235e38")).SandboxLevels.at(4).PlacedSandboxItems[0].PositionY,
            std::numeric_limits<float>::max());

  // Through the game: the load fails, and what the next save writes loads again.
  WriteSave(withItemY("1e39"));
  // The number fails the decoding, so nothing of this file is applied and the next save writes the
  // state in memory, after the bad text has been kept.
  save->Load();
  ASSERT_EQ(save->LoadProblems().size(), 1u);
  EXPECT_NE(save->LoadProblems()[0].find(where), std::string::npos);
  save->Save();
  EXPECT_EQ(ReadText(save->BrokenPath()), withItemY("1e39"));
  save->Load();
  EXPECT_TRUE(save->LoadProblems().empty());
}

TEST_F(SaveManagerTest, ANonFiniteNumberFailsTheSaveInsteadOfWritingNull) {
  // A good save comes first, so there is a real file that the failing one could damage.
  save->Save();
  const std::string before = ReadText(save->SavePath());
  // JSON has no infinity. Written as null it would save without complaint and then be refused at
  // the next load, losing the whole file, so the save has to fail here.
  game->UsedSaveSlots[1].PlacedSandboxItems = {{0, std::numeric_limits<float>::infinity(), 0, false}};
  LogCapture log;
  save->Save();
  EXPECT_TRUE(log.Contains("PositionX is not a finite number")) << log.Text();
  EXPECT_EQ(ReadText(save->SavePath()), before);
}

TEST_F(SaveManagerTest, ALoadedLevelCountStaysWithinTheCampaignsLevels) {
  // The last of alpha's seven levels, which opens when the six before it are completed.
  const CampaignLevelData* last = alpha->Chapters().back()->Levels().back();
  struct Case {
    int saved, loaded;
  };
  // Values outside 0..7 are held to the nearer end, so 8 loads as 7 and -5 as 0. The values 7 and
  // 0 are the ends themselves and must pass without a problem being reported.
  for (Case c : {Case{2147483647, 7}, Case{8, 7}, Case{-5, 0}, Case{7, 7}, Case{0, 0}}) {
    SCOPED_TRACE(c.saved);
    WriteSave(R"({"Campaigns": [{"LevelsCompleted": )" + std::to_string(c.saved) + "}]}");
    LogCapture log;
    save->Load();
    EXPECT_EQ(alpha->LevelsCompleted, c.loaded);
    EXPECT_EQ(save->LoadProblems().size(), c.saved == c.loaded ? 0u : 1u);
    if (c.saved != c.loaded) {
      EXPECT_TRUE(log.Contains("/Campaigns/0/LevelsCompleted: " + std::to_string(c.saved)));
    }
    EXPECT_EQ(alpha->IsLevelUnlocked(last), c.loaded >= 6);
    // Three completed levels are enough to reach the last chapter; below that the first one is
    // current.
    EXPECT_EQ(alpha->GetChapterReached(), c.loaded >= 3 ? alpha->Chapters().back() : alpha->Chapters().front());
  }
  // The queries hold even for a count set beyond the levels in memory.
  alpha->LevelsCompleted = std::numeric_limits<int>::max();
  // Adding one to this count would overflow an int, so the queries have to compare without doing
  // so.
  EXPECT_TRUE(alpha->IsLevelUnlocked(last));
  EXPECT_EQ(alpha->GetChapterReached(), alpha->Chapters().back());
}

TEST_F(SaveManagerTest, UpgradeIndicesOutsideTheTableAreReportedAsTheyReset) {
  WriteSave(R"({"Campaigns": [{"LevelsCompleted": 0, "Units": [{"HealthUpgradeIndex": 6}]}]})");
  save->Load();
  ASSERT_EQ(save->LoadProblems().size(), 1u);
  // The message names the place, the value found, the range allowed and the value used in its
  // stead.
  EXPECT_NE(save->LoadProblems()[0].find("/Campaigns/0/Units/0/HealthUpgradeIndex: 6 is outside 0..5; read as 0"),
            std::string::npos)
      << save->LoadProblems()[0];
}

TEST_F(SaveManagerTest, ASecondSaveManagerRemovesItself) {
  GameObject& other = CreateObject("Other");
  SaveManager& second = other.AddComponent<SaveManager>();
  // The first manager stays in charge; a later one must not take over Instance, through which
  // other code reaches the save.
  EXPECT_EQ(SaveManager::Instance, save);
  EXPECT_EQ(second.SavePath(), save->SavePath());
}

}  // namespace
}  // namespace kw

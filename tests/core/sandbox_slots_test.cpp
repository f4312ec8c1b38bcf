/*
 * Checks the life of a sandbox level outside the editor: saved into a slot, written to the save
 * file, restored, cleared, and passed on as a level file. The level being edited holds pointers to
 * units and support attacks, while a slot holds indexes and plain values, so saving and restoring
 * convert between the two. Slots live in the game manager's UsedSaveSlots, and the save manager
 * writes them to disk and reads them back. Data from outside is checked entry by entry, and what
 * was dropped is listed as problems.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "content/content_test_support.h"
#include "core/game_manager.h"
#include "core/sandbox_slots.h"
#include "core/save_file.h"
#include "core/save_manager.h"
#include "harness/game_harness.h"
#include "platform/core/engine.h"
#include "platform/storage/storage.h"

namespace kw {
namespace {

// The fixture content: items trench (0), barbed wire (1), machine-gun nest (2); campaigns alpha
// (3 units) and beta (2 units); sandbox support attacks barrage (0) and gas (1); a Medium map
// runs from -20 to 20.
class SandboxSlotsTest : public testing::Test {
 protected:
  // Both managers are made on one object, and the save manager is used through its own pointer; no
  // step is run before the tests begin.
  void SetUp() override {
    content = test::LoadFixtureContent();
    ASSERT_TRUE(content);
    GameObject& managers = CreateObject("Managers");
    game = &managers.AddComponent<GameManager>(*content);
    save = &managers.AddComponent<SaveManager>();
  }

  SandboxLevelData& Level() const { return game->SandboxLevelData(); }
  // Decodes the file on disk, so a check made through it proves that the change was written and
  // not only held in memory. A file that cannot be read counts as empty text.
  SaveData File() const { return SaveFile::Decode(Storage::ReadAllText(save->SavePath()).value_or("")); }
  UnitData* Unit(const char* id) const { return content->FindUnit(id); }

  GameHarness h;
  std::unique_ptr<ContentCatalog> content;
  GameManager* game = nullptr;
  SaveManager* save = nullptr;
};

TEST_F(SandboxSlotsTest, ASlotIsSavedOverwrittenClearedAndRestoredWithTheFileWrittenEachTime) {
  SandboxLevelData& level = Level();
  level.ResetToDefault();
  level.MapSize = SandboxLevelData::MAP_SIZE::Large;
  level.Terrain = SandboxLevelData::TERRAIN::Snow;
  level.Weather = LevelData::WEATHER::Fog;
  level.StartMoney = 250;
  // A trench at -10 and a machine-gun nest at 12, the second with a height and its flag set, so
  // each field has a value that differs from zero.
  level.PlacedSandboxItems = {{0, -10, 0, false}, {2, 12, 1.5f, true}};
  level.Waves[0].Units[0].Unit = Unit("b_sentry");
  level.Waves[0].Units[1].Unit = Unit("a_rifleman");
  // Five different amounts, so that any two swapped on the way would show.
  for (int i = 0; i < 5; ++i) level.Waves[0].Units[i].AmountToSpawn = std::vector{7, 3, 10, 5, 1}[i];
  level.PlayerUnits = {Unit("a_gunner"), Unit("b_rifleman")};
  // Chosen in reverse of the catalog's order, to show that the player's order is kept.
  level.PlayerSupportAttacks = {content->SandboxSupportAttacks()[1], content->SandboxSupportAttacks()[0]};

  SaveSandboxLevelIntoSlot(0, "Verdun", *game, *save);
  EXPECT_EQ(level.Name, "Verdun");
  SaveData file = File();
  ASSERT_EQ(file.SandboxLevels.count(0), 1u);
  EXPECT_EQ(file.SandboxLevels[0].Name, "Verdun");
  EXPECT_EQ(file.SandboxLevels[0].PlacedSandboxItems, level.PlacedSandboxItems);
  // Support attacks are stored as positions in the sandbox list: gas is 1 and barrage 0. The extra
  // parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(file.SandboxLevels[0].PlayerSupportAttacks, (std::vector<int>{1, 0}));

  // Drops the nest, so the trench at -10 is what the second save and the later restore must
  // contain.
  level.PlacedSandboxItems.pop_back();
  SaveSandboxLevelIntoSlot(0, "Verdun II", *game, *save);
  file = File();
  // Saving into a used slot replaces its content, so the count stays at one.
  ASSERT_EQ(file.SandboxLevels.size(), 1u);
  EXPECT_EQ(file.SandboxLevels[0].Name, "Verdun II");
  EXPECT_EQ(file.SandboxLevels[0].PlacedSandboxItems.size(), 1u);
  // A second slot, to show that clearing slot 0 leaves the others alone.
  SaveSandboxLevelIntoSlot(49, "Copy", *game, *save);

  // Played and changed since: restoring gives back exactly what the slot holds.
  const SandboxLevelSaveData stored = game->UsedSaveSlots.at(0);
  level.ResetToDefault();
  // A different item, which would still be there if restoring added to the level instead of
  // replacing its contents.
  level.PlacedSandboxItems = {{1, 3, 0, false}};
  RestoreSandboxLevel(stored, level, *game);
  EXPECT_EQ(level.Name, "Verdun II");
  EXPECT_EQ(level.MapSize, SandboxLevelData::MAP_SIZE::Large);
  EXPECT_EQ(level.Terrain, SandboxLevelData::TERRAIN::Snow);
  EXPECT_EQ(level.Weather, LevelData::WEATHER::Fog);
  EXPECT_EQ(level.StartMoney, 250);
  EXPECT_EQ(level.PlacedSandboxItems, (std::vector<PlacedSandboxItem>{{0, -10, 0, false}}));
  EXPECT_EQ(level.Waves[0].Units[0].Unit, Unit("b_sentry"));
  EXPECT_EQ(level.Waves[0].Units[1].Unit, Unit("a_rifleman"));
  // This entry was given an amount but no unit, and it comes back that way, with its 10 kept.
  EXPECT_EQ(level.Waves[0].Units[2].Unit, nullptr);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(level.Waves[0].Units[i].AmountToSpawn, (std::vector{7, 3, 10, 5, 1}[i]));
  EXPECT_EQ(level.PlayerUnits, (std::vector<UnitData*>{Unit("a_gunner"), Unit("b_rifleman")}));
  // The stored 1 and 0 turn back into pointers to the same catalog entries.
  EXPECT_EQ(level.PlayerSupportAttacks,
            (std::vector<SupportAttackData*>{content->SandboxSupportAttacks()[1], content->SandboxSupportAttacks()[0]}));

  ClearSandboxSlot(0, *game, *save);
  file = File();
  EXPECT_EQ(file.SandboxLevels.count(0), 0u);
  EXPECT_EQ(file.SandboxLevels.count(49), 1u);
  // The file read at the next start holds the same.
  game->UsedSaveSlots.clear();
  // The slots in memory were emptied, so whatever is found after this came from the file.
  save->Load();
  EXPECT_TRUE(save->LoadProblems().empty());
  ASSERT_EQ(game->UsedSaveSlots.size(), 1u);
  EXPECT_EQ(game->UsedSaveSlots.at(49).Name, "Copy");
}

TEST_F(SandboxSlotsTest, AnAbsentNameIsWrittenAsNullAndReadBackAsAbsent) {
  // Slot 3 never gets a name, while slot 4 gets an empty one. The two have to stay different
  // through the file.
  game->UsedSaveSlots[3] = SandboxLevelSaveData{};
  game->UsedSaveSlots[4].Name = "";
  save->Save();
  const std::string text = Storage::ReadAllText(save->SavePath()).value_or("");
  // Searches the raw text, so the spacing after the colon matters here too.
  EXPECT_NE(text.find("\"Name\": null"), std::string::npos);
  EXPECT_NE(text.find("\"Name\": \"\""), std::string::npos);
  game->UsedSaveSlots.clear();
  save->Load();
  EXPECT_FALSE(game->UsedSaveSlots.at(3).Name.has_value());
  EXPECT_EQ(game->UsedSaveSlots.at(4).Name, "");
}

// Each bad entry of a hand-edited slot is skipped (or its value replaced) with one line naming
// it; everything else in the slot stays.
TEST_F(SandboxSlotsTest, BadEntriesOfAHandEditedSlotAreSkippedOneLineEachTheRestKept) {
  // One kind of damage in slot 7, the problem line it must cause and the number of placed items
  // that must remain.
  struct Case {
    const char* name;
    const char* slot;  // the properties of slot 7 beside a good trench at x = 0
    const char* line;  // what the one problem line names
    size_t itemsKept;
  };
  // Paths count entries from 0, so "/1" is the second. In the trench case 5.9 is too close to the
  // trench at 0 and is dropped, but 5.91 stays although it is only 0.01 from the dropped one:
  // distance is measured to trenches that were kept, which leaves 2. A missing coordinate reads as
  // 0, as the line for the item below the field shows.
  const Case cases[] = {
      {"unknown item id", R"("PlacedSandboxItems": [{"ID": 0, "PositionX": 0}, {"ID": 9999, "PositionX": 1}])",
       "PlacedSandboxItems/1: unknown item id 9999", 1},
      {"item off the end of the map", R"("PlacedSandboxItems": [{"ID": 0, "PositionX": 0}, {"ID": 1, "PositionX": 100000}])",
       "PlacedSandboxItems/1: (100000", 1},
      {"item below the field", R"("PlacedSandboxItems": [{"ID": 0, "PositionX": 0}, {"ID": 1, "PositionY": -40}])",
       "PlacedSandboxItems/1: (0.000000, -40", 1},
      {"trenches too close",
       R"("PlacedSandboxItems": [{"ID": 0, "PositionX": 0}, {"ID": 0, "PositionX": 5.9}, {"ID": 0, "PositionX": 5.91}])",
       "PlacedSandboxItems/1: a trench too close", 2},
      {"terrain out of range", R"("Terrain": 6, "PlacedSandboxItems": [{"ID": 0}])", "Terrain: 6 is outside 0..5", 1},
      {"map size out of range", R"("MapSize": -1, "PlacedSandboxItems": [{"ID": 0}])", "MapSize: -1 is outside 0..3", 1},
      {"weather out of range", R"("Weather": 8, "PlacedSandboxItems": [{"ID": 0}])", "Weather: 8 is outside 0..7", 1},
      {"unknown unit", R"("PlayerUnits": [{"CampaignIndex": 0, "IndexInCampaign": 1}, {"CampaignIndex": 9}],
                         "PlacedSandboxItems": [{"ID": 0}])",
       "PlayerUnits/1: no unit at campaign 9", 1},
      {"unknown support attack", R"("PlayerSupportAttacks": [1, 5], "PlacedSandboxItems": [{"ID": 0}])",
       "PlayerSupportAttacks/1: no support attack at 5", 1},
      {"name with control characters", R"("Name": "Hill\u0007 60\n", "PlacedSandboxItems": [{"ID": 0}])",
       "Name: control characters left out", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The file is closed at the end of this statement, before Load reads it. The map size case
    // writes MapSize twice, and its expected line shows that the later value, -1, is the one
    // checked.
    std::ofstream(save->SavePath(), std::ios::binary)
        << R"({"SandboxLevels": {"7": {"MapSize": 1, )" << c.slot << "}}}";
    // Removes what the case before left in slot 7.
    game->UsedSaveSlots.clear();
    save->Load();
    // Exactly one line, so a bad entry is neither passed over in silence nor reported twice.
    ASSERT_EQ(save->LoadProblems().size(), 1u) << save->LoadProblems().front();
    EXPECT_NE(save->LoadProblems()[0].find("/SandboxLevels/7/" + std::string(c.line)), std::string::npos)
        << save->LoadProblems()[0];
    // Asserted first, because operator[] below would create a slot that is not there.
    ASSERT_EQ(game->UsedSaveSlots.count(7), 1u);
    EXPECT_EQ(game->UsedSaveSlots[7].PlacedSandboxItems.size(), c.itemsKept);
  }
  // What was kept of the last one: the name without its bell and line break.
  EXPECT_EQ(game->UsedSaveSlots[7].Name, "Hill 60");
}

TEST_F(SandboxSlotsTest, ALongNameIsCutToTheLimitAndTagsAreKeptAsText) {
  SandboxLevelSaveData slot;
  slot.Name = std::string(10000, 'x');
  // The check repairs the slot it is given and returns a line for each thing it changed.
  auto problems = CheckSandboxSlot(slot, *game);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(slot.Name->size(), static_cast<size_t>(SandboxLevelNameLimit));
  // The bytes C3 A9 are an accented letter in UTF-8. They must not be taken for control
  // characters, and the tag is ordinary text to the check.
  slot.Name = "<color=#FF0000>\xC3\xA9t\xC3\xA9</color>";
  EXPECT_TRUE(CheckSandboxSlot(slot, *game).empty());
  EXPECT_EQ(slot.Name, "<color=#FF0000>\xC3\xA9t\xC3\xA9</color>");
}

TEST_F(SandboxSlotsTest, ASharedLevelComesBackIntoTheFirstEmptySlotAsItWas) {
  SandboxLevelSaveData hill;
  hill.Name = "Hill 60 / C\u00f4te";
  hill.StartMoney = 640;
  hill.Terrain = 4;
  // A larger map than Medium, which ends at -20, because the trench below stands at -30.125.
  hill.MapSize = 3;
  hill.EnemyUnits = {{1, 1}};
  hill.EnemyUnitsSpawnAmount = {7, 3, 10, 5, 1};
  // Pairs of campaign and index within it: the third unit of alpha, then its first.
  hill.PlayerUnits = {{0, 2}, {0, 0}};
  hill.PlayerSupportAttacks = {1};
  // 0.1 and -1.3 have no exact binary form, so comparing the items after the import shows whether
  // digits were lost in the text.
  hill.PlacedSandboxItems = {{0, -30.125f, 0, false}, {2, 0.1f, -1.3f, true}};
  game->UsedSaveSlots[0] = hill;
  // Slots 0 and 1 are now used, which makes 2 the first empty one.
  game->UsedSaveSlots[1].Name = "Other";
  const std::filesystem::path folder = h.DataDir() / "levels";
  auto file = ExportSandboxSlot(0, *game, folder);
  ASSERT_TRUE(file);
  // Letters are lowered and each run of other characters becomes one dash: " / " gives a single
  // dash, and so do the two bytes of the accented letter.
  EXPECT_EQ(file->filename(), "hill-60-c-te.kwlevel");
  // Exporting again adds a number and does not overwrite the first file, so the folder holds two.
  EXPECT_EQ(ExportSandboxSlot(0, *game, folder)->filename(), "hill-60-c-te-2.kwlevel");
  EXPECT_FALSE(ExportSandboxSlot(5, *game, folder)) << "an empty slot has nothing to share";
  EXPECT_EQ(SharedLevelFiles(folder).size(), 2u);

  SandboxLevelImport imported = ImportSandboxLevel(*file, *game, *save);
  ASSERT_EQ(imported.slot, 2) << imported.error;
  EXPECT_TRUE(imported.problems.empty());
  // Read from disk, which shows that the import also saved.
  SandboxLevelSaveData back = File().SandboxLevels.at(2);
  EXPECT_EQ(back.Name, hill.Name);
  EXPECT_EQ(back.StartMoney, hill.StartMoney);
  EXPECT_EQ(back.Terrain, hill.Terrain);
  EXPECT_EQ(back.MapSize, hill.MapSize);
  EXPECT_EQ(back.EnemyUnitsSpawnAmount, hill.EnemyUnitsSpawnAmount);
  EXPECT_EQ(back.PlayerSupportAttacks, hill.PlayerSupportAttacks);
  EXPECT_EQ(back.PlacedSandboxItems, hill.PlacedSandboxItems);
  ASSERT_EQ(back.PlayerUnits.size(), 2u);
  EXPECT_EQ(back.PlayerUnits[0].IndexInCampaign, 2);
}

TEST_F(SandboxSlotsTest, ALevelFileIsRefusedWholeWhenItCannotBeReadAndCheckedEntryByEntryWhenItCan) {
  const std::filesystem::path file = h.DataDir() / "in.kwlevel";
  // Writes the text over the same file and imports it; the stream is closed before the import
  // reads.
  auto import = [&](const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
    return ImportSandboxLevel(file, *game, *save);
  };
  // Each text gets one check further than the one before: it is not JSON, has no level format, has
  // another version, or holds a level that is not an object.
  const std::pair<const char*, const char*> refused[] = {
      {"{ not json", "not JSON"},
      {R"({"SpecialCurrencyAmount": 3})", "not a level file"},
      {R"({"Format": "kestrowan-level", "Version": 2, "Level": {}})", "version 2"},
      {R"({"Format": "kestrowan-level", "Version": 1, "Level": []})", "expected an object"},
  };
  for (const auto& [text, why] : refused) {
    SandboxLevelImport result = import(text);
    // A refused import reports slot -1 and says why in error.
    EXPECT_EQ(result.slot, -1) << text;
    EXPECT_NE(result.error.find(why), std::string::npos) << result.error;
  }
  // A refusal leaves no trace, neither a slot in memory nor a save file on disk.
  EXPECT_TRUE(game->UsedSaveSlots.empty());
  EXPECT_FALSE(std::filesystem::exists(save->SavePath()));

  // The first item is good, 77 is no known item, and 30 lies off this map. That makes two problems
  // and one item kept, and the level still gets slot 0.
  SandboxLevelImport checked = import(R"({"Format": "kestrowan-level", "Version": 1, "Level": {"MapSize": 0,
      "PlacedSandboxItems": [{"ID": 1, "PositionX": 2}, {"ID": 77}, {"ID": 1, "PositionX": 30}]}})");
  ASSERT_EQ(checked.slot, 0);
  EXPECT_EQ(checked.problems.size(), 2u);
  EXPECT_EQ(File().SandboxLevels.at(0).PlacedSandboxItems.size(), 1u);

  // operator[] alone creates the missing entries, and slot 0 keeps its level. An entry counts as
  // used even without a name or items, so a valid level file now finds no room.
  for (int i = 0; i < game->SaveSlotsAmount(); ++i) game->UsedSaveSlots[i];
  EXPECT_EQ(import(R"({"Format": "kestrowan-level", "Version": 1, "Level": {}})").error, "every slot is used");
}

}  // namespace
}  // namespace kw

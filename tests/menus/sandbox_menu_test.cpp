// The main menu's sandbox screens: the slot list (load, clear) and the new-level screen.
#include "core/sandbox_slots.h"
#include "menus/menu_test_support.h"
#include "menus/sandbox_menu_ui.h"
#include "menus/sandbox_slot_row_ui.h"
#include "menus/select_sandbox_terrain_menu_ui.h"
#include "menus/terrain_picture_ui.h"
#include "ui/palette.h"

namespace kw::test {
namespace {

// Drives the sandbox screens by clicking buttons by name, then checks the result in up to three
// places: the widgets, the game's memory (UsedSaveSlots and the one SandboxLevelData object) and
// the save file read back from disk. Each test begins with StartWithTwoSlots, which writes the
// save before the menu opens, because the game takes its slots from that file. Slots 0 and 37 are
// used, so slot 1 is the first empty one, and the import and drop tests count on that.
class SandboxMenuTest : public MainMenuTest {
 protected:
  // Slot 0 "Hill 60" (Large, a trench and two units a side) and slot 37 "Ridge" in the save the
  // game starts with.
  void StartWithTwoSlots() {
    SaveData data;
    SandboxLevelSaveData hill;
    hill.Name = "Hill 60";
    // The row is expected to show this as 07:05 and 09-11-26: the clock time as written with its
    // offset, not 06:05 in UTC, zero-padded and with the day first.
    hill.Date = DateTime::Parse("2026-11-09T07:05:00+01:00").value();
    hill.StartMoney = 900;
    hill.MoneyIncrease = 8;
    // Weather, terrain and map size are saved as numbers; the loading test expects 3, 2 and 2 to
    // come back as Rain, Snow and Large.
    hill.Weather = 3;
    hill.Terrain = 2;
    hill.MapSize = 2;
    // Each pair is a campaign index and a unit index in it: {1, 0} loads as
    // Campaign(1).Units()[0]. There are five amounts for two units, so the third unit of the wave
    // must load as null although an amount of 10 is saved for it.
    hill.EnemyUnits = {{1, 0}, {0, 1}};
    hill.EnemyUnitsSpawnAmount = {7, 3, 10, 5, 1};
    hill.PlayerUnits = {{0, 0}};
    // Indexes into SandboxSupportAttacks(), deliberately not ascending, so that a load which
    // sorted them would be noticed.
    hill.PlayerSupportAttacks = {1, 0};
    hill.PlacedSandboxItems = {{0, -8, 0, false}};
    data.SandboxLevels[0] = hill;
    SandboxLevelSaveData ridge;
    ridge.Name = "Ridge";
    data.SandboxLevels[37] = ridge;
    WriteSave(data);
    OpenMainMenu();
    ASSERT_TRUE(Click("Sandbox"));
  }
  SandboxMenuUI& Slots() { return *FindObjectOfType<SandboxMenuUI>(); }
  SandboxLoadSlotUI& Row(int i) { return *Slots().LoadSlots().at(i).Get(); }
};

TEST_F(SandboxMenuTest, EverySlotIsListedUsedOnesWithNameSizeTimeAndDate) {
  StartWithTwoSlots();
  // The list has a row for each of the 50 slots, used or not. Rows are indexed from 0 but numbered
  // from 1, so Row(49) shows "50".
  ASSERT_EQ(Slots().LoadSlots().size(), 50u);
  // Row references last only as long as the list they came from, so hill and empty are not used
  // after the list is rebuilt further down.
  SandboxLoadSlotUI& hill = Row(0);
  EXPECT_TRUE(hill.IsUsed());
  EXPECT_EQ(hill.NumberText(), "1");
  EXPECT_EQ(hill.NameText(), "Hill 60");
  EXPECT_EQ(hill.TilemapSizeText(), "Large");
  EXPECT_EQ(hill.TimeText(), "07:05");
  EXPECT_EQ(hill.DateText(), "09-11-26");
  EXPECT_TRUE(hill.Button()->Interactable());
  SandboxLoadSlotUI& empty = Row(1);
  EXPECT_FALSE(empty.IsUsed());
  EXPECT_EQ(empty.NumberText(), "2");
  EXPECT_FALSE(empty.Button()->Interactable());
  EXPECT_FALSE(empty.ClearSlotButton()->gameObject().ActiveSelf());
  EXPECT_NE(empty.NumberColor(), hill.NumberColor());
  EXPECT_TRUE(Row(37).IsUsed());
  EXPECT_EQ(Row(49).NumberText(), "50");
  // Hidden and shown again, the list is built anew, not added to.
  ASSERT_TRUE(Click("Back"));
  ASSERT_TRUE(Click("Sandbox"));
  EXPECT_EQ(Slots().LoadSlots().size(), 50u);
}

TEST_F(SandboxMenuTest, ASlotIsClearedOnlyAfterTheQuestionAndTheFileLosesIt) {
  StartWithTwoSlots();
  ASSERT_TRUE(Click("ClearSlot"));  // the first one shown: slot 0's
  ASSERT_TRUE(Slots().ClearSavePopup()->ActiveSelf());
  EXPECT_EQ(Slots().ClearSaveWarningMessage(), "You are about to delete: Hill 60");
  ASSERT_TRUE(Click("KeepSlot"));
  EXPECT_FALSE(Slots().ClearSavePopup()->ActiveSelf());
  // Opening the question and answering no must leave the slot in memory; only ConfirmClear may
  // remove it.
  EXPECT_EQ(Game().UsedSaveSlots.count(0), 1u);

  ASSERT_TRUE(Click("ClearSlot"));
  ASSERT_TRUE(Click("ConfirmClear"));
  EXPECT_FALSE(Slots().ClearSavePopup()->ActiveSelf());
  EXPECT_EQ(Game().UsedSaveSlots.count(0), 0u);
  // The row is looked up again after the clearing, so the check holds whether the list updates its
  // rows or replaces them.
  EXPECT_FALSE(Row(0).IsUsed());
  EXPECT_FALSE(Row(0).Button()->Interactable());
  // The file is read back to show that the clearing was saved at once, and that slot 37 was not
  // lost when the save was rewritten.
  SaveData file = ReadSave();
  EXPECT_EQ(file.SandboxLevels.count(0), 0u);
  EXPECT_EQ(file.SandboxLevels.count(37), 1u);
}

TEST_F(SandboxMenuTest, LoadingASlotOpensTheEditorOnExactlyWhatItHolds) {
  StartWithTwoSlots();
  SandboxLevelData& level = Game().SandboxLevelData();
  // Leftovers in the shared level object: loading must replace the items and the name, not add to
  // them.
  level.PlacedSandboxItems = {{1, 3, 0, true}, {2, 4, 0, false}};  // a level played before
  level.Name = "Other";
  ASSERT_TRUE(Click("Slot"));
  // The scene does not change within the click, so frames are run until the editor's scene is
  // active, up to a limit of 2.
  ASSERT_TRUE(h.RunUntil([] { return SceneManager::ActiveSceneName() == GameManager::SandboxSceneName; }, 2));
  // The addresses are compared: the slot is loaded into the same object that level refers to,
  // which is why the checks below can read through it.
  EXPECT_EQ(Game().SelectedLevel, &level);
  EXPECT_EQ(level.Name, "Hill 60");
  EXPECT_EQ(level.StartMoney, 900);
  EXPECT_EQ(level.Terrain, SandboxLevelData::TERRAIN::Snow);
  EXPECT_EQ(level.MapSize, SandboxLevelData::MAP_SIZE::Large);
  EXPECT_EQ(level.Weather, LevelData::WEATHER::Rain);
  EXPECT_EQ(level.PlacedSandboxItems, (std::vector<PlacedSandboxItem>{{0, -8, 0, false}}));
  EXPECT_EQ(level.Waves[0].Units[0].Unit, Campaign(1).Units()[0]);
  EXPECT_EQ(level.Waves[0].Units[1].Unit, Campaign(0).Units()[1]);
  EXPECT_EQ(level.Waves[0].Units[2].Unit, nullptr);
  EXPECT_EQ(level.Waves[0].Units[0].AmountToSpawn, 7);
  EXPECT_EQ(level.PlayerUnits, (std::vector<UnitData*>{Campaign(0).Units()[0]}));
  EXPECT_EQ(level.PlayerSupportAttacks, (std::vector<SupportAttackData*>{Game().SandboxSupportAttacks()[1],
                                                                         Game().SandboxSupportAttacks()[0]}));
}

TEST_F(SandboxMenuTest, ANewLevelStartsFromMudAndSmallAndOpensTheEditorOnAFreshLevel) {
  StartWithTwoSlots();
  SandboxLevelData& level = Game().SandboxLevelData();
  // Values that must not survive: the fresh level is expected to have 500 money and no name at
  // all, rather than an empty one.
  level.StartMoney = 77;
  level.Name = "Played before";
  ASSERT_TRUE(Click("NewLevel"));
  auto& screen = *FindObjectOfType<SelectSandboxTerrainMenuUI>();
  auto& picture = *screen.gameObject().GetComponentInChildren<TerrainPictureUI>();
  EXPECT_EQ(OpenMenuName(), "NewSandboxMenu");
  EXPECT_EQ(screen.CurrentTerrainIndex(), 0);
  ASSERT_TRUE(Click("PreviousTerrain"));
  // Stepping back from index 0 wraps round to the last terrain, 5. The three steps forward then go
  // 5, 0, 1, 2, and 2 is Snow.
  EXPECT_EQ(screen.CurrentTerrainIndex(), 5);
  EXPECT_EQ(picture.Terrain(), SandboxLevelData::TERRAIN::Beach);
  ASSERT_TRUE(Click("NextTerrain"));
  ASSERT_TRUE(Click("NextTerrain"));
  ASSERT_TRUE(Click("NextTerrain"));
  EXPECT_EQ(picture.Terrain(), SandboxLevelData::TERRAIN::Snow);
  ASSERT_TRUE(Click("MapSizeXL"));
  EXPECT_EQ(screen.CurrentMapSizeIndex(), 3);
  // Shown again, it forgets what was picked.
  ASSERT_TRUE(Click("Back"));
  EXPECT_EQ(OpenMenuName(), "SandboxMenu");
  ASSERT_TRUE(Click("NewLevel"));
  EXPECT_EQ(screen.CurrentTerrainIndex(), 0);
  EXPECT_EQ(screen.CurrentMapSizeIndex(), 0);

  // One step from the reset index 0 gives 1, Grass. Had the earlier choice of Snow been kept, this
  // step would land on 3.
  ASSERT_TRUE(Click("NextTerrain"));
  ASSERT_TRUE(Click("MapSizeLarge"));
  ASSERT_TRUE(Click("Start"));
  ASSERT_TRUE(h.RunUntil([] { return SceneManager::ActiveSceneName() == GameManager::SandboxSceneName; }, 2));
  EXPECT_EQ(level.Terrain, SandboxLevelData::TERRAIN::Grass);
  EXPECT_EQ(level.MapSize, SandboxLevelData::MAP_SIZE::Large);
  EXPECT_FALSE(level.Name.has_value());
  EXPECT_EQ(level.StartMoney, 500);
  EXPECT_EQ(level.AIDifficulty, LevelData::AIDIFFICULTY::Balanced);
}

TEST_F(SandboxMenuTest, ASharedLevelFileIsTakenIntoTheFirstEmptySlot) {
  StartWithTwoSlots();
  // The export needs the slots in memory, so it follows the opening of the menu; it precedes the
  // Import click so that the popup finds the file.
  ASSERT_TRUE(ExportSandboxSlot(0, Game(), SharedLevelsFolder()));
  ASSERT_TRUE(Click("Import"));
  ASSERT_TRUE(Slots().ImportPopup()->ActiveSelf());
  // With exactly one choice, the ImportFile click below can only mean this file.
  ASSERT_EQ(Slots().ImportChoices(), 1u);
  ASSERT_TRUE(Click("ImportFile"));
  EXPECT_FALSE(Slots().ImportPopup()->ActiveSelf());
  EXPECT_TRUE(Row(1).IsUsed());
  EXPECT_EQ(Row(1).NameText(), "Hill 60");
  // Slot 1 from the file is compared with slot 0 in memory, so this fails if the import was not
  // saved as well as if the items changed on the way.
  EXPECT_EQ(ReadSave().SandboxLevels.at(1).PlacedSandboxItems, Game().UsedSaveSlots.at(0).PlacedSandboxItems);
}

// Whatever the folder, a level file dropped on the slot list goes where Take in puts one; a file
// that is not a level is refused in the same words, and the save keeps what it had.
TEST_F(SandboxMenuTest, ALevelFileDroppedOnTheWindowIsTakenIntoTheFirstEmptySlot) {
  StartWithTwoSlots();
  const std::filesystem::path elsewhere = h.DataDir() / "downloads";
  const auto shared = ExportSandboxSlot(0, Game(), elsewhere);
  ASSERT_TRUE(shared);
  // Looks for the words anywhere inside a text, so the toast may say more around them.
  const auto toastSays = [](const std::string& words) {
    for (const ui::Text* t : FindObjectsOfType<ui::Text>())
      if (t->GetText().find(words) != std::string::npos) return true;
    return false;
  };
  DropFile(*shared);
  EXPECT_TRUE(Row(1).IsUsed());
  EXPECT_EQ(Row(1).NameText(), "Hill 60");
  // The toast counts slots as the rows do, from 1: index 1 is "slot 2".
  EXPECT_TRUE(toastSays("Taken into slot 2"));
  EXPECT_EQ(ReadSave().SandboxLevels.at(1).PlacedSandboxItems, Game().UsedSaveSlots.at(0).PlacedSandboxItems);

  const std::filesystem::path notes = elsewhere / "notes.kwlevel";
  ASSERT_TRUE(Storage::WriteAllTextAtomic(notes, "a list of trenches to dig"));
  // The expected words come from importing the same file directly, so the test does not repeat the
  // error text. That call works on the same game, hence the check that slot 2, now the first empty
  // one, is still free before the drop.
  const std::string refusal = "Not taken: " + ImportSandboxLevel(notes, Game(), *SaveManager::Instance).error;
  ASSERT_FALSE(Game().UsedSaveSlots.count(2)) << "the direct import took it";
  DropFile(notes);
  EXPECT_FALSE(Row(2).IsUsed());
  EXPECT_FALSE(ReadSave().SandboxLevels.count(2));
  EXPECT_TRUE(toastSays(refusal)) << refusal;
}

}  // namespace
}  // namespace kw::test

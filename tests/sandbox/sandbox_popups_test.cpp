// The editor's set-up and save pop-ups over a scene of their own, on the shipped content, with
// the persistent managers and the pointer.
#include <gtest/gtest.h>

#include "battle/game_content.h"
#include "battle/level_manager.h"
#include "content/campaign_data.h"
#include "core/game_manager.h"
#include "core/game_run.h"
#include "core/sandbox_slots.h"
#include "core/save_file.h"
#include "core/save_manager.h"
#include "harness/game_harness.h"
#include "harness/screenshots.h"
#include "platform/core/scene_manager.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/storage.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "sandbox/sandbox_config_popup_layout.h"
#include "sandbox/sandbox_config_popup_ui.h"
#include "sandbox/sandbox_enemy_loadout_ui.h"
#include "sandbox/sandbox_loadout_parts_ui.h"
#include "sandbox/sandbox_manager.h"
#include "sandbox/sandbox_play_settings_ui.h"
#include "sandbox/sandbox_player_loadout_ui.h"
#include "sandbox/sandbox_save_popup_layout.h"
#include "sandbox/sandbox_save_popup_ui.h"
#include "scenes/game_scenes.h"
#include "scenes/persistent_managers.h"
#include "units/unit_controller.h"
#include "util/toast_ui.h"
#include "world/terrain_ground.h"

namespace kw {
namespace {

constexpr const char* PopupSceneName = "SandboxPopups";

// Builds a small scene holding both pop-ups. A test loads it once to reach the level record
// through GameManager, prepares the record, then calls Open, which loads the scene again and fills
// the windows from that record. Most steps call the pop-ups' handlers directly.
class SandboxPopupsTest : public testing::Test {
 protected:
  void SetUp() override { SetUpAt({1920, 1080}); }
  // Kept apart from SetUp so that the screenshot fixture can pass its own size. The content has to
  // be loaded before the scenes are registered, because they are given a reference to it.
  void SetUpAt(PixelSize output) {
    h.engine().System<RenderSystem>().SetDefaultOutputSize(output);
    auto loaded = LoadGameContent();
    ASSERT_TRUE(loaded) << loaded.Error;
    content = std::move(loaded.Catalog);
    RegisterGameScenes(*content);
    PlayerPrefs::SetInt("TermsOfServiceAcceptedStatus", 1);
    // Runs at every load of the scene, so config and save are pointed at the new pop-ups each
    // time. Pointers to parts of the earlier pop-ups should not be kept across a load.
    SceneManager::RegisterScene(PopupSceneName, [this] {
      EnsurePersistentManagers(*content);
      CreateObject("Main Camera").AddComponent<Camera>();
      BuildTerrainTilemap(SandboxLevelData::TERRAIN::Grass, SandboxLevelData::MAP_SIZE::Medium);
      Transform& canvas = ui::CreateCanvas("Canvas").transform();
      config = &BuildSandboxConfigPopup(canvas);
      save = &BuildSandboxSavePopup(canvas);
      // The choices go into the record before the level loads; the other way round, the battle
      // would be started on a record that lacks the latest ones.
      config->PlayLevel = [this] {
        config->PopulateSandboxLevelData();
        GameManager::Instance->LoadLevelScene(&Level());
      };
      // Saving calls this hook to bring the record up to date, which is how units chosen but not
      // yet played end up in the slot.
      save->PopulateEditorState = [this] { config->PopulateSandboxLevelData(); };
    });
  }

  // The editor opens: the pop-up shows the record, then is shown itself.
  void Open() {
    h.LoadScene(PopupSceneName);
    h.Step();
    // The windows read the record here, so whatever a test writes into Level() has to be there
    // before Open; later choices reach the record through PopulateSandboxLevelData.
    config->SetupUI();
    config->gameObject().SetActive(true);
    h.Step();
  }

  SandboxLevelData& Level() const { return GameManager::Instance->SandboxLevelData(); }
  // Both indexes count from 0: Unit(1, 0) is the first unit of the second campaign.
  UnitData* Unit(int campaign, int index) const { return GameManager::Instance->Campaigns()[campaign]->Units()[index]; }
  SandboxPlayerLoadoutUI& Player() const { return *config->PlayerLoadout(); }
  SandboxEnemyLoadoutUI& Enemy() const { return *config->EnemyLoadout(); }
  // Serves both sides' windows. The unit must have a button in the window, since the result of
  // ButtonOf is dereferenced unchecked.
  void Choose(SandboxUnitLoadoutUI& window, UnitData* unit) const {
    window.OnClickSelectUnit(*window.ButtonOf(unit), *unit);
  }
  // Presses the remove button of the entry that holds the unit. Entries whose object is gone are
  // passed over, and a unit that was not chosen changes nothing.
  void Remove(SandboxUnitLoadoutUI& window, UnitData* unit) const {
    for (const auto& entry : window.Entries())
      if (entry.Get() && entry.Get()->UnitData == unit) entry.Get()->RemoveButton()->OnClick().Invoke();
  }
  SupportAttackData* Attack(int i) const { return GameManager::Instance->SandboxSupportAttacks()[i]; }
  // Decodes the save file from disk, so a check on it proves what was written and not just what is
  // in memory. Without a file the result is an empty SaveData. The result is a copy: after another
  // save it has to be read again.
  SaveData File() const {
    auto text = Storage::ReadAllText(h.DataDir() / SaveManager::SaveKey);
    return text ? SaveFile::Decode(*text) : SaveData{};
  }

  // Declared before the harness, so it is constructed first and destroyed after it.
  GameRun run;
  GameHarness h;
  std::unique_ptr<ContentCatalog> content;
  // Both pop-ups belong to the loaded scene and are null until one has been built.
  SandboxConfigPopupUI* config = nullptr;
  SandboxSaveGamePopupMenuUI* save = nullptr;
};

TEST_F(SandboxPopupsTest, AFreshLevelOpensWithNothingChosenAndTheDefaultSettings) {
  h.LoadScene(PopupSceneName);
  Level().ResetToDefault();
  Open();
  EXPECT_FALSE(Player().HasSelectedUnits());
  EXPECT_TRUE(Player().ChosenSupportAttacks().empty());
  const int amounts[] = {20, 15, 10, 5, 1};
  // With no unit chosen the five fields still show their default amounts, but none can be edited.
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(Enemy().AmountField(i)->Interactable()) << i;
    EXPECT_EQ(Enemy().AmountField(i)->GetText(), std::to_string(amounts[i]));
  }
  SandboxPlaySettingsUI& settings = *config->PlaySettings();
  EXPECT_EQ(settings.AIDifficulty(), LevelData::AIDIFFICULTY::Balanced);
  EXPECT_EQ(settings.CurrentWeatherIndex(), 0);
  EXPECT_EQ(config->WindowIndex(), 0);
  // Only campaigns that are not coming soon are offered.
  size_t playable = 0;
  // Counted from the content, so adding or releasing a campaign does not break the test.
  for (CampaignData* c : GameManager::Instance->Campaigns()) playable += c->ComingSoon() ? 0 : 1;
  EXPECT_EQ(Player().Countries().size(), playable);
}

TEST_F(SandboxPopupsTest, ThePlayerWindowKeepsTheOrderOfChoiceAndItsLimits) {
  h.LoadScene(PopupSceneName);
  Level().ResetToDefault();
  Open();
  // Six different units for a window that takes five, drawn from two campaigns to show that one
  // army may mix them.
  UnitData *a = Unit(0, 0), *b = Unit(0, 1), *c = Unit(0, 2), *d = Unit(1, 0), *e = Unit(1, 1), *f = Unit(1, 2);
  Choose(Player(), a);
  Choose(Player(), b);
  Choose(Player(), c);
  EXPECT_TRUE(Player().ButtonOf(a)->IsSelected());
  // Taking out the first choice moves the others up: a, b, c becomes b, c, and d, e, f then fill
  // the window to five.
  Remove(Player(), a);
  EXPECT_FALSE(Player().ButtonOf(a)->IsSelected()) << "a removed unit can be chosen again";
  Choose(Player(), d);
  Choose(Player(), e);
  Choose(Player(), f);
  Choose(Player(), a);  // a sixth: refused, its button stays clickable
  EXPECT_EQ(Player().ChosenUnits(), (std::vector<UnitData*>{b, c, d, e, f}));
  EXPECT_FALSE(Player().ButtonOf(a)->IsSelected());

  auto chooseAttack = [&](int i) { Player().OnClickSelectSupportAttack(*Player().ButtonOf(Attack(i)), *Attack(i)); };
  chooseAttack(1);
  chooseAttack(0);
  // The third attack is refused because the window takes two. The list keeps the order of the
  // clicks, 1 before 0, not the order of the content.
  chooseAttack(2);
  EXPECT_EQ(Player().ChosenSupportAttacks(), (std::vector<SupportAttackData*>{Attack(1), Attack(0)}));
  // The same unit may be chosen on both sides.
  Choose(Enemy(), b);
  // The record is compared only after this call, which copies both windows into it.
  config->PopulateSandboxLevelData();
  EXPECT_EQ(Level().PlayerUnits, (std::vector<UnitData*>{b, c, d, e, f}));
  EXPECT_EQ(Level().PlayerSupportAttacks, (std::vector<SupportAttackData*>{Attack(1), Attack(0)}));
  EXPECT_EQ(Level().Waves[0].Units[0].Unit, b);
}

TEST_F(SandboxPopupsTest, TheEnemysAmountFieldsFollowTheChosenUnits) {
  h.LoadScene(PopupSceneName);
  Level().ResetToDefault();
  Level().Waves[0].Units[0].Unit = Unit(0, 0);
  Level().Waves[0].Units[1].Unit = Unit(0, 1);
  Level().Waves[0].Units[0].AmountToSpawn = 7;
  Level().Waves[0].Units[1].AmountToSpawn = 3;
  Open();
  EXPECT_TRUE(Enemy().AmountField(0)->Interactable());
  EXPECT_TRUE(Enemy().AmountField(1)->Interactable());
  EXPECT_FALSE(Enemy().AmountField(2)->Interactable());
  EXPECT_EQ(Enemy().AmountField(0)->GetText(), "7");

  // The new unit takes the first free place, the third, and that makes field 2 editable.
  Choose(Enemy(), Unit(1, 0));
  EXPECT_TRUE(Enemy().AmountField(2)->Interactable());
  // Removing the first of three disables the third field; the two left take fields 0 and 1.
  Remove(Enemy(), Unit(0, 0));
  EXPECT_FALSE(Enemy().AmountField(2)->Interactable());
  // The amount that was there before: 10 is the default of the third place.
  EXPECT_EQ(Enemy().AmountField(2)->GetText(), "10");
  Enemy().AmountField(1)->SetText("0");
  // The correction happens when the field loses focus, so the test reports that itself; a 0 is
  // then raised to 1.
  config->OnDeselectInputField(*Enemy().AmountField(1));
  EXPECT_EQ(Enemy().AmountField(1)->GetText(), "1");
  config->PopulateSandboxLevelData();
  const auto& slots = Level().Waves[0].Units;
  EXPECT_EQ(slots[0].Unit, Unit(0, 1));
  EXPECT_EQ(slots[1].Unit, Unit(1, 0));
  EXPECT_EQ(slots[2].Unit, nullptr);
  // Amounts stay with the place, not with the unit. Unit(0, 1) started in place 1 with 3; after
  // the removal it stands in place 0 and takes the 7 there. Unit(1, 0) moves to place 1, whose
  // amount was corrected to 1, and the emptied place 2 keeps its 10 without a unit.
  EXPECT_EQ(slots[0].AmountToSpawn, 7);
  EXPECT_EQ(slots[1].AmountToSpawn, 1);
  EXPECT_EQ(slots[2].AmountToSpawn, 10);
}

TEST_F(SandboxPopupsTest, PlayIsRefusedWhileASideHasNoUnitAndTheChoicesReachTheBattle) {
  h.LoadScene(PopupSceneName);
  Level().ResetToDefault();
  Open();
  // Starts from the settings window, so the jump to the window of the side without units can be
  // seen.
  config->OnClickToggleWindow(2);
  config->OnClickPlay();
  EXPECT_EQ(config->WindowIndex(), 0);
  EXPECT_EQ(SceneManager::ActiveSceneName(), PopupSceneName);
  Choose(Player(), Unit(0, 0));
  config->OnClickPlay();
  // The player's side is filled now, so the refusal points to the enemy's window.
  EXPECT_EQ(config->WindowIndex(), 1);
  // One frame passes before the scene is checked, so that a load requested by the click would have
  // had a chance to happen.
  h.Step();
  EXPECT_EQ(SceneManager::ActiveSceneName(), PopupSceneName);

  UnitData* enemy = Unit(1, 0);
  Choose(Enemy(), enemy);
  SandboxPlaySettingsUI& settings = *config->PlaySettings();
  config->OnClickToggleWindow(2);
  settings.OnClickAggresiveAI();
  settings.OnClickToggleWeather(3);
  config->OnClickPlay();
  // The level loads over some frames. Instance is tested first because it may still be null while
  // the condition is polled.
  ASSERT_TRUE(h.RunUntil([] { return LevelManager::Instance && LevelManager::Instance->IsSandboxLevel(); }, 2));
  EXPECT_EQ(Level().AIDifficulty, LevelData::AIDIFFICULTY::Aggresive);
  EXPECT_EQ(Level().Weather, LevelData::WEATHER::Rain);
  EXPECT_EQ(LevelManager::Instance->LevelData->PlayerUnits, (std::vector<UnitData*>{Unit(0, 0)}));
  // The enemy sends what its loadout chose.
  UnitController* first = nullptr;
  // Enemies arrive over time, hence the limit of 30 seconds. The enemy's loadout holds a single
  // unit, so whichever enemy is found is enough for the check below.
  ASSERT_TRUE(h.RunUntil(
      [&] {
        for (UnitController* u : FindObjectsOfType<UnitController>())
          if (!u->IsPlayer) first = u;
        return first != nullptr;
      },
      30));
  EXPECT_EQ(first->unitData, enemy);
}

TEST_F(SandboxPopupsTest, ASlotIsSavedThenOverwrittenWithItsNameOfferedAndABlankNameIsRefused) {
  h.LoadScene(PopupSceneName);
  Level().ResetToDefault();
  // Gives the slot's row a size to show, checked below as "XL".
  Level().MapSize = SandboxLevelData::MAP_SIZE::XL;
  Open();
  Choose(Player(), Unit(0, 0));
  save->gameObject().SetActive(true);
  h.Step();
  ASSERT_EQ(save->SaveSlots().size(), 50u);
  EXPECT_EQ(save->CurrentGameText(), "Current game: None");

  save->OnClickSaveSlot(0);
  ASSERT_TRUE(save->NewSavePopup()->ActiveSelf());
  EXPECT_TRUE(save->NewSaveInputField()->IsFocused());
  // What is typed keeps to the name's limit and to one line.
  save->NewSaveInputField()->SetText(std::string(10000, 'x') + "\n");
  // The 10000 letters are cut to the limit and the line break is dropped.
  EXPECT_EQ(save->NewSaveInputField()->GetText(), std::string(SandboxLevelNameLimit, 'x'));
  save->NewSaveInputField()->SetText("   ");
  save->OnClickNewSave();
  EXPECT_TRUE(save->NewSavePopup()->ActiveSelf()) << "a blank name keeps the prompt open";
  // No save has been made yet in this test, so the file exists only if the blank name was written
  // after all.
  EXPECT_FALSE(std::filesystem::exists(h.DataDir() / SaveManager::SaveKey));

  // The tags are part of the name: the row, the heading and the file must all hold them exactly as
  // typed.
  save->NewSaveInputField()->SetText("Hill <b>60</b>");
  save->OnClickNewSave();
  EXPECT_FALSE(save->NewSavePopup()->ActiveSelf());
  SandboxSaveSlotUI& row = *save->SaveSlots()[0].Get();
  EXPECT_TRUE(row.IsUsed());
  EXPECT_EQ(row.NameText(), "Hill <b>60</b>");
  EXPECT_EQ(row.TilemapSizeText(), "XL");
  EXPECT_EQ(save->CurrentGameText(), "Current game: Hill <b>60</b>");
  SaveData file = File();
  ASSERT_EQ(file.SandboxLevels.count(0), 1u);
  EXPECT_EQ(file.SandboxLevels[0].Name, "Hill <b>60</b>");
  EXPECT_EQ(file.SandboxLevels[0].PlayerUnits.size(), 1u) << "the editor's choices are saved with it";

  // The slot is in use now, so the same click opens the overwrite prompt, filled with the old
  // name.
  save->OnClickSaveSlot(0);
  ASSERT_TRUE(save->OverwriteSavePopup()->ActiveSelf());
  EXPECT_EQ(save->OverwriteSaveInputField()->GetText(), "Hill <b>60</b>");
  save->OverwriteSaveInputField()->SetText("Hill 61");
  save->OnClickOverwriteSave();
  file = File();
  // Still one entry: overwriting replaces the slot and adds none.
  ASSERT_EQ(file.SandboxLevels.size(), 1u);
  EXPECT_EQ(file.SandboxLevels[0].Name, "Hill 61");
  // Shared, the slot becomes a level file of its own.
  EXPECT_TRUE(row.ShareButton()->gameObject().ActiveSelf());
  EXPECT_FALSE(save->SaveSlots()[1].Get()->ShareButton()->gameObject().ActiveSelf());
  save->OnClickShareSlot(0);
  // The file name comes from the slot's new name: "Hill 61" becomes lower case with a hyphen for
  // the space.
  EXPECT_TRUE(std::filesystem::exists(h.DataDir() / "levels" / "hill-61.kwlevel"));
}

TEST_F(SandboxPopupsTest, InTheEditorPlayAsksForArmiesFirstAndASaveKeepsWhatIsOnTheField) {
  h.LoadScene(PopupSceneName);
  Level().ResetToDefault();
  // Placed before the editor's scene loads, because the editor builds its field from the record.
  // The item must come through to the saved slot unchanged.
  Level().PlacedSandboxItems = {{0, -5, 0, false}};
  h.LoadScene(GameManager::SandboxSceneName);
  h.Step(2);
  // This scene has pop-ups of its own, so the fixture's pointers are moved to them. The argument
  // true includes inactive objects, as both pop-ups start hidden.
  config = FindObjectOfType<SandboxConfigPopupUI>(true);
  save = FindObjectOfType<SandboxSaveGamePopupMenuUI>(true);
  ASSERT_TRUE(config && save);
  auto button = [](const char* name) {
    for (ui::Button* b : FindObjectsOfType<ui::Button>())
      if (b->gameObject().Name() == name) return b;
    // The cast gives both return statements the same type, which the lambda's deduced return type
    // requires.
    return static_cast<ui::Button*>(nullptr);
  };
  button("Play")->OnClick().Invoke();
  h.Step();
  EXPECT_TRUE(config->gameObject().ActiveSelf());
  EXPECT_EQ(config->WindowIndex(), 0);
  EXPECT_EQ(SceneManager::ActiveSceneName(), GameManager::SandboxSceneName);
  Choose(Player(), Unit(0, 1));
  Choose(Enemy(), Unit(1, 0));
  // The ground switches at once behind the pop-up; the record hears of it when saved.
  config->PlaySettings()->OnClickPreviousTerrain();
  ASSERT_TRUE(SandboxManager::Instance->Tilemap());
  EXPECT_EQ(SandboxManager::Instance->Tilemap()->GetComponent<TerrainGround>()->Terrain(),
            SandboxLevelData::TERRAIN::Beach);
  // Mud is what the reset left in the record; the step back to Beach has so far changed only the
  // ground on show.
  EXPECT_EQ(Level().Terrain, SandboxLevelData::TERRAIN::Mud);
  config->OnClickClose();
  button("Save")->OnClick().Invoke();
  h.Step();
  save->OnClickSaveSlot(3);
  save->NewSaveInputField()->SetText("Front");
  save->OnClickNewSave();
  // A slot that was never written makes at() throw, which fails the test here.
  const SandboxLevelSaveData slot = File().SandboxLevels.at(3);
  EXPECT_EQ(slot.PlacedSandboxItems, (std::vector<PlacedSandboxItem>{{0, -5, 0, false}}));
  ASSERT_EQ(slot.PlayerUnits.size(), 1u);
  // A saved unit is stored by its place in the campaign: Unit(0, 1) gives 1.
  EXPECT_EQ(slot.PlayerUnits[0].IndexInCampaign, 1);
  EXPECT_EQ(slot.EnemyUnits.size(), 1u);
  EXPECT_EQ(slot.Terrain, static_cast<int>(SandboxLevelData::TERRAIN::Beach));
}

// Pictures of both pop-ups with choices made, into the folder $KW_SANDBOX_SHOTS names.
class SandboxPopupScreenshots : public SandboxPopupsTest, public ::testing::WithParamInterface<PixelSize> {
 protected:
  // Without the variable the test is skipped before any content is loaded, so an ordinary run
  // writes no pictures.
  void SetUp() override {
    auto folder = test::ScreenshotFolder("KW_SANDBOX_SHOTS");
    if (!folder) GTEST_SKIP() << "set KW_SANDBOX_SHOTS to a folder to write the pictures";
    _dir = *folder;
    SetUpAt(GetParam());
  }
  void Shot(const std::string& name) { test::WriteScreenshot(h, _dir, name, GetParam()); }
  std::filesystem::path _dir;
};

// Compares nothing: it walks through the pop-ups' states and writes a picture of each, to be
// judged by eye.
TEST_P(SandboxPopupScreenshots, SetUpAndSave) {
  h.LoadScene(PopupSceneName);
  Level().ResetToDefault();
  Level().Name = "Hill 60";
  Level().PlacedSandboxItems = {{0, -8, 0, false}, {0, 0, 0, false}, {1, 3.5f, 0.5f, false}, {0, 8, 0, false}};
  // Over the editor itself.
  h.LoadScene(GameManager::SandboxSceneName);
  h.Step(2);
  config = FindObjectOfType<SandboxConfigPopupUI>(true);
  save = FindObjectOfType<SandboxSaveGamePopupMenuUI>(true);
  ASSERT_TRUE(config && save);
  config->gameObject().SetActive(true);
  h.Step();
  Choose(Player(), Unit(0, 0));
  Choose(Player(), Unit(0, 2));
  Player().OnClickSelectSupportAttack(*Player().ButtonOf(Attack(0)), *Attack(0));
  Shot("config-player");
  config->OnClickToggleWindow(1);
  Choose(Enemy(), Unit(1, 0));
  Choose(Enemy(), Unit(1, 1));
  Shot("config-enemy");
  config->OnClickToggleWindow(2);
  config->PlaySettings()->OnClickToggleWeather(4);
  config->PlaySettings()->OnClickNextTerrain();
  Shot("config-settings");
  config->OnClickToggleWindow(0);
  // Empties the player's army again, so that the click on Play is refused and the refusal can be
  // pictured.
  Remove(Player(), Unit(0, 0));
  Remove(Player(), Unit(0, 2));
  config->OnClickPlay();
  h.RunFor(0.3);
  Shot("config-refused");
  config->gameObject().SetActive(false);

  SandboxLevelSaveData slot;
  slot.Name = "Verdun <color=#FF0000>road</color>";
  slot.Date = DateTime::Parse("2026-11-09T07:05:00+01:00").value();
  slot.MapSize = 3;
  // Put straight into the used slots, with a fixed name and date, so the picture does not depend
  // on the day of the run. It has to be there before the pop-up is shown, since that is when its
  // rows are pictured.
  GameManager::Instance->UsedSaveSlots[1] = slot;
  save->gameObject().SetActive(true);
  h.Step();
  Shot("save");
  save->OnClickSaveSlot(1);
  h.Step();
  Shot("save-overwrite");
  // Closes the prompt, so that the next picture shows the list after sharing.
  save->OnClickCancelSave();
  save->OnClickShareSlot(1);
  h.RunFor(0.4);
  Shot("save-shared");
}

// Each picture is made at both sizes, to show how the layout holds up on a small screen.
INSTANTIATE_TEST_SUITE_P(Sizes, SandboxPopupScreenshots, ::testing::Values(PixelSize{1280, 720}, PixelSize{640, 360}),
                         test::ScreenshotSizeName());

}  // namespace
}  // namespace kw

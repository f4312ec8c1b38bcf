// The shipped campaigns as a player meets them: every level opens its battle from the save of a
// player who has just reached it, with the units and support attacks its campaign has unlocked by
// then; every unit its waves name comes onto the field and walks on; and everything the game can
// field is fielded somewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/game_content.h"
#include "battle/level_manager.h"
#include "battle/trench.h"
#include "content/campaign_data.h"
#include "content/campaign_level_data.h"
#include "content/chapter_data.h"
#include "content/support_attack_data.h"
#include "content/unit_data.h"
#include "core/game_manager.h"
#include "core/game_run.h"
#include "core/save_file.h"
#include "core/save_manager.h"
#include "harness/game_harness.h"
#include "platform/core/scene_manager.h"
#include "platform/storage/storage.h"
#include "scenes/game_scenes.h"
#include "scenes/level_launch.h"
#include "support/support_attack_kinds.h"
#include "units/unit_controller.h"
#include "units/unit_kinds.h"

namespace kw::test {
namespace {

std::string Join(const std::set<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

std::string KindOf(const std::string& unitTemplate) { return unitTemplate.substr(unitTemplate.rfind('/') + 1); }

class ShippedCampaigns : public ::testing::Test {
 protected:
  void SetUp() override {
    auto loaded = LoadGameContent();
    ASSERT_TRUE(loaded) << loaded.Error;
    run.SetContent(std::move(loaded.Catalog));
    content = run.Content();
    GameManager::RegisterLayers();
    RegisterGameScenes(*content);
    run.SetSkipBriefing(true);
  }

  std::vector<CampaignData*> Playable() const {
    std::vector<CampaignData*> out;
    for (CampaignData* c : content->Campaigns())
      if (!c->ComingSoon()) out.push_back(c);
    return out;
  }
  static std::vector<CampaignLevelData*> Levels(const CampaignData& campaign) {
    std::vector<CampaignLevelData*> out;
    for (ChapterData* chapter : campaign.Chapters())
      for (CampaignLevelData* level : chapter->Levels()) out.push_back(level);
    return out;
  }

  // The save of a player with every campaign before this one finished and `won` of its levels won.
  void WriteProgress(const CampaignData& campaign, int won) {
    SaveData save;
    for (CampaignData* c : content->Campaigns()) {
      save.Campaigns.push_back({c->Name(), c == &campaign ? won : c->TotalLevelsInCampaign(), {}, {}});
      if (c == &campaign) break;
    }
    ASSERT_TRUE(Storage::WriteAllTextAtomic(h.DataDir() / SaveManager::SaveKey, SaveFile::Encode(save)));
  }

  // Opens "campaign:n" (":hard") as --level does; false, with a failure, when its battle does not start.
  bool Open(const std::string& launch) {
    LevelLaunchRequest request;
    std::string error;
    EXPECT_TRUE(ParseLevelLaunch(*content, launch, request, error)) << error;
    if (!request.level) return false;
    RegisterLevelLaunchScene(*content, request);
    h.LoadScene(LevelLaunchSceneName);
    const bool on = h.RunUntil([] { return SceneManager::ActiveSceneName() == GameManager::LevelSceneName && LevelManager::Instance; }, 2);
    EXPECT_TRUE(on) << launch << ": the battle did not open";
    return on;
  }

  GameRun run;
  GameHarness h;
  ContentCatalog* content = nullptr;
};

// Walking each campaign in order, as its player does: each level, normal then hard, opens its own
// battlefield, keeps running for a few seconds, and offers exactly what the campaign has unlocked by then.
TEST_F(ShippedCampaigns, EveryLevelBuildsItsBattleWithWhatItsPlayerHasUnlocked) {
  std::map<std::string, std::string> fieldOwner;
  for (CampaignData* campaign : Playable()) {
    std::map<const void*, bool> authoredUnlocked;
    for (UnitData* u : campaign->Units()) authoredUnlocked[u] = u->Unlocked;
    for (SupportAttackData* a : campaign->SupportAttacks()) authoredUnlocked[a] = a->Unlocked;
    std::set<const void*> offered;
    const std::vector<CampaignLevelData*> levels = Levels(*campaign);
    for (size_t i = 0; i < levels.size(); ++i) {
      CampaignLevelData& level = *levels[i];
      const std::string name = content->CampaignId(campaign) + ":" + std::to_string(i + 1);
      SCOPED_TRACE(name + " " + level.Name());
      // A level tells the player what is special about it before it starts.
      EXPECT_FALSE(level.TextboxMessages().empty()) << "the level has no briefing";
      const auto [owner, fresh] = fieldOwner.emplace(level.LevelPrefab, name);
      EXPECT_TRUE(fresh) << level.LevelPrefab << " is also the battlefield of " << owner->second;
      for (bool hard : {false, true}) {
        WriteProgress(*campaign, static_cast<int>(i) + (hard ? 1 : 0));
        if (HasFatalFailure() || !Open(name + (hard ? ":hard" : ""))) return;
        h.RunFor(3);
        LevelManager& battle = *LevelManager::Instance;
        EXPECT_EQ(battle.GetOutcome(), LevelManager::Outcome::Running);
        EXPECT_EQ(battle.LevelData, &level);
        EXPECT_EQ(FindObjectsOfType<Trench>().size(), content->FindBattlefield(level.LevelPrefab)->Trenches.size());
        if (hard) continue;
        const int won = static_cast<int>(i);
        std::vector<UnitData*> units;
        for (UnitData* u : campaign->Units())
          if (authoredUnlocked[u] || u->CompleteLevelToUnlock() <= won) units.push_back(u);
        std::vector<SupportAttackData*> attacks;
        for (SupportAttackData* a : campaign->SupportAttacks())
          if (authoredUnlocked[a] || a->CompleteLevelToUnlock() <= won) attacks.push_back(a);
        EXPECT_EQ(battle.LevelData->PlayerUnits, units);
        EXPECT_EQ(battle.LevelData->PlayerSupportAttacks, attacks);
        offered.insert(units.begin(), units.end());
        offered.insert(attacks.begin(), attacks.end());
      }
    }
    // Reached in order: each of the campaign's types is on the bar of one of its levels.
    for (UnitData* u : campaign->Units()) EXPECT_TRUE(offered.count(u)) << u->Name() << " never reaches a level's bar";
    for (SupportAttackData* a : campaign->SupportAttacks())
      EXPECT_TRUE(offered.count(a)) << a->Name() << " never reaches a level's bar";
  }
}

// Each level's wave units, sent one of each by the level's own spawner on its own battlefield:
// every one comes onto the field as the enemy's and walks on into it.
TEST_F(ShippedCampaigns, EveryWaveUnitSpawnsAndWalksOn) {
  for (CampaignData* campaign : Playable()) {
    const std::vector<CampaignLevelData*> levels = Levels(*campaign);
    for (size_t i = 0; i < levels.size(); ++i) {
      CampaignLevelData& level = *levels[i];
      const std::string name = content->CampaignId(campaign) + ":" + std::to_string(i + 1);
      SCOPED_TRACE(name + " " + level.Name());
      std::set<UnitData*> kinds;
      for (const EnemySpawnerWave& wave : level.Waves)
        for (const EnemySpawnerWaveUnit& u : wave.Units)
          if (u.Unit && u.AmountToSpawn > 0) kinds.insert(u.Unit);
      // The spawner reads the level's own waves as it goes: they stay replaced for the whole look.
      struct Restore {
        CampaignLevelData& level;
        std::vector<EnemySpawnerWave> waves = level.Waves;
        float firstWave = level.TimeBeforeFirstWave;
        ~Restore() { level.Waves = waves, level.TimeBeforeFirstWave = firstWave; }
      } restore{level};
      EnemySpawnerWave sample;
      sample.SpawnRate = 0.5f;
      sample.TimeBeforeNextWave = 600;
      for (UnitData* u : kinds) sample.Units.push_back({u, 1});
      level.Waves = {sample};
      level.TimeBeforeFirstWave = 0;
      WriteProgress(*campaign, static_cast<int>(i));
      if (HasFatalFailure() || !Open(name)) return;

      // Those standing ready on the battlefield are not the spawner's.
      const std::vector<UnitController*> ready = FindObjectsOfType<UnitController>();
      std::map<UnitController*, float> sent;  // each with where it was first seen
      const auto enemies = [&] {
        for (UnitController* u : FindObjectsOfType<UnitController>())
          if (!u->IsPlayer && kinds.count(u->unitData) && !sent.count(u) &&
              std::find(ready.begin(), ready.end(), u) == ready.end())
            sent[u] = u->transform().Position().x;
        return sent.size() >= kinds.size();
      };
      EXPECT_TRUE(h.RunUntil(enemies, 0.5 * static_cast<double>(kinds.size()) + 3)) << sent.size() << " of " << kinds.size() << " came";
      h.RunFor(3);
      std::set<std::string> missing;
      for (UnitData* kind : kinds) missing.insert(kind->Name());
      LevelManager& battle = *LevelManager::Instance;
      for (const auto& [unit, x] : sent) {
        missing.erase(unit->unitData->Name());
        const float now = unit->transform().Position().x;
        EXPECT_FALSE(unit->IsDead()) << unit->unitData->Name();
        EXPECT_LT(now, x) << unit->unitData->Name() << " stands where it came";
        EXPECT_GT(now, battle.TerrainLeftEdge()) << unit->unitData->Name();
        EXPECT_LT(now, battle.TerrainRightEdge() + 2) << unit->unitData->Name();
      }
      EXPECT_TRUE(missing.empty()) << "never came: " << Join(missing);
    }
  }
}

// Every unit type, kind, vehicle, support attack, weather and battlefield item the game has is
// fielded by some playable campaign or level, and every battlefield is some level's.
TEST_F(ShippedCampaigns, EveryKindIsUsed) {
  std::set<const UnitData*> units;
  std::set<std::string> supportTemplates, weathers, items, fields;
  std::set<const SupportAttackData*> attacks;
  for (CampaignData* campaign : Playable()) {
    units.insert(campaign->Units().begin(), campaign->Units().end());
    attacks.insert(campaign->SupportAttacks().begin(), campaign->SupportAttacks().end());
    for (CampaignLevelData* level : Levels(*campaign)) {
      for (const EnemySpawnerWave& wave : level->Waves)
        for (const EnemySpawnerWaveUnit& u : wave.Units)
          if (u.Unit && u.AmountToSpawn > 0) units.insert(u.Unit);
      if (level->EnemySupportAttacksEnabled) attacks.insert(level->EnemySupportAttacks.begin(), level->EnemySupportAttacks.end());
      weathers.insert(ToString(level->Weather));
      const BattlefieldData& field = *content->FindBattlefield(level->LevelPrefab);
      for (const BattlefieldData::ReadyUnit& ready : field.Units) units.insert(ready.Unit);
      for (const PlacedSandboxItem& item : field.PlacedItems)
        items.insert(content->SandboxItemsDB()[static_cast<size_t>(item.ID)]->LevelPrefab());
      if (!field.Trenches.empty()) items.insert(BattlefieldData::TrenchTemplateName);
    }
  }
  for (const SupportAttackData* a : attacks) supportTemplates.insert(a->SupportAttackPrefab());
  // A coming-soon campaign's placeholder level stands on a battlefield of its own too.
  for (CampaignData* campaign : content->Campaigns())
    for (CampaignLevelData* level : Levels(*campaign)) fields.insert(level->LevelPrefab);

  std::set<std::string> missingUnits, missingKinds, missingAttacks, missingVariants, missingWeathers, missingItems, unusedFields;
  std::set<std::string> usedKinds;
  for (const UnitData* u : units) usedKinds.insert(KindOf(u->UnitPrefab()));
  for (const auto& u : content->AllUnits())
    if (!units.count(u.get())) missingUnits.insert(content->UnitId(u.get()));
  for (const SoldierKind& k : SoldierKinds())
    if (!usedKinds.count(std::string(k.name))) missingKinds.insert(std::string(k.name));
  for (const VehicleKind& k : VehicleKinds())
    if (!usedKinds.count(std::string(k.name))) missingKinds.insert(std::string(k.name));
  const auto& sandbox = content->SandboxSupportAttacks();
  for (const auto& a : content->AllSupportAttacks())
    if (!attacks.count(a.get()) && std::find(sandbox.begin(), sandbox.end(), a.get()) == sandbox.end())
      missingAttacks.insert(a->Name());
  for (const SupportAttackVariant& v : SupportAttackVariants())
    if (!supportTemplates.count(v.TemplateName())) missingVariants.insert(v.TemplateName());
  for (int w = 0; w <= static_cast<int>(LevelData::WEATHER::Sandstorm); ++w)
    if (!weathers.count(ToString(static_cast<LevelData::WEATHER>(w)))) missingWeathers.insert(ToString(static_cast<LevelData::WEATHER>(w)));
  for (const SandboxItemData* item : content->SandboxItemsDB())
    if (!items.count(item->LevelPrefab())) missingItems.insert(item->LevelPrefab());
  for (const auto& field : content->AllBattlefields())
    if (!fields.count(field->TemplateName)) unusedFields.insert(field->TemplateName);

  EXPECT_TRUE(missingUnits.empty()) << "unit types no campaign, wave or battlefield fields: " << Join(missingUnits);
  EXPECT_TRUE(missingKinds.empty()) << "unit kinds and vehicles nobody fields: " << Join(missingKinds);
  EXPECT_TRUE(missingAttacks.empty()) << "support attacks no campaign or level uses: " << Join(missingAttacks);
  EXPECT_TRUE(missingVariants.empty()) << "support attack variants no campaign or level uses: " << Join(missingVariants);
  EXPECT_TRUE(missingWeathers.empty()) << "weathers no level has: " << Join(missingWeathers);
  EXPECT_TRUE(missingItems.empty()) << "battlefield items no campaign battlefield has: " << Join(missingItems);
  EXPECT_TRUE(unusedFields.empty()) << "battlefields no level plays on: " << Join(unusedFields);
}

}  // namespace
}  // namespace kw::test

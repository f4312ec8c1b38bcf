/*
 * Carries the player's progress between the live game objects and the save file. Saving takes a
 * snapshot of the game manager and its campaigns, turns it into text and replaces the file in one
 * atomic write; loading decodes the text and spreads it back by position. Both directions report
 * failure through flags, the log and events instead of passing the caught exception on. They share
 * _keepFileBeforeSave, which a failed load raises and which makes the next save copy the old file
 * aside before writing. Awake has to run before either when no path was given, since it fills in
 * the default.
 */
#include "core/save_manager.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <stdexcept>

#include "base/singleton.h"
#include "core/game_manager.h"
#include "core/sandbox_slots.h"
#include "core/save_file.h"
#include "platform/core/engine.h"
#include "platform/storage/storage.h"

namespace kw {

namespace {

// Compares addresses, not names or contents, so the item must be the very object the list points
// to. Gives -1 when it is absent.
template <class T>
int PositionOf(const std::vector<T*>& list, const T* item) {
  auto it = std::find(list.begin(), list.end(), item);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

}  // namespace

// A path given to the constructor is kept; only an empty one is replaced by the default.
void SaveManager::Awake() {
  ClaimInstance(Instance, *this);
  if (_savePath.empty()) _savePath = Storage::DataDir() / SaveKey;
}

void SaveManager::OnDestroy() { ReleaseInstance(Instance, *this); }

SaveData SaveManager::BuildSaveData(const GameManager& game) const {
  SaveData data;
  data.SpecialCurrencyAmount = game.SpecialCurrencyAmount();
  // Both lists stop at the first locked entry, so the file holds prefixes of the content's
  // lists and entry k always belongs to position k.
  for (const CampaignData* campaign : game.Campaigns()) {
    if (!campaign->Unlocked) break;
    CampaignSaveData record;
    // The names are written for the record only: Apply matches by position and never reads them.
    // Reordering campaigns or units in the content would therefore hand old progress to a
    // different entry.
    record.Name = campaign->Name();
    record.LevelsCompleted = campaign->LevelsCompleted;
    record.HardModeLevelsCompleted = campaign->HardModeLevelsCompleted;
    for (const UnitData* unit : campaign->Units()) {
      // With units unlocked yes, yes, no, yes, two records are written and the fourth unit's
      // upgrades are not.
      if (!unit->Unlocked) break;
      record.Units.push_back(UnitSaveData{unit->Name(), unit->HealthDB().CurrentUpgradeIndex,
                                          unit->DamageDB().CurrentUpgradeIndex,
                                          unit->AccuracyDB().CurrentUpgradeIndex});
    }
    data.Campaigns.push_back(std::move(record));
  }
  data.SandboxLevels = game.UsedSaveSlots;
  data.FreeCoinsAd = TempSaveData.FreeCoinsAd;
  return data;
}

bool SaveManager::Save() {
  // A read-only manager returns before the failure path, so LastSaveFailed stays as it was and
  // OnSaveFailed is not raised.
  if (_readOnly) return false;
  try {
    if (!GameManager::Instance) throw std::runtime_error("no game manager");
    // The text is complete before the disk is touched, so an error while building or encoding it
    // leaves the existing file alone.
    std::string text = SaveFile::Encode(BuildSaveData(*GameManager::Instance));
    // This must come before the write, which would replace the only copy of the file that failed
    // to load.
    if (_keepFileBeforeSave && !KeepBrokenFile())
      throw std::runtime_error("the file that failed to load could not be kept at " + BrokenPath().string() +
                               "; it is left as it is");
    if (!Storage::WriteAllTextAtomic(_savePath, text)) throw std::runtime_error("the file could not be written");
    _lastSaveFailed = false;
    return true;
  } catch (const std::exception& e) {
    spdlog::error("Cannot save file at {}: {}", _savePath.string(), e.what());
  }
  _lastSaveFailed = true;
  OnSaveFailed.Invoke();
  return false;
}

bool SaveManager::KeepBrokenFile() {
  std::error_code ec;
  if (!std::filesystem::exists(_savePath, ec)) {
    _keepFileBeforeSave = false;  // gone since: nothing left to keep
    return true;
  }
  // The text is copied as read, without decoding, because decoding may be exactly what failed.
  auto text = Storage::ReadAllText(_savePath);
  // On failure _keepFileBeforeSave stays set, which is what makes the next Save try again.
  if (!text || !Storage::WriteAllTextAtomic(BrokenPath(), *text)) return false;
  spdlog::warn("The save file at {} failed to load; it is kept at {}", _savePath.string(), BrokenPath().string());
  _keepFileBeforeSave = false;
  return true;
}

void SaveManager::LoadProblem(spdlog::level::level_enum level, std::string message) {
  // The message is passed as an argument, not as the format, so braces in a path or an error text
  // are printed as they are.
  spdlog::log(level, "{}", message);
  _loadProblems.push_back(std::move(message));
}

void SaveManager::Apply(SaveData& data, GameManager& game) {
  game.SetSpecialCurrencyAmount(data.SpecialCurrencyAmount);
  const auto& campaigns = game.Campaigns();
  for (std::size_t k = 0; k < data.Campaigns.size(); ++k) {
    // Fewer records than campaigns is normal, since saving stops at the first locked one. With 3
    // campaigns, a fourth record (k = 3) throws and the load counts as failed.
    if (k >= campaigns.size())
      throw std::runtime_error("the file holds " + std::to_string(data.Campaigns.size()) +
                               " campaign records, the game has " + std::to_string(campaigns.size()));
    CampaignData& campaign = *campaigns[k];
    CampaignSaveData& record = data.Campaigns[k];
    const std::string where = "Save file at " + _savePath.string() + ": /Campaigns/" + std::to_string(k);
    campaign.Populate(record.LevelsCompleted, std::move(record.HardModeLevelsCompleted));
    // Populate decides which value the campaign accepts; a difference from the record means the
    // saved one was not taken. That is logged and loading goes on.
    if (campaign.LevelsCompleted != record.LevelsCompleted)
      LoadProblem(spdlog::level::warn, where + "/LevelsCompleted: " + std::to_string(record.LevelsCompleted) +
                                           " is outside 0.." + std::to_string(campaign.TotalLevelsInCampaign()) +
                                           "; read as " + std::to_string(campaign.LevelsCompleted));
    for (std::size_t j = 0; j < record.Units.size(); ++j) {
      if (j >= campaign.Units().size())
        throw std::runtime_error("campaign " + std::to_string(k) + " has " + std::to_string(record.Units.size()) +
                                 " unit records, the game has " + std::to_string(campaign.Units().size()));
      UnitData& unit = *campaign.Units()[j];
      const UnitSaveData& saved = record.Units[j];
      unit.Populate(saved.HealthUpgradeIndex, saved.DamageUpgradeIndex, saved.AccuracyUpgradeIndex);
      // Changes nothing itself: it only reports an index that Populate did not take over as saved.
      auto reset = [&](const char* name, int savedIndex, int readIndex) {
        if (savedIndex == readIndex) return;
        LoadProblem(spdlog::level::warn, where + "/Units/" + std::to_string(j) + "/" + name + ": " +
                                             std::to_string(savedIndex) + " is outside 0.." +
                                             std::to_string(UnitData::MaxUpgradeLevelIndex) + "; read as " +
                                             std::to_string(readIndex));
      };
      reset("HealthUpgradeIndex", saved.HealthUpgradeIndex, unit.HealthDB().CurrentUpgradeIndex);
      reset("DamageUpgradeIndex", saved.DamageUpgradeIndex, unit.DamageDB().CurrentUpgradeIndex);
      reset("AccuracyUpgradeIndex", saved.AccuracyUpgradeIndex, unit.AccuracyDB().CurrentUpgradeIndex);
    }
    // Unlocks are worked out again from the campaign's accepted LevelsCompleted, not the raw
    // record, so this has to follow Populate. It covers units without a record too.
    for (UnitData* unit : campaign.Units()) unit->ShouldUnlock(campaign.LevelsCompleted);
    for (SupportAttackData* attack : campaign.SupportAttacks()) attack->ShouldUnlock(campaign.LevelsCompleted);
    campaign.ShouldUnlockNextCampaign(campaigns);
  }
  for (auto& [slot, record] : data.SandboxLevels)
    for (const std::string& problem : CheckSandboxSlot(record, game))
      LoadProblem(spdlog::level::warn,
                  "Save file at " + _savePath.string() + ": /SandboxLevels/" + std::to_string(slot) + "/" + problem);
  // Replaces the slots in memory instead of merging them, and empties the decoded data, so the
  // check above has to run first.
  game.UsedSaveSlots = std::move(data.SandboxLevels);
  TempSaveData.FreeCoinsAd = data.FreeCoinsAd;
}

void SaveManager::Load() {
  _loadProblems.clear();
  _loadFailed = false;
  _keepFileBeforeSave = false;
  std::error_code ec;
  if (!std::filesystem::exists(_savePath, ec)) {
    OnLoadFinished.Invoke();
    LoadProblem(spdlog::level::warn, "Cannot load file at " + _savePath.string() + ". File does not exist");
    return;
  }
  bool finished = false;
  try {
    std::string why;
    auto text = Storage::ReadAllText(_savePath, &why);
    if (!text) throw std::runtime_error("the file could not be read: " + why);
    std::vector<std::string> repaired, ignored;
    SaveData data = SaveFile::Decode(*text, &repaired, &ignored);
    for (const std::string& line : repaired)
      LoadProblem(spdlog::level::warn, "Save file at " + _savePath.string() + ": " + line);
    // Unknown properties go to the log only; unlike repairs they do not appear in LoadProblems.
    for (const std::string& path : ignored)
      spdlog::warn("Save file at {}: {}: unknown property; skipped", _savePath.string(), path);
    if (!GameManager::Instance) throw std::runtime_error("no game manager");
    Apply(data, *GameManager::Instance);
    // Set before the event is raised: if a listener throws, the error is logged, but the file is
    // not treated as broken and the event is not raised a second time.
    finished = true;
    OnLoadFinished.Invoke();
  } catch (const std::exception& e) {
    LoadProblem(spdlog::level::err, "Cannot load file at " + _savePath.string() + ": " + e.what());
    if (!finished) {
      _loadFailed = true;
      _keepFileBeforeSave = true;
      // In read-only mode no copy is attempted and the flag stays set, so BrokenFileKept reports
      // false.
      if (!_readOnly && !KeepBrokenFile())
        spdlog::warn("The file that failed to load could not be kept at {}; the next save tries again",
                     BrokenPath().string());
      OnLoadFinished.Invoke();
    }
  }
}

SandboxLevelSaveData SaveManager::CreateSandboxLevelSaveData() const {
  SandboxLevelSaveData record;
  if (!GameManager::Instance) return record;
  const GameManager& game = *GameManager::Instance;
  const SandboxLevelData& level = game.SandboxLevelData();
  record.Name = level.Name;
  record.StartMoney = level.StartMoney;
  record.MoneyIncrease = level.MoneyIncrease;
  record.AIDifficulty = static_cast<int>(level.AIDifficulty);
  record.Weather = static_cast<int>(level.Weather);
  record.Terrain = static_cast<int>(level.Terrain);
  record.MapSize = static_cast<int>(level.MapSize);
  record.Date = DateTime::Now();
  record.PlacedSandboxItems = level.PlacedSandboxItems;

  // A unit is stored as the first campaign that lists it and its place in that list.
  auto reference = [&](const UnitData* unit) -> std::optional<SandboxLevelSelectableSaveData> {
    const auto& campaigns = game.Campaigns();
    for (std::size_t c = 0; c < campaigns.size(); ++c) {
      int index = PositionOf(campaigns[c]->Units(), unit);
      if (index >= 0) return SandboxLevelSelectableSaveData{static_cast<int>(c), index};
    }
    spdlog::error("sandbox unit '{}' belongs to no campaign; it is left out of the slot", unit->Name());
    return std::nullopt;
  };
  if (!level.Waves.empty()) {
    // Only the first wave is stored; later waves do not reach the record.
    const auto& slots = level.Waves[0].Units;
    for (std::size_t i = 0; i < slots.size(); ++i) {
      if (slots[i].Unit) {
        if (auto ref = reference(slots[i].Unit)) record.EnemyUnits.push_back(*ref);
      }
      // Positions beyond the size the record starts with are skipped, not appended.
      if (i < record.EnemyUnitsSpawnAmount.size()) record.EnemyUnitsSpawnAmount[i] = slots[i].AmountToSpawn;
    }
  }
  for (const UnitData* unit : level.PlayerUnits)
    if (auto ref = reference(unit)) record.PlayerUnits.push_back(*ref);
  // Emptied first so that the list holds just the level's own choices, whatever the record starts
  // with.
  record.PlayerSupportAttacks.clear();
  for (const SupportAttackData* attack : level.PlayerSupportAttacks) {
    int index = PositionOf(game.SandboxSupportAttacks(), attack);
    if (index >= 0) record.PlayerSupportAttacks.push_back(index);
    else spdlog::error("support attack '{}' is not a sandbox support attack; it is left out of the slot", attack->Name());
  }
  return record;
}

}  // namespace kw

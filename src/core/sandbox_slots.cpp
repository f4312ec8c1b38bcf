/*
 * Checks sandbox slot records against the loaded content and moves them between the slot map, the
 * working level and shared level files. An imported file is decoded, then checked, then put in the
 * map and saved; a restore later turns the record's positions back into content pointers. Records
 * hold units and support attacks as plain indices, so each lookup tests the range first.
 * SlotChecker edits the record it is given and collects one line for each thing it changed.
 */
#include "core/sandbox_slots.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <spdlog/spdlog.h>
#include <limits>

#include "content/battlefield_data.h"
#include "core/game_manager.h"
#include "core/save_file.h"
#include "core/save_manager.h"
#include "platform/storage/storage.h"

namespace kw {

namespace {

using TERRAIN = SandboxLevelData::TERRAIN;
using MAP_SIZE = SandboxLevelData::MAP_SIZE;

// Each choice is stored as a plain int and is valid from 0 to its count minus 1, so Terrain runs
// 0..5. A choice added to the content needs its count raised here, or the checker replaces it with
// the fallback.
constexpr int TerrainCount = 6, MapSizeCount = 4, WeatherCount = 8, AIDifficultyCount = 3;
constexpr int MaxPlayerUnits = 5, MaxPlayerSupportAttacks = 2;
// Indexed by enemy slot, and read only for positions a record's own list does not reach.
constexpr int DefaultSpawnAmounts[SandboxLevelData::EnemyLoadoutSlots] = {20, 15, 10, 5, 1};

bool InRange(int v, int count) { return v >= 0 && v < count; }

// Null when either index is negative or past its list. The campaign index has to be tested first,
// because the unit list it leads to is read next.
UnitData* UnitOf(const SandboxLevelSelectableSaveData& ref, const GameManager& game) {
  const auto& campaigns = game.Campaigns();
  if (!InRange(ref.CampaignIndex, static_cast<int>(campaigns.size()))) return nullptr;
  const auto& units = campaigns[ref.CampaignIndex]->Units();
  if (!InRange(ref.IndexInCampaign, static_cast<int>(units.size()))) return nullptr;
  return units[ref.IndexInCampaign];
}

std::string RefText(const SandboxLevelSelectableSaveData& ref) {
  return "campaign " + std::to_string(ref.CampaignIndex) + ", unit " + std::to_string(ref.IndexInCampaign);
}

// Serves one check: it holds references to the caller's record and the game, so both must outlive
// it, and Run moves the problem list out at the end.
class SlotChecker {
 public:
  SlotChecker(SandboxLevelSaveData& slot, const GameManager& game) : _slot(slot), _game(game) {}

  std::vector<std::string> Run() {
    CheckName();
    // The choices come before the items because CheckItems casts MapSize to its enum to get the
    // map's width. A MapSize of 7 becomes Medium here, and the items are then measured against
    // Medium.
    CheckChoice("Terrain", _slot.Terrain, TerrainCount, static_cast<int>(TERRAIN::Mud), "Mud");
    CheckChoice("MapSize", _slot.MapSize, MapSizeCount, static_cast<int>(MAP_SIZE::Medium), "Medium");
    CheckChoice("Weather", _slot.Weather, WeatherCount, 0, "Cloudy");
    CheckChoice("AIDifficulty", _slot.AIDifficulty, AIDifficultyCount, 1, "Balanced");
    CheckUnits("EnemyUnits", _slot.EnemyUnits, SandboxLevelData::EnemyLoadoutSlots);
    CheckSpawnAmounts();
    CheckUnits("PlayerUnits", _slot.PlayerUnits, MaxPlayerUnits);
    CheckSupportAttacks();
    CheckItems();
    return std::move(_problems);
  }

 private:
  void Problem(const std::string& path, const std::string& what) { _problems.push_back(path + ": " + what); }

  // Control characters go (a name is one line); a name past the prompts' limit is cut to it.
  void CheckName() {
    // An absent name stays absent and does not become an empty one.
    if (!_slot.Name) return;
    std::string clean;
    // Counts UTF-8 characters, not bytes, so accented names get the same length as plain ones.
    int characters = 0;
    bool cut = false, dropped = false;
    for (char c : *_slot.Name) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x20 || byte == 0x7F) {
        dropped = true;
        continue;
      }
      // UTF-8 continuation bytes have the form 10xxxxxx, so a byte that does not match starts a
      // character. The two bytes C3 A9 count as one.
      const bool starts = (byte & 0xC0) != 0x80;
      // Only a starting byte can set the cut, so the name never ends in the middle of a character.
      // With a limit of 40, the 41st start sets it, and a name of exactly 40 passes whole. The
      // loop runs on after the cut, so control characters further along are still reported.
      if (starts && characters == SandboxLevelNameLimit) cut = true;
      if (cut) continue;
      if (starts) ++characters;
      clean += c;
    }
    if (dropped) Problem("Name", "control characters left out");
    if (cut) Problem("Name", "longer than " + std::to_string(SandboxLevelNameLimit) + " characters; cut");
    _slot.Name = std::move(clean);
  }

  void CheckChoice(const char* path, int& value, int count, int fallback, const char* fallbackName) {
    if (InRange(value, count)) return;
    // The message is built before the value is replaced, so it shows what the record held: a
    // Weather of 9 gives "9 is outside 0..7; read as Cloudy".
    Problem(path, std::to_string(value) + " is outside 0.." + std::to_string(count - 1) + "; read as " + fallbackName);
    value = fallback;
  }

  // Unknown units, the same unit twice and more than the loadout holds are left out.
  void CheckUnits(const std::string& path, std::vector<SandboxLevelSelectableSaveData>& refs, int limit) {
    std::vector<SandboxLevelSelectableSaveData> kept;
    // Holds the resolved units of the kept references, so repeats are found by comparing units and
    // not index pairs.
    std::vector<const UnitData*> seen;
    for (std::size_t i = 0; i < refs.size(); ++i) {
      const std::string at = path + "/" + std::to_string(i);
      const UnitData* unit = UnitOf(refs[i], _game);
      // The limit is tested last, so unknown and repeated units use up no place: six references
      // with one repeat still fill a loadout of five. The reported index is the position in the
      // original list, not in the kept one.
      if (!unit) Problem(at, "no unit at " + RefText(refs[i]) + "; skipped");
      else if (std::find(seen.begin(), seen.end(), unit) != seen.end()) Problem(at, unit->Name() + " twice; skipped");
      else if (static_cast<int>(kept.size()) == limit)
        Problem(at, "more than " + std::to_string(limit) + " units; skipped");
      else {
        kept.push_back(refs[i]);
        seen.push_back(unit);
      }
    }
    refs = std::move(kept);
  }

  void CheckSpawnAmounts() {
    auto& amounts = _slot.EnemyUnitsSpawnAmount;
    const int slots = SandboxLevelData::EnemyLoadoutSlots;
    if (static_cast<int>(amounts.size()) != slots) {
      Problem("EnemyUnitsSpawnAmount", std::to_string(amounts.size()) + " entries for " + std::to_string(slots) +
                                           " slots; the missing ones read as the defaults");
      // Runs only when the list is short; the resize after it cuts a long one. With five slots,
      // {7, 8} becomes {7, 8, 10, 5, 1}, and a list of seven keeps its first five.
      for (int i = static_cast<int>(amounts.size()); i < slots; ++i) amounts.push_back(DefaultSpawnAmounts[i]);
      amounts.resize(slots);
    }
  }

  void CheckSupportAttacks() {
    const int count = static_cast<int>(_game.SandboxSupportAttacks().size());
    // The same order of tests as for units, but repeats are compared by index, since the record
    // stores nothing else.
    std::vector<int> kept;
    const auto& attacks = _slot.PlayerSupportAttacks;
    for (std::size_t i = 0; i < attacks.size(); ++i) {
      const std::string at = "PlayerSupportAttacks/" + std::to_string(i);
      if (!InRange(attacks[i], count)) Problem(at, "no support attack at " + std::to_string(attacks[i]) + "; skipped");
      else if (std::find(kept.begin(), kept.end(), attacks[i]) != kept.end()) Problem(at, "chosen twice; skipped");
      else if (static_cast<int>(kept.size()) == MaxPlayerSupportAttacks)
        Problem(at, "more than " + std::to_string(MaxPlayerSupportAttacks) + " support attacks; skipped");
      else kept.push_back(attacks[i]);
    }
    _slot.PlayerSupportAttacks = std::move(kept);
  }

  // In list order, so of two trenches too close together the first one stays.
  void CheckItems() {
    const auto& catalogue = _game.SandboxItemsDB();
    // Items may stand from -half to half. The cast relies on Run having put MapSize in range
    // already.
    const float half = MapHalfWidth(static_cast<MAP_SIZE>(_slot.MapSize));
    std::vector<PlacedSandboxItem> kept;
    std::vector<float> trenchesX;
    for (std::size_t i = 0; i < _slot.PlacedSandboxItems.size(); ++i) {
      const PlacedSandboxItem& item = _slot.PlacedSandboxItems[i];
      const std::string at = "PlacedSandboxItems/" + std::to_string(i);
      if (!InRange(item.ID, static_cast<int>(catalogue.size()))) {
        Problem(at, "unknown item id " + std::to_string(item.ID) + "; skipped");
        continue;
      }
      // The comparisons are written as negations so that a NaN position, for which every
      // comparison is false, is rejected too. Positions exactly on a bound are accepted.
      if (!(std::fabs(item.PositionX) <= half) || !(item.PositionY >= BattlefieldData::MinItemY) ||
          !(item.PositionY <= BattlefieldData::MaxItemY)) {
        Problem(at, "(" + std::to_string(item.PositionX) + ", " + std::to_string(item.PositionY) +
                        ") is outside the map; skipped");
        continue;
      }
      // Trenches are told by the prefab their catalogue entry names, not by a fixed id. The index
      // is valid because of the id test above.
      if (catalogue[item.ID]->LevelPrefab() == BattlefieldData::TrenchTemplateName) {
        const bool tooClose = std::any_of(trenchesX.begin(), trenchesX.end(), [&](float x) {
          // A gap of exactly the minimum still counts as too close.
          return std::fabs(x - item.PositionX) <= BattlefieldData::MinTrenchSpacing;
        });
        if (tooClose) {
          Problem(at, "a trench too close to another; skipped");
          continue;
        }
        // Only kept trenches are recorded, so a skipped one blocks nobody. With a spacing of 10,
        // trenches at 0, 6 and 12 lose the second and keep the third.
        trenchesX.push_back(item.PositionX);
      }
      kept.push_back(item);
    }
    _slot.PlacedSandboxItems = std::move(kept);
  }

  SandboxLevelSaveData& _slot;
  const GameManager& _game;
  std::vector<std::string> _problems;
};

}  // namespace

bool IsBlankLevelName(const std::optional<std::string>& name) {
  // An empty name passes all_of with no characters to test, so it is blank. The cast matters
  // because isspace is undefined for negative char values.
  return !name || std::all_of(name->begin(), name->end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

std::vector<std::string> CheckSandboxSlot(SandboxLevelSaveData& slot, const GameManager& game) {
  return SlotChecker(slot, game).Run();
}

void RestoreSandboxLevel(const SandboxLevelSaveData& slot, SandboxLevelData& level, const GameManager& game) {
  // Must come first: the lists below are appended to, not assigned, and whatever the record does
  // not cover keeps its default.
  level.ResetToDefault();
  level.Name = slot.Name;
  level.StartMoney = slot.StartMoney;
  level.MoneyIncrease = slot.MoneyIncrease;
  level.AIDifficulty = static_cast<LevelData::AIDIFFICULTY>(slot.AIDifficulty);
  level.Weather = static_cast<LevelData::WEATHER>(slot.Weather);
  level.Terrain = static_cast<TERRAIN>(slot.Terrain);
  level.MapSize = static_cast<MAP_SIZE>(slot.MapSize);
  level.PlacedSandboxItems.insert(level.PlacedSandboxItems.end(), slot.PlacedSandboxItems.begin(),
                                  slot.PlacedSandboxItems.end());
  // The enemy loadout lives in the first wave, so the level must have one after the reset. Unit k
  // and amount k belong to the same slot, and both loops stop at the shorter list.
  auto& waveSlots = level.Waves[0].Units;
  for (std::size_t k = 0; k < slot.EnemyUnits.size() && k < waveSlots.size(); ++k)
    waveSlots[k].Unit = UnitOf(slot.EnemyUnits[k], game);
  for (std::size_t i = 0; i < slot.EnemyUnitsSpawnAmount.size() && i < waveSlots.size(); ++i)
    waveSlots[i].AmountToSpawn = slot.EnemyUnitsSpawnAmount[i];
  // Player units form a plain list, so an unresolved reference is left out. An enemy slot takes
  // the null instead, which keeps the later slots in place.
  for (const auto& ref : slot.PlayerUnits)
    if (UnitData* unit = UnitOf(ref, game)) level.PlayerUnits.push_back(unit);
  const auto& attacks = game.SandboxSupportAttacks();
  for (int index : slot.PlayerSupportAttacks)
    if (InRange(index, static_cast<int>(attacks.size()))) level.PlayerSupportAttacks.push_back(attacks[index]);
}

void SaveSandboxLevelIntoSlot(int slot, const std::string& name, GameManager& game, SaveManager& save) {
  // The name is set before the record is made from the working level, so that the slot carries it.
  game.SandboxLevelData().Name = name;
  game.UsedSaveSlots[slot] = save.CreateSandboxLevelSaveData();
  save.Save();
}

void ClearSandboxSlot(int slot, GameManager& game, SaveManager& save) {
  // Erase reports how many entries went; with none gone the save file is not rewritten.
  if (game.UsedSaveSlots.erase(slot) == 0) return;
  save.Save();
}

std::filesystem::path SharedLevelsFolder() { return Storage::DataDir() / "levels"; }

std::vector<std::filesystem::path> SharedLevelFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // With the error code passed in, a folder that cannot be opened, such as one not yet created,
  // gives an empty list and no exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.is_regular_file(ec) && entry.path().extension() == SharedLevelExtension) files.push_back(entry.path());
  // Directory iteration has no promised order, so the list is sorted to stay the same between
  // calls.
  std::sort(files.begin(), files.end());
  return files;
}

namespace {

// Letters and digits of the name in lower case, every other run as one hyphen.
std::string FileStem(const std::optional<std::string>& name) {
  std::string stem;
  for (char c : name.value_or("")) {
    const auto byte = static_cast<unsigned char>(c);
    // Only ASCII letters and digits pass, whatever the locale says of higher bytes. "Côte 304!"
    // gives "c-te-304": both bytes of the ô fall into one hyphen, and the last hyphen is trimmed.
    if (std::isalnum(byte) && byte < 0x80) stem += static_cast<char>(std::tolower(byte));
    else if (!stem.empty() && stem.back() != '-') stem += '-';
  }
  while (!stem.empty() && stem.back() == '-') stem.pop_back();
  if (stem.size() > 40) stem.resize(40);
  // A name with no ASCII letter or digit leaves nothing, so the file is called "level".
  return stem.empty() ? "level" : stem;
}

}  // namespace

std::optional<std::filesystem::path> ExportSandboxSlot(int slot, const GameManager& game,
                                                       const std::filesystem::path& folder) {
  auto it = game.UsedSaveSlots.find(slot);
  if (it == game.UsedSaveSlots.end()) return std::nullopt;
  std::error_code ec;
  // The error is not looked at here; a folder that could not be made shows up when the file is
  // written.
  std::filesystem::create_directories(folder, ec);
  const std::string stem = FileStem(it->second.Name);
  std::filesystem::path file = folder / (stem + SharedLevelExtension);
  // Rebuilt from the stem each time, so suffixes do not pile up: hill-60, hill-60-2, hill-60-3.
  // Earlier exports keep their files.
  for (int n = 2; std::filesystem::exists(file, ec); ++n) file = folder / (stem + "-" + std::to_string(n) + SharedLevelExtension);
  std::string text;
  // Encoding throws on a position that is not finite. It is finished before any file is written,
  // so a failure here leaves nothing behind.
  try {
    text = SaveFile::EncodeLevelFile(it->second);
  } catch (const std::exception& e) {
    spdlog::error("Cannot share slot {}: {}", slot, e.what());
    return std::nullopt;
  }
  if (!Storage::WriteAllTextAtomic(file, text)) {
    spdlog::error("Cannot write the level file {}", file.string());
    return std::nullopt;
  }
  spdlog::info("Slot {} shared as {}", slot, file.string());
  return file;
}

// The slot map is touched only once the file has been read, decoded and checked, so each early
// return leaves the game as it was, with result.slot still -1.
SandboxLevelImport ImportSandboxLevel(const std::filesystem::path& file, GameManager& game, SaveManager& save) {
  SandboxLevelImport result;
  // Finds the lowest free number: with 0, 1 and 3 used it stops at 2.
  int free = 0;
  while (free < game.SaveSlotsAmount() && game.UsedSaveSlots.count(free)) ++free;
  if (free >= game.SaveSlotsAmount()) {
    result.error = "every slot is used";
    return result;
  }
  std::string why;
  auto text = Storage::ReadAllText(file, &why);
  if (!text) {
    result.error = "the file could not be read: " + why;
    spdlog::warn("Cannot import {}: {}", file.string(), result.error);
    return result;
  }
  SandboxLevelSaveData level;
  std::vector<std::string> ignored;
  try {
    // A malformed file is refused whole here, while entries that merely do not fit the content are
    // dropped one by one by the check below.
    level = SaveFile::DecodeLevelFile(*text, &ignored);
  } catch (const std::exception& e) {
    result.error = e.what();
    spdlog::warn("Cannot import {}: {}", file.string(), result.error);
    return result;
  }
  // Unknown properties go to the log only and are not part of result.problems.
  for (const std::string& path : ignored) spdlog::warn("Level file {}: {}: unknown property; skipped", file.string(), path);
  result.problems = CheckSandboxSlot(level, game);
  for (const std::string& problem : result.problems) spdlog::warn("Level file {}: /Level/{}", file.string(), problem);
  // Replaces the date the file carried with the time of import.
  level.Date = DateTime::Now();
  game.UsedSaveSlots[free] = std::move(level);
  save.Save();
  result.slot = free;
  return result;
}

}  // namespace kw

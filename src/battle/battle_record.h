#pragma once
// A battle as a small JSON file: which level, the seed its streams started from, the bar it was
// fought with, the commands with the battle frame each was applied at, how many frames it ran
// and the digest it ended on. A replay opens the level with the seed, applies the commands at
// their frames and, after as many frames, must end on the same digest.
//
//   {"format": "kestrowan-replay", "version": 1, "level": "aldmark:3", "seed": 123,
//    "units": ["aldmark_rifleman", ...], "upgrades": [[0, 1, 0], ...], "supportAttacks": [...], "briefing": false, "frames": 7199,
//    "digest": "70bd7d02d1e21143",
//    "commands": [{"step": 12, "cmd": "buy", "slot": 0},
//                 {"step": 300, "cmd": "attack", "trench": 1, "slot": 2},
//                 {"step": 420, "cmd": "support", "slot": 0, "x": 3.5, "y": 1.25}, ...]}
//
// A sandbox battle ("level": "sandbox") has no level to name elsewhere, so it carries its level
// whole, as a shared level file holds it, under "sandboxLevel" (from version 2): it replays in
// any data folder, whatever its slots hold.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "battle/battle_command.h"
#include "core/save_data.h"

namespace kw {

struct RecordedCommand {
  int step = 0;
  BattleCommand command;
  bool operator==(const RecordedCommand&) const = default;
};

struct BattleRecord {
  // 2: a sandbox battle carries its level. Version 1 files are still read.
  static constexpr int FormatVersion = 2;

  std::string level;  // as --level names it: "aldmark:3", "aldmark:3:hard"
  uint64_t seed = 0;
  std::vector<std::string> units;           // the unit bar, slot by slot (unit ids)
  std::vector<std::array<int, 3>> upgrades; // each bar unit's health, damage and accuracy levels
  std::vector<std::string> supportAttacks;  // the support-attack slots (ids)
  bool briefing = false;                    // the battle opened with its briefing
  int frames = 0;                           // battle frames run, the set-up frame included
  std::string digest;
  std::vector<RecordedCommand> commands;    // in the order applied
  std::optional<SandboxLevelSaveData> sandboxLevel;  // a sandbox battle's level; none for a campaign's
};

std::string BattleRecordJson(const BattleRecord& record);
// The record in the text, or nothing with one line in *error saying why: not JSON, another
// format or version, a field missing or of the wrong kind, an unknown command, commands out of
// order, upgrades not one set of three levels to each unit, a step before the first the battle takes orders at or beyond its end,
// or a sandbox battle without its level or with one that is not a whole level file. The level's entries are not checked
// against the content here (CheckSandboxSlot needs the game).
std::optional<BattleRecord> ParseBattleRecord(const std::string& text, std::string* error);
// Reads and parses the file; a missing or empty file is refused the same way.
std::optional<BattleRecord> LoadBattleRecord(const std::filesystem::path& path, std::string* error);
// Whole, through a temporary file; false with *error set when it cannot be written.
bool WriteBattleRecord(const std::filesystem::path& path, const BattleRecord& record, std::string* error);

}  // namespace kw

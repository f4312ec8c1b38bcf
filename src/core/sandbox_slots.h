#pragma once
// The sandbox's save slots: checking a slot record against the content, saving the working level
// into a slot, restoring one into it and clearing one. Saving and clearing write the save file at
// once.
//
// A slot comes from the save file or from a shared level file, either of which may be hand-edited
// or older than the content: CheckSandboxSlot drops what the game cannot stand on (an unknown item
// or unit, an item off the map, a trench too close to another) and replaces a value out of range,
// one line each, and keeps the rest. RestoreSandboxLevel expects a checked record.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/save_data.h"

namespace kw {

class GameManager;
class SaveManager;

// The longest level name the save prompts take; a longer one from a file is cut to it.
inline constexpr int SandboxLevelNameLimit = 40;

// A name is blank when absent, empty or only white space.
bool IsBlankLevelName(const std::optional<std::string>& name);

// Fixes the record in place; returns what it dropped or replaced, each as "<path>: <what>", the
// path relative to the record ("PlacedSandboxItems/2").
std::vector<std::string> CheckSandboxSlot(SandboxLevelSaveData& slot, const GameManager& game);

// Resets the working level and copies the slot into it.
void RestoreSandboxLevel(const SandboxLevelSaveData& slot, SandboxLevelData& level, const GameManager& game);

// Names the working level, stores it (dated now) under the slot, replacing what was there, and
// saves the file. The editor has written its state into the working level first.
void SaveSandboxLevelIntoSlot(int slot, const std::string& name, GameManager& game, SaveManager& save);

// Removes the slot and saves the file; nothing for an empty slot.
void ClearSandboxSlot(int slot, GameManager& game, SaveManager& save);

// Shared levels: a slot written as a file of its own, "*.kwlevel", in <data dir>/levels.
inline constexpr const char* SharedLevelExtension = ".kwlevel";
std::filesystem::path SharedLevelsFolder();
// The level files of the folder, by file name.
std::vector<std::filesystem::path> SharedLevelFiles(const std::filesystem::path& folder);
// Writes the slot into folder (created if need be) under a file name made from the level's name
// ("Hill 60" as "hill-60.kwlevel", numbered on when taken); none when the slot is empty or the
// file could not be written (the log says why).
std::optional<std::filesystem::path> ExportSandboxSlot(int slot, const GameManager& game,
                                                       const std::filesystem::path& folder);

struct SandboxLevelImport {
  int slot = -1;                      // where it went; -1 when it was not taken
  std::vector<std::string> problems;  // what the check skipped, as for the save file
  std::string error;                  // why it was not taken
};
// Reads a level file, checks it entry by entry like a slot of the save file, stores it (dated
// now) in the first empty slot and saves the file.
SandboxLevelImport ImportSandboxLevel(const std::filesystem::path& file, GameManager& game, SaveManager& save);

}  // namespace kw

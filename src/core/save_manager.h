#pragma once
// Writes the player's whole progress to one file after every change of progress and reads it
// once at start-up, spreading it back onto the game manager and the content records. Only this
// manager catches errors: a failed save or load is logged and the game carries on.
//
// A file that exists but fails to load is kept once, as soon as the load fails, beside the save
// as "KestrowanSave.broken" (the log says where), so one bad byte never silently costs the
// player everything, even when the game dies before its next save. Where it cannot be kept then,
// the next save tries again, and a save that cannot keep it writes nothing.
#include <filesystem>
#include <string>
#include <vector>

#include <spdlog/common.h>

#include "core/save_data.h"
#include "platform/core/component.h"
#include "platform/event/event.h"

namespace kw {

class GameManager;

class SaveManager : public Component {
 public:
  using SaveData = ::kw::SaveData;
  using CampaignSaveData = ::kw::CampaignSaveData;
  using UnitSaveData = ::kw::UnitSaveData;
  using SandboxLevelSaveData = ::kw::SandboxLevelSaveData;
  using SandboxLevelSelectableSaveData = ::kw::SandboxLevelSelectableSaveData;
  using FreeCoinsAdSaveData = ::kw::FreeCoinsAdSaveData;

  static inline SaveManager* Instance = nullptr;
  static constexpr const char* SaveKey = "KestrowanSave";
  static constexpr const char* BrokenSuffix = ".broken";

  // Empty: <data dir>/KestrowanSave, set when the manager wakes.
  explicit SaveManager(std::filesystem::path savePath = {}) : _savePath(std::move(savePath)) {}

  // Raised exactly once at the end of every Load, whatever its outcome.
  Event<> OnLoadFinished;
  // Only its advert counter is used: it lives here between loading and saving.
  SaveData TempSaveData;

  // Raised after every save that could not write the file (the log says why).
  Event<> OnSaveFailed;

  // Writes the whole file from the current state; false when it could not; never throws.
  bool Save();
  // Reads the file if there is one and applies it, then raises OnLoadFinished; never throws.
  void Load();
  // A slot record of the sandbox level as it stands now, dated now.
  SandboxLevelSaveData CreateSandboxLevelSaveData() const;

  const std::filesystem::path& SavePath() const { return _savePath; }
  std::filesystem::path BrokenPath() const { return _savePath.string() + BrokenSuffix; }
  // What the last Load found wrong, each as the log gave it; empty when the file loaded cleanly
  // (a missing file counts).
  const std::vector<std::string>& LoadProblems() const { return _loadProblems; }
  // The last Load found a file it could not read (a missing file is not that).
  bool LoadFailed() const { return _loadFailed; }
  // That file has been copied to BrokenPath().
  bool BrokenFileKept() const { return _loadFailed && !_keepFileBeforeSave; }
  // The progress of the last save is not on disk.
  bool LastSaveFailed() const { return _lastSaveFailed; }
  // Set once the player has been told that the load failed.
  bool LoadFailureNoticed = false;
  // Loads without keeping a copy of a file that fails, and never saves (--check-save).
  void SetReadOnly(bool readOnly) { _readOnly = readOnly; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  SaveData BuildSaveData(const GameManager& game) const;
  // Steps 3 to 6 of loading; throws when the file holds more than the content has.
  void Apply(SaveData& data, GameManager& game);
  void LoadProblem(spdlog::level::level_enum level, std::string message);
  // Copies the file that failed to load to BrokenPath(); false when it could not.
  bool KeepBrokenFile();

  std::filesystem::path _savePath;
  std::vector<std::string> _loadProblems;
  bool _keepFileBeforeSave = false;  // the file on disk failed to load and is not kept yet
  bool _loadFailed = false;
  bool _lastSaveFailed = false;
  bool _readOnly = false;
};

}  // namespace kw

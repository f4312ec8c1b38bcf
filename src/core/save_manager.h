#pragma once
// Writes the player's whole progress to one file after every change of progress and reads it
// once at start-up, spreading it back onto the game manager and the content records. Only this
// manager catches errors: a failed save or load is logged and the game carries on.
//
// A file that exists but fails to load is kept once, before the next save replaces it, beside
// the save as "KestrowanSave.broken" (the log says where), so one bad byte never silently costs
// the player everything. A save that cannot keep it writes nothing and tries again next time.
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

  // Writes the whole file from the current state; never throws.
  void Save();
  // Reads the file if there is one and applies it, then raises OnLoadFinished; never throws.
  void Load();
  // A slot record of the sandbox level as it stands now, dated now.
  SandboxLevelSaveData CreateSandboxLevelSaveData() const;

  const std::filesystem::path& SavePath() const { return _savePath; }
  std::filesystem::path BrokenPath() const { return _savePath.string() + BrokenSuffix; }
  // What the last Load found wrong, each as the log gave it; empty when the file loaded cleanly
  // (a missing file counts).
  const std::vector<std::string>& LoadProblems() const { return _loadProblems; }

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
};

}  // namespace kw

#pragma once
// Writes the player's whole progress to one file after every change of progress and reads it
// once at start-up, spreading it back onto the game manager and the content records. Only this
// manager catches errors: a failed save or load is logged and the game carries on.
#include <filesystem>
#include <string>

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

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  SaveData BuildSaveData(const GameManager& game) const;
  // Steps 3 to 6 of loading; throws when the file holds more than the content has.
  void Apply(SaveData& data, GameManager& game);

  std::filesystem::path _savePath;
};

}  // namespace kw

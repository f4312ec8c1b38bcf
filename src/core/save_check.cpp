/*
 * Loads a save file into managers of its own on a temporary engine and returns the load problems
 * with a short summary. The result holds its own strings, so it can be used after the engine is
 * gone.
 */
#include "core/save_check.h"

#include "content/campaign_data.h"
#include "core/game_manager.h"
#include "core/save_manager.h"
#include "platform/core/engine.h"

namespace kw {

namespace {

std::vector<std::string> Summarise(const GameManager& game) {
  std::vector<std::string> lines;
  for (const CampaignData* campaign : game.Campaigns()) {
    // Locked campaigns are left out, whatever progress they hold.
    if (!campaign->Unlocked) continue;
    std::string line = "campaign " + campaign->Name() + ": " + std::to_string(campaign->LevelsCompleted) + " of " +
                       std::to_string(campaign->TotalLevelsInCampaign()) + " levels completed";
    if (!campaign->HardModeLevelsCompleted.empty())
      line += ", " + std::to_string(campaign->HardModeLevelsCompleted.size()) + " in hard mode";
    lines.push_back(std::move(line));
  }
  lines.push_back("special currency: " + std::to_string(game.SpecialCurrencyAmount()));
  std::string slots = "used sandbox slots: " + std::to_string(game.UsedSaveSlots.size());
  if (!game.UsedSaveSlots.empty()) {
    std::string numbers;
    // Slots are listed by their stored numbers, for example "used sandbox slots: 2 (0, 3)".
    for (const auto& [slot, level] : game.UsedSaveSlots) {
      if (!numbers.empty()) numbers += ", ";
      numbers += std::to_string(slot);
    }
    slots += " (" + numbers + ")";
  }
  lines.push_back(std::move(slots));
  return lines;
}

}  // namespace

SaveCheckResult CheckSaveFile(ContentCatalog& content, const std::filesystem::path& file) {
  Engine engine;
  GameObject& managers = engine.CreateObject("SaveCheck");
  GameManager& game = managers.AddComponent<GameManager>(content);
  SaveManager& save = managers.AddComponent<SaveManager>(file);
  // Set before Load, so that nothing the load does can write to the file being checked.
  save.SetReadOnly(true);
  save.Load();
  SaveCheckResult result;
  result.Problems = save.LoadProblems();
  // Must follow Load, since it reads the progress from the game manager and the campaign records.
  result.Summary = Summarise(game);
  return result;
}

}  // namespace kw

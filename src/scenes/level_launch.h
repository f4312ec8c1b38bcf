#pragma once
// Opening a campaign level straight from the command line (--level CAMPAIGN:N[:hard]), or the
// level of the save file's sandbox slot N (--level sandbox:N, numbered as the slot lists show them): a small
// scene that starts the persistent managers, reads the save file as the start-up would, selects
// the level and loads "Level". The terms-of-service prompt is not shown on this developer's path
// and the level runs; adverts and analytics stay off until the terms are accepted in a normal
// start.
#include <optional>
#include <string>
#include <string_view>

#include "core/save_data.h"

namespace kw {

class CampaignData;
class CampaignLevelData;
class ContentCatalog;

inline constexpr const char* LevelLaunchSceneName = "LevelLaunch";

struct LevelLaunchRequest {
  CampaignData* campaign = nullptr;
  CampaignLevelData* level = nullptr;
  int number = 0;  // 1-based, in play order
  bool hard = false;
  int sandboxSlot = -1;  // a save slot's index instead of a campaign level
  std::optional<SandboxLevelSaveData> sandboxLevel;  // or a checked sandbox level of its own (a replay's)
};

inline constexpr const char* SandboxLaunchName = "sandbox";

// "CAMPAIGN_ID:N", "CAMPAIGN_ID:N:hard" or "sandbox:N". False with one line in error for an unknown campaign,
// a number out of range or a malformed text.
bool ParseLevelLaunch(const ContentCatalog& content, std::string_view text, LevelLaunchRequest& out,
                      std::string& error);

// The level of a campaign by its 1-based number in play order; null when out of range.
CampaignLevelData* CampaignLevelByNumber(const CampaignData& campaign, int number);

// Registers the launch scene for this request (replacing an earlier one).
void RegisterLevelLaunchScene(ContentCatalog& content, const LevelLaunchRequest& request);

}  // namespace kw

#pragma once
// What the battle's pop-ups say about the level being played: which level it is, its numbers and
// the time played, and the special currency its win pays. Read from the level manager, so they
// show the battle as it stands when a pop-up opens.
#include <string>

namespace kw {

class GameObject;
class LevelManager;
namespace ui {
class Text;
}  // namespace ui

namespace level_end {

// "mm:ss" of game time: whole minutes (never wrapped into hours) and the seconds within the
// minute, both at least two digits: 105 s -> "01:45", 3660 s -> "61:00".
std::string TimePassedText(double seconds);

// "Level 3", with " (Hard)" in hard mode, for a campaign level; the sandbox level's name (or
// "Sandbox" when it has none); empty for a test level without a campaign.
std::string LevelLabelText(const LevelManager& level);
// The campaign level's own title ("The Canal at Mons"); empty for other levels.
std::string LevelTitleText(const LevelManager& level);
std::string KilledText(const LevelManager& level);
std::string LostText(const LevelManager& level);

// What the victory and defeat panels both show: the level, its numbers, and on the right the
// reward box of a campaign level or the note of a sandbox one. Any part may be missing (null).
struct SummaryParts {
  ui::Text* levelLabel = nullptr;
  ui::Text* levelNameLabel = nullptr;
  ui::Text* killedLabel = nullptr;
  ui::Text* lostLabel = nullptr;
  ui::Text* timePassedLabel = nullptr;
  ui::Text* rewardAmountLabel = nullptr;
  GameObject* rightSideCampaignLevelContainer = nullptr;
  GameObject* rightSideSandboxLevelContainer = nullptr;
};
// Fills the parts for the battle as it stands, the time from the level's load; returns the
// reward shown.
int ShowSummary(const SummaryParts& parts, const LevelManager& level);

}  // namespace level_end

}  // namespace kw

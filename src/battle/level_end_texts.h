#pragma once
// What the battle's pop-ups say about the level being played: which level it is, its numbers and
// the time played, and the special currency its win pays. Read from the level manager, so they
// show the battle as it stands when a pop-up opens.
#include <string>

namespace kw {

class LevelManager;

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

// What a win of this level pays: the replay reward when the level was won before in its mode,
// else the mode's first-time reward; 0 for levels whose win pays nothing (sandbox, test, a
// level opened ahead of the campaign's progress).
int WinReward(const LevelManager& level);

}  // namespace level_end

}  // namespace kw

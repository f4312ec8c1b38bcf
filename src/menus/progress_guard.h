#pragma once
// A save written by another version, or by hand, can point past the content: more levels won
// than a campaign has, a hard-mode win of a level that does not exist, an upgrade beyond the
// top, a negative purse. The menus would then show screens nobody can leave (hard mode locked
// for ever, a reached level that is no level), so the values are brought within the content,
// each change logged, before the main menu shows them.
namespace kw {

class GameManager;

// Returns how many values it changed.
int ClampProgressToContent(GameManager& game);

}  // namespace kw

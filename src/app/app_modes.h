#pragma once
// The ways the program runs besides headless: a window with the real-time loop, or one
// screenshot rendered without a display.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app_options.h"

namespace kw {

class BattleBot;
class PlannerUpgrades;
class ContentCatalog;
struct SandboxLevelSaveData;

class Engine;

// The scene to begin with: --scene, else the start-up scene.
std::string StartSceneName(const AppOptions& options);
// True when the scene is registered; otherwise says so, with the names there are.
bool CheckSceneName(const std::string& scene);

int RunWindow(const AppOptions& options);
// --bot's player for the engine's battles; none without --bot (main has checked the name).
std::unique_ptr<BattleBot> MakeBot(const AppOptions& options, Engine& engine);
// The planner's shopping for upgrades before each campaign battle; none for another bot or a
// replay (whose army is upgraded as its record says).
std::unique_ptr<PlannerUpgrades> MakeBotUpgrades(const AppOptions& options, Engine& engine);
// Writes the battle under way's record (last-battle.json, --record), as its end.
void EndBattleRecording();
// exitCode, or 1 when the last save of the run failed (said on stderr): a run that lost the
// player's progress does not end as a success.
int ExitCodeAfterSaves(int exitCode);
// Writes --report's record when asked; a report that cannot be written fails the run.
int WriteReportIfAsked(const AppOptions& options, const Engine& engine, int exitCode);
int RunScreenshot(const AppOptions& options);
// --check-save: 0 when the file loads cleanly, 1 otherwise.
int RunCheckSave(const AppOptions& options, const std::filesystem::path& assetsDir);
// --import-level FILE, once the data dir and the content are set up.
int RunImportLevel(const AppOptions& options, ContentCatalog& content);
// What CheckSandboxSlot would drop or replace in a level read from a file; empty when it plays as written.
std::vector<std::string> SharedLevelProblems(const SandboxLevelSaveData& level, ContentCatalog& content);

}  // namespace kw

// kestrowan: parses the command line, sets up storage and logging, and runs the frame loop.
#include <spdlog/spdlog.h>

#include <cstdio>

#include "app/app_modes.h"
#include "app/app_options.h"
#include "app/battle_frames.h"
#include "app/data_dir.h"
#include "app/game_setup.h"
#include "audio/game_sounds.h"
#include "battle/battle_commands.h"
#include "battle/battle_speed.h"
#include "battle/level_manager_ui.h"
#include "bot/battle_bot.h"
#include "bot/upgrade_choice.h"
#include "menus/house_ad_service.h"
#include "platform/audio/wav_export.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/log/log.h"
#include "platform/storage/storage.h"
#include "scenes/game_scenes.h"
#include "scenes/level_launch.h"
#include "showcase/art_gallery_scene.h"
#include "showcase/house_ad_scene.h"
#include "showcase/showcase_scene.h"
#include "showcase/terrain_gallery_scene.h"
#include "showcase/ui_showcase_scene.h"

namespace kw {

// Headless, every drawn frame runs --speed's battle frames whatever the scene, so that
// --speed 4 --frames 1800 is --frames 7200; the speed a player chose in the window is not read,
// so a tool's --frames means the same in any data dir. A replay runs until its recording's end.
int RunHeadless(const AppOptions& options) {
  // Declared before the bot and the upgrades, which are built on it: locals go in reverse order,
  // so the engine outlives both.
  Engine engine;
  engine.SetHeadless(true);
  const std::string scene = StartSceneName(options);
  if (!CheckSceneName(scene)) return 2;
  const std::unique_ptr<BattleBot> bot = MakeBot(options, engine);
  const std::unique_ptr<PlannerUpgrades> upgrades = MakeBotUpgrades(options, engine);
  engine.Scenes().LoadNow(engine, scene);
  const bool replay = !options.replay.empty();
  // Zero means no limit: a replay without --frames runs on to its verdict, while another run
  // without it stops after 60.
  const int frames = options.frames > 0 ? options.frames : replay ? 0 : 60;
  const double frameTime = options.frameTime > 0 ? options.frameTime : FixedFrameClock::FrameSeconds;
  BattleFrames battleFrames;
  int drawn = 0;
  // The limit is tested before the frame runs, so --frames 10 never starts an eleventh. The frame
  // that brings a verdict is not counted, as RunDrawnFrame then returns false and the body is
  // skipped.
  while ((frames == 0 || drawn < frames) && !Application::QuitRequested() &&
         battleFrames.RunDrawnFrame(engine, frameTime, options.speed ? options.speed : 1))
    ++drawn;
  spdlog::info("ran {} frames headless", drawn);
  EndBattleRecording();
  const int code = battleFrames.ReplayVerdict().value_or(0);
  // A refused replay leaves here, before the report, so --report writes nothing for it.
  if (code == 2) return code;
  // No verdict means that the frame limit or a quit request cut the replay short. Its digest was
  // never compared, so the run must not count as a match.
  if (replay && !battleFrames.ReplayVerdict()) {
    std::fprintf(stderr, "kestrowan: the replay stopped after %d drawn frames, before its end\n", drawn);
    return WriteReportIfAsked(options, engine, 1);
  }
  // The save check comes first, so that its code is the one the report step passes on. A diverged
  // replay stays 1 either way.
  return WriteReportIfAsked(options, engine, ExitCodeAfterSaves(code));
}

std::unique_ptr<BattleBot> MakeBot(const AppOptions& options, Engine& engine) {
  const std::optional<BotKind> kind = BotKindNamed(options.bot);
  // main has already turned away a non-empty name that is not known, so callers can take null as
  // no bot asked for.
  return kind ? std::make_unique<BattleBot>(engine, *kind) : nullptr;
}

std::unique_ptr<PlannerUpgrades> MakeBotUpgrades(const AppOptions& options, Engine& engine) {
  // An empty optional compares unequal to Planner, so a run without a known bot gets null here as
  // well.
  if (BotKindNamed(options.bot) != BotKind::Planner || !options.replay.empty()) return nullptr;
  return std::make_unique<PlannerUpgrades>(engine);
}

void EndBattleRecording() {
  // There is no instance when no battle was set up, and then there is nothing to end.
  if (BattleCommands::Instance) BattleCommands::Instance->EndRecording();
}

// --replay: the level, seed and briefing come from the record, a sandbox battle's level too;
// false after saying why not.
bool PrepareReplay(AppOptions& options, GameRun& run, ContentCatalog& content,
                   std::optional<SandboxLevelSaveData>& sandboxLevel) {
  // Options, run and sandboxLevel are changed only after the last check that can fail, so a
  // refused replay leaves them as they were.
  std::string error;
  auto record = LoadBattleRecord(options.replay, &error);
  if (!record) {
    std::fprintf(stderr, "kestrowan: cannot play the replay: %s\n", error.c_str());
    return false;
  }
  // --level may be left out with --replay; when given, it has to name the level of the record.
  if (!options.level.empty() && options.level != record->level) {
    std::fprintf(stderr, "kestrowan: cannot play the replay %s: it is of level %s, not %s\n", options.replay.c_str(),
                 record->level.c_str(), options.level.c_str());
    return false;
  }
  if (record->sandboxLevel) {
    // Played as written or not at all: a level with entries left out is another battle.
    const std::vector<std::string> problems = SharedLevelProblems(*record->sandboxLevel, content);
    if (!problems.empty()) {
      std::fprintf(stderr, "kestrowan: cannot play the replay: %s: its sandbox level does not fit this game (%s)\n",
                   options.replay.c_str(), problems.front().c_str());
      return false;
    }
    // SharedLevelProblems looked at a copy, so this is still the level as it was recorded. It is
    // taken out before the record itself is given away below.
    sandboxLevel = std::move(record->sandboxLevel);
  }
  options.level = record->level;
  options.skipBriefing = !record->briefing;
  run.SetNextBattleSeed(record->seed);
  // Has to come last: the level, the briefing and the seed are read from the record above, and the
  // move empties it.
  BattleCommands::PlayBackNextBattle(std::move(*record));
  return true;
}

}  // namespace kw

int main(int argc, char** argv) {
  kw::AppOptions options;
  // A value ends the run at once with that exit code; without one the options are ready for use.
  if (auto code = kw::ParseAppOptions(argc, argv, options)) return *code;
  const std::filesystem::path assetsDir = kw::GameAssetsDir(options.assetsDir);
  // Before the data dir is touched: checking a save writes nothing anywhere.
  if (!options.checkSave.empty()) return kw::RunCheckSave(options, assetsDir);
  if (!options.bot.empty() && !kw::BotKindNamed(options.bot)) {
    std::fprintf(stderr, "kestrowan: --bot: no bot named \"%s\" (there are %s)\n", options.bot.c_str(),
                 kw::BotNameList().c_str());
    return 2;
  }
  kw::Storage::SetAppName("Kestrowan");
  if (!options.dataDir.empty()) {
    std::string error;
    if (!kw::PrepareDataDir(options.dataDir, &error)) {
      std::fprintf(stderr, "kestrowan: %s\n", error.c_str());
      return 2;
    }
    kw::Storage::SetDataDir(options.dataDir);
  }
  // The log goes into the data dir, so the app name and --data-dir have to be set before this.
  kw::InitLogging("kestrowan", kw::Storage::DataDir().string());
  // Owns the content that the pointer below refers to, so it has to live until the chosen mode
  // returns.
  kw::GameRun run(options.seed.value_or(kw::RandomStreams::DefaultSeed));
  if (options.battleSeed) run.SetNextBattleSeed(*options.battleSeed);
  // Leaves before SetUpGame, since writing out the sounds needs no loaded content.
  if (!options.exportSoundsDir.empty()) return kw::ExportSounds(kw::GameSounds(), options.exportSoundsDir) ? 0 : 1;
  kw::HouseAdService::Defaults().fill = !options.noAds;
  kw::ContentCatalog* content = kw::SetUpGame(run, assetsDir);
  if (!content) return 1;
  if (!options.importLevel.empty()) return kw::RunImportLevel(options, *content);
  std::optional<kw::SandboxLevelSaveData> replayedSandboxLevel;
  // Has to run before the level and the briefing are read below, as it fills both in: --replay
  // alone then goes on as if --level had named the recorded level.
  if (!options.replay.empty() && !kw::PrepareReplay(options, run, *content, replayedSandboxLevel)) return 2;
  // Zero stands for no --speed: nothing is set here, and RunHeadless takes it as 1.
  if (options.speed) kw::BattleSpeed::Set(options.speed, false);
  kw::BattleCommands::RecordPath = options.record;
  if (!options.level.empty()) {
    kw::LevelLaunchRequest launch;
    std::string error;
    // A recorded sandbox level is launched directly; any other level, replayed or not, is looked
    // up by its text.
    if (replayedSandboxLevel) {
      launch.sandboxLevel = std::move(replayedSandboxLevel);
    } else if (!kw::ParseLevelLaunch(*content, options.level, launch, error)) {
      std::fprintf(stderr, "kestrowan: %s%s\n", options.replay.empty() ? "" : "cannot play the replay: ", error.c_str());
      return 2;
    }
    kw::RegisterLevelLaunchScene(*content, launch);
    // Replaces a --scene given along with the level.
    options.scene = kw::LevelLaunchSceneName;
  }
  run.SetSkipBriefing(options.skipBriefing);
  // Scenes are registered before any mode starts, because CheckSceneName accepts only names that
  // SceneManager already has.
  kw::RegisterHouseAdScenes(*content);
  kw::RegisterShowcaseScene();
  kw::RegisterArtGalleryScenes();
  kw::RegisterTerrainGalleryScenes();
  kw::ui::RegisterUIShowcaseScene();
  // Tested first, so --screenshot wins when --headless is given too.
  if (!options.screenshot.empty()) return kw::RunScreenshot(options);
  if (!options.headless) return kw::RunWindow(options);
  return kw::RunHeadless(options);
}

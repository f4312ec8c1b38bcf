// A campaign level run headless, as `--headless` runs it: aldmark:3 from its first frame for 150
// game seconds (the idle player's side holds that long) at 1/60 s a frame, null back-ends.
// The figure is game seconds per wall second of those frames; loading the level is not timed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "battle/game_content.h"
#include "battle/level_manager.h"
#include "core/game_manager.h"
#include "core/game_run.h"
#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/storage.h"
#include "scenes/game_scenes.h"
#include "scenes/level_launch.h"

namespace kw {
namespace {

constexpr double FrameTime = 1.0 / 60.0;
constexpr double GameSeconds = 150;
constexpr const char* LevelName = "aldmark:3";

// One run for the whole program, as the game has, with a data folder of its own.
GameRun& Run() {
  static GameRun run(1);
  if (!run.Content()) {
    const auto dir = std::filesystem::temp_directory_path() / ("kw_bench_level_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Storage::SetDataDir(dir);
    PlayerPrefs::Reload();
    run.SetContent(LoadGameContent().Catalog);
    GameManager::RegisterLayers();
    RegisterGameScenes(*run.Content());
    LevelLaunchRequest launch;
    std::string error;
    if (!ParseLevelLaunch(*run.Content(), LevelName, launch, error)) std::fprintf(stderr, "%s\n", error.c_str());
    RegisterLevelLaunchScene(*run.Content(), launch);
    run.SetSkipBriefing(true);
  }
  return run;
}

// Wall seconds for GameSeconds of the level, from its first frame.
double PlayLevel() {
  Run().SetNextBattleSeed(1);
  Engine engine;
  engine.Scenes().LoadNow(engine, LevelLaunchSceneName);
  for (int i = 0; i < 600 && SceneManager::ActiveSceneName() != GameManager::LevelSceneName; ++i) engine.Tick(FrameTime);
  const double start = engine.Clock().time;
  const auto wallStart = std::chrono::steady_clock::now();
  while (engine.Clock().time - start < GameSeconds) engine.Tick(FrameTime);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
}

void BM_CampaignLevelHeadless(benchmark::State& state) {
  double wall = 0;
  for (auto _ : state) {
    const double seconds = PlayLevel();
    state.SetIterationTime(seconds);
    wall += seconds;
  }
  state.counters["game_s_per_wall_s"] = GameSeconds * static_cast<double>(state.iterations()) / wall;
}
BENCHMARK(BM_CampaignLevelHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace kw

// A campaign level run headless, as `--headless` runs it: aldmark:3 from its first frame for 150
// game seconds (the idle player's side holds that long) at 1/60 s a frame, null back-ends.
// The figure is game seconds per wall second of those frames; loading the level is not timed.
//
// Goal: at least 2x the baseline, the same level with everything done every frame as if it were
// seen and heard: the UI laid out at each of the frame's two asks and every rectangle synced
// whether or not anything changed, weather particles simulated, sounds played (made before the
// clock starts, so only the first repetition would otherwise pay for them). The run ends by
// printing both figures and their ratio, from the medians of the repetitions.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "audio/game_sounds.h"
#include "audio/sound_recipes.h"
#include "battle/game_content.h"
#include "battle/level_manager.h"
#include "core/game_manager.h"
#include "core/game_run.h"
#include "median_reporter.h"
#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/storage.h"
#include "platform/ui/rect_transform.h"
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
double PlayLevel(bool everyFrame) {
  Run().SetNextBattleSeed(1);
  Engine engine;
  engine.SetHeadless(!everyFrame);
  ui::RectTransform::SetSkipUnchanged(!everyFrame);
  engine.Scenes().LoadNow(engine, LevelLaunchSceneName);
  for (int i = 0; i < 600 && SceneManager::ActiveSceneName() != GameManager::LevelSceneName; ++i) engine.Tick(FrameTime);
  const double start = engine.Clock().time;
  const auto wallStart = std::chrono::steady_clock::now();
  while (engine.Clock().time - start < GameSeconds) engine.Tick(FrameTime);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  ui::RectTransform::SetSkipUnchanged(true);
  return wall;
}

void RunLevels(benchmark::State& state, bool everyFrame) {
  if (everyFrame)
    for (const SoundRecipe& recipe : SoundRecipes()) benchmark::DoNotOptimize(GameSoundVariants(recipe.name).size());
  double wall = 0;
  for (auto _ : state) {
    const double seconds = PlayLevel(everyFrame);
    state.SetIterationTime(seconds);
    wall += seconds;
  }
  state.counters["game_s_per_wall_s"] = GameSeconds * static_cast<double>(state.iterations()) / wall;
}

void BM_CampaignLevelHeadless(benchmark::State& state) { RunLevels(state, false); }
BENCHMARK(BM_CampaignLevelHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_CampaignLevelEveryFrameBaseline(benchmark::State& state) { RunLevels(state, true); }
BENCHMARK(BM_CampaignLevelEveryFrameBaseline)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace kw

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Milliseconds a level; the figure is game seconds per wall second.
  kw::MedianReporter reporter([](const benchmark::BenchmarkReporter::Run& run) {
    return kw::GameSeconds / (run.GetAdjustedRealTime() / 1000.0);
  });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto fast = reporter.Median("BM_CampaignLevelHeadless");
  const auto base = reporter.Median("BM_CampaignLevelEveryFrameBaseline");
  if (fast && base) {
    const double ratio = *fast / *base;
    std::printf("\n%s headless: %.0f game s per wall s; everything every frame: %.0f; %.2fx (goal 2.0x) %s\n",
                kw::LevelName, *fast, *base, ratio, ratio >= 2.0 ? "ok" : "SHORT");
  }
  benchmark::Shutdown();
  return 0;
}

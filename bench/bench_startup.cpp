// Start-up: from launch to the first frame of the title (the main menu), with all the battle's
// art and sound defined, by the wall clock, cold (once per process: this program measures
// nothing else, so nothing is warm).
//
// Budget: <= 250 ms beyond the loading screen's authored minimum (the Bootstrapper's
// MinLoadDuration, 1 s). Baseline: that minimum, the floor no start-up can beat. Art is
// defined as recipes and painted when first drawn, so defining a battle's worth costs little;
// what the menu draws is painted for its first frame.
//
// Counters: overhead_ms (to the title's first frame, less the minimum; the goal), defined_ms
// (content read, every battle picture and sound defined), min_load_ms, sprites_painted and
// paint_ms (pictures painted by the first title frame), frames (drawn on the way).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <unistd.h>

#include "audio/game_sounds.h"
#include "combat/art/effects_art.h"
#include "content/game_content.h"
#include "core/bootstrapper.h"
#include "core/game_manager.h"
#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/render/render_system.h"
#include "platform/render/sdl_render_device.h"
#include "platform/sprite/atlas_scale.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/storage.h"
#include "platform/ui/ui_skin.h"
#include "scenes/game_scenes.h"
#include "units/art/soldier_art.h"
#include "world/terrain_art.h"
#include "world/weather_art.h"

namespace kw {
namespace {

using Clock = std::chrono::steady_clock;

double MsBetween(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

// Everything a battle shows and plays, defined the way the game defines it.
void DefineBattleArtAndSound() {
  for (const std::string& country : SoldierArtCountries())
    for (const std::string& kind : SoldierArtKinds()) benchmark::DoNotOptimize(SoldierAnimations(country, kind));
  benchmark::DoNotOptimize(BulletTraceSprite());
  benchmark::DoNotOptimize(MuzzleFlashAnimations());
  benchmark::DoNotOptimize(ImpactDustAnimations());
  benchmark::DoNotOptimize(HitMarkAnimations());
  benchmark::DoNotOptimize(BurningAnimations());
  benchmark::DoNotOptimize(FlameJetAnimations());
  for (int t = 0; t < TerrainCount; ++t) benchmark::DoNotOptimize(&TerrainAtlas(static_cast<SandboxLevelData::TERRAIN>(t)));
  benchmark::DoNotOptimize(&WeatherAtlas());
  benchmark::DoNotOptimize(&ui::UISkin::Default());
  benchmark::DoNotOptimize(&GameSounds());
}

void BM_StartupToTitle(benchmark::State& state) {
  const auto dataDir = std::filesystem::temp_directory_path() / ("kw_bench_startup_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dataDir);
  Storage::SetDataDir(dataDir);
  // A returning player: terms accepted, tutorial done, so the title is the main menu.
  PlayerPrefs::SetInt("TermsOfServiceAcceptedStatus", 1);
  PlayerPrefs::SetInt(GameManager::TutorialCompletedKey, 1);

  for (auto _ : state) {
    const auto launch = Clock::now();
    auto loaded = LoadGameContent();
    if (!loaded) {
      state.SkipWithError(loaded.Error.c_str());
      break;
    }
    std::unique_ptr<ContentCatalog> content = std::move(loaded.Catalog);
    GameManager::RegisterLayers();
    RegisterGameScenes(*content);
    DefineBattleArtAndSound();
    const auto defined = Clock::now();
    const int paintedBefore = AtlasScale::Statistics().spritesPainted;
    const double paintMsBefore = AtlasScale::Statistics().paintMs;

    // The window's stand-in: SDL's software renderer, which draws every frame on this thread.
    SdlSurfaceDevice device({1280, 720});
    Engine engine;
    engine.System<RenderSystem>().SetDevice(&device);
    engine.Scenes().LoadNow(engine, StartupSceneName);
    const auto bootstrappers = engine.FindObjectsOfType<Bootstrapper>();
    const double minLoad = bootstrappers.empty() ? 0 : bootstrappers.front()->MinLoadDuration();

    auto last = Clock::now();
    int frames = 0;
    for (;;) {
      const bool title = SceneManager::ActiveSceneName() == GameManager::MainMenuSceneName;
      const auto now = Clock::now();
      engine.Tick(std::chrono::duration<double>(now - last).count());
      last = now;
      ++frames;
      if (title || MsBetween(launch, Clock::now()) > 10000) break;  // the title's first frame is drawn
    }
    const auto firstTitleFrame = Clock::now();
    engine.System<RenderSystem>().SetDevice(nullptr);

    state.SetIterationTime(std::chrono::duration<double>(firstTitleFrame - launch).count());
    state.counters["overhead_ms"] = MsBetween(launch, firstTitleFrame) - minLoad * 1000;
    state.counters["defined_ms"] = MsBetween(launch, defined);
    state.counters["min_load_ms"] = minLoad * 1000;
    state.counters["budget_ms"] = 250;
    state.counters["sprites_painted"] = AtlasScale::Statistics().spritesPainted - paintedBefore;
    state.counters["paint_ms"] = AtlasScale::Statistics().paintMs - paintMsBefore;
    state.counters["frames"] = frames;
    if (SceneManager::ActiveSceneName() != GameManager::MainMenuSceneName) state.SkipWithError("no title within 10 s");
  }
  std::error_code ignored;
  std::filesystem::remove_all(dataDir, ignored);
}
BENCHMARK(BM_StartupToTitle)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kw

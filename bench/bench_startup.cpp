// Start-up: from launch to the first frame of the title (the main menu), by the wall clock.
//
// Budget: <= 250 ms beyond the loading screen's authored minimum (the Bootstrapper's
// MinLoadDuration, 1 s), which is the baseline: the floor no start-up can beat.
//
// BM_LaunchToTitle is the figure: it launches the game itself as a returning player would
// (terms accepted, tutorial done, so the title is the main menu) in a window (the display's, or
// SDL's offscreen one where there is none), and stops the clock when the game logs the end of
// the title's first drawn frame. Everything a player waits for is in it: the process, content,
// the window, the loading screen, the title's build and its first frame, and every sound made
// (the later of the two counts). Counters: title_ms, overhead_ms (title_ms less the minimum; the
// goal), min_load_ms, to_startup_scene_ms (launch to the loading screen being built),
// loading_ms (the loading screen, as the game measured it), sounds_ms (every sound made),
// raw_window_ms (this process opening a plain SDL window and presenting one frame: the part of
// the overhead no game code can remove).
//
// BM_StartupInProcess tells where the time goes, in a process of its own forked for each
// repetition (so each is as cold as the first) on SDL's software renderer:
// defined_ms (content read, every picture a battle shows defined), sounds_ms (until every sound
// was made, which it counts against the title if later), title_paint_ms and
// title_sprites_painted (painted on the main thread by the title's first frame: what painting
// ahead left over), activation_ms (the frame that builds the title) and first_frame_ms.
#include <benchmark/benchmark.h>
#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "audio/game_sounds.h"
#include "battle/game_content.h"
#include "combat/art/effects_art.h"
#include "core/bootstrapper.h"
#include "core/game_manager.h"
#include "core/game_run.h"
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

extern char** environ;

namespace kw {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kBudgetMs = 250;

double MsBetween(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

void PrintAgainstBudget(const char* what, double titleMs, double minLoadMs) {
  const double overhead = titleMs - minLoadMs;
  std::printf("%s: %.0f ms to the title's first frame = %.0f ms loading minimum + %.0f ms; budget %.0f ms: %s\n",
              what, titleMs, minLoadMs, overhead, kBudgetMs, overhead <= kBudgetMs ? "within" : "OVER");
  std::fflush(stdout);
}

// A returning player's data folder: terms accepted, tutorial done.
std::filesystem::path ReturningPlayerDir(const char* tag) {
  const auto dir = std::filesystem::temp_directory_path() / (std::string("kw_bench_") + tag + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  Storage::SetDataDir(dir);
  PlayerPrefs::Reload();
  PlayerPrefs::SetInt("TermsOfServiceAcceptedStatus", 1);
  PlayerPrefs::SetInt(GameManager::TutorialCompletedKey, 1);
  return dir;
}

bool HasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

// Opening a plain window and presenting one frame: the floor under any game's start-up here.
double RawWindowMs() {
  const auto start = Clock::now();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return -1;
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1280, 720, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (renderer) {
    SDL_SetRenderDrawColor(renderer, 40, 30, 20, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
  }
  const double ms = renderer ? MsBetween(start, Clock::now()) : -1;
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return ms;
}

// The game as a child whose log (stderr) is read line by line as it comes.
class GameProcess {
 public:
  explicit GameProcess(const std::vector<std::string>& args) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) _pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    _out = fds[0];
  }
  ~GameProcess() {
    if (_pid > 0) {
      ::kill(_pid, SIGTERM);  // SDL turns it into a quit: the game ends as when its window is closed
      int status = 0;
      ::waitpid(_pid, &status, 0);
    }
    if (_out >= 0) ::close(_out);
  }
  bool Running() const { return _pid > 0; }

  // The next line, or none once the game has ended or the deadline passed.
  std::optional<std::string> NextLine(Clock::time_point deadline) {
    for (;;) {
      if (auto nl = _buffer.find('\n'); nl != std::string::npos) {
        std::string line = _buffer.substr(0, nl);
        _buffer.erase(0, nl + 1);
        return line;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return std::nullopt;
      pollfd p{_out, POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(left)) <= 0) continue;
      char chunk[4096];
      const ssize_t n = ::read(_out, chunk, sizeof chunk);
      if (n <= 0) return std::nullopt;
      _buffer.append(chunk, static_cast<size_t>(n));
    }
  }

 private:
  pid_t _pid = -1;
  int _out = -1;
  std::string _buffer;
};

void BM_LaunchToTitle(benchmark::State& state) {
  const auto dataDir = ReturningPlayerDir("launch");
  // Where there is no display, SDL's offscreen window (and renderer) stands in for one.
  if (!HasDisplay()) ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const double rawWindow = RawWindowMs();

  for (auto _ : state) {
    const auto launch = Clock::now();
    GameProcess game({KW_GAME_EXECUTABLE, "--data-dir", dataDir.string(), "--window", "1280x720"});
    if (!game.Running()) {
      state.SkipWithError("cannot launch " KW_GAME_EXECUTABLE);
      break;
    }
    double toStartup = -1, minLoad = -1, loading = -1, title = -1, sounds = -1;
    std::string window;
    const auto deadline = launch + std::chrono::seconds(20);
    while (auto line = game.NextLine(deadline)) {
      const double at = MsBetween(launch, Clock::now());
      if (line->find("scene 'Startup' loaded") != std::string::npos) toStartup = at;
      if (auto w = line->find("] window "); w != std::string::npos && window.empty()) window = line->substr(w + 9);
      if (auto l = line->find("loading screen shown "); l != std::string::npos) {
        float shown = 0, least = 0;
        if (std::sscanf(line->c_str() + l, "loading screen shown %f s (at least %f s)", &shown, &least) == 2) {
          loading = shown * 1000.0;
          minLoad = least * 1000.0;
        }
      }
      if (line->find("sounds: all made") != std::string::npos) sounds = at;
      if (line->find("main menu: first frame drawn") != std::string::npos) title = at;
      if (title >= 0 && sounds >= 0) break;
    }
    if (title < 0 || minLoad < 0 || sounds < 0) {
      state.SkipWithError("the game showed no title (or made no sounds) within 20 s");
      break;
    }
    // The title counts as shown once every sound is made as well.
    title = std::max(title, sounds);
    state.SetIterationTime(title / 1000.0);
    state.counters["title_ms"] = title;
    state.counters["overhead_ms"] = title - minLoad;
    state.counters["budget_ms"] = kBudgetMs;
    state.counters["min_load_ms"] = minLoad;
    state.counters["loading_ms"] = loading;
    state.counters["to_startup_scene_ms"] = toStartup;
    state.counters["sounds_ms"] = sounds;
    state.counters["raw_window_ms"] = rawWindow;
    std::printf("window %s\n", window.c_str());
    PrintAgainstBudget("launch", title, minLoad);
  }
  std::error_code ignored;
  std::filesystem::remove_all(dataDir, ignored);
}
BENCHMARK(BM_LaunchToTitle)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Everything a battle shows, defined the way the game defines it (recipes: nothing is painted).
void DefineBattleArt() {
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
}

// What one in-process start-up measured, sent back whole from the child that made it.
struct InProcessFigures {
  double totalMs = 0, minLoadMs = 0, definedMs = 0, soundsMs = 0, activationMs = 0, firstFrameMs = 0;
  double titlePaintMs = 0;
  int titlePainted = 0;
  bool title = false;
  char error[160] = {};
};

// From a process where nothing of the game ran yet: content, art, sounds and the title.
InProcessFigures MeasureStartupInProcess() {
  InProcessFigures f;
  const auto launch = Clock::now();
  GameRun run;  // before the content, which names its templates in it
  auto loaded = LoadGameContent();
  if (!loaded) {
    std::snprintf(f.error, sizeof f.error, "%s", loaded.Error.c_str());
    return f;
  }
  run.SetContent(std::move(loaded.Catalog));
  GameManager::RegisterLayers();
  RegisterGameScenes(*run.Content());
  DefineBattleArt();
  const auto defined = Clock::now();

  // The window's stand-in: SDL's software renderer, which draws every frame on this thread,
  // with painting on painting threads as in the window.
  SdlSurfaceDevice device({1280, 720});
  Engine engine;
  engine.System<RenderSystem>().SetDevice(&device);
  AtlasScale::SetBackgroundRepaint(true);
  engine.Scenes().LoadNow(engine, StartupSceneName);
  const auto bootstrappers = engine.FindObjectsOfType<Bootstrapper>();
  const double minLoad = bootstrappers.empty() ? 0 : bootstrappers.front()->MinLoadDuration();

  auto last = Clock::now();
  std::optional<Clock::time_point> soundsMade;
  int paintedBefore = 0;
  double paintMsBefore = 0;
  for (;;) {
    const bool title = SceneManager::ActiveSceneName() == GameManager::MainMenuSceneName;
    if (title) {
      paintedBefore = AtlasScale::Statistics().spritesPainted;
      paintMsBefore = AtlasScale::Statistics().paintMs;
    }
    const auto now = Clock::now();
    engine.Tick(std::chrono::duration<double>(now - last).count());
    last = now;
    const double tickMs = MsBetween(now, Clock::now());
    if (!soundsMade && GameSoundsMade()) soundsMade = Clock::now();
    if (title) {
      f.firstFrameMs = tickMs;
      break;  // the title's first frame is drawn
    }
    if (SceneManager::ActiveSceneName() == GameManager::MainMenuSceneName) f.activationMs = tickMs;
    if (MsBetween(launch, Clock::now()) > 10000) break;
  }
  const auto firstTitleFrame = Clock::now();
  f.titlePainted = AtlasScale::Statistics().spritesPainted - paintedBefore;
  f.titlePaintMs = AtlasScale::Statistics().paintMs - paintMsBefore;
  // The title counts as shown once every sound is made as well.
  while (!GameSoundsMade() && MsBetween(launch, Clock::now()) < 10000) SDL_Delay(1);
  if (!soundsMade) soundsMade = Clock::now();
  const auto ready = std::max(firstTitleFrame, *soundsMade);
  engine.System<RenderSystem>().SetDevice(nullptr);

  f.totalMs = MsBetween(launch, ready);
  f.minLoadMs = minLoad * 1000;
  f.definedMs = MsBetween(launch, defined);
  f.soundsMs = MsBetween(launch, *soundsMade);
  f.title = SceneManager::ActiveSceneName() == GameManager::MainMenuSceneName;
  return f;
}

// Each repetition in a child of its own, forked before anything of the game ran here: what the
// first start-up made and kept (content, art, sounds, painted atlases) would leave every later
// repetition warm, and a start-up is cold.
bool MeasureInChild(InProcessFigures& out) {
  int fds[2];
  if (::pipe(fds) != 0) return false;
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) return false;
  if (pid == 0) {
    ::close(fds[0]);
    const InProcessFigures f = MeasureStartupInProcess();
    const ssize_t written = ::write(fds[1], &f, sizeof f);
    std::fflush(nullptr);
    ::_exit(written == static_cast<ssize_t>(sizeof f) ? 0 : 1);  // no teardown: the figures are out
  }
  ::close(fds[1]);
  size_t got = 0;
  auto* bytes = reinterpret_cast<char*>(&out);
  while (got < sizeof out) {
    const ssize_t n = ::read(fds[0], bytes + got, sizeof out - got);
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return got == sizeof out;
}

void BM_StartupInProcess(benchmark::State& state) {
  const auto dataDir = ReturningPlayerDir("startup");
  for (auto _ : state) {
    InProcessFigures f;
    if (!MeasureInChild(f)) {
      state.SkipWithError("the measuring child gave no figures");
      break;
    }
    if (f.error[0]) {
      state.SkipWithError(f.error);
      break;
    }
    state.SetIterationTime(f.totalMs / 1000.0);
    state.counters["overhead_ms"] = f.totalMs - f.minLoadMs;
    state.counters["budget_ms"] = kBudgetMs;
    state.counters["min_load_ms"] = f.minLoadMs;
    state.counters["defined_ms"] = f.definedMs;
    state.counters["sounds_ms"] = f.soundsMs;
    state.counters["activation_ms"] = f.activationMs;
    state.counters["first_frame_ms"] = f.firstFrameMs;
    state.counters["title_sprites_painted"] = f.titlePainted;
    state.counters["title_paint_ms"] = f.titlePaintMs;
    if (!f.title) state.SkipWithError("no title within 10 s");
    else PrintAgainstBudget("in process", f.totalMs, f.minLoadMs);
  }
  std::error_code ignored;
  std::filesystem::remove_all(dataDir, ignored);
}
BENCHMARK(BM_StartupInProcess)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kw

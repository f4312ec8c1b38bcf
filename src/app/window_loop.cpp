// The real-time loop: SDL events in, one engine frame per displayed frame, vsync'd, with a
// 60 fps cap where the renderer cannot wait for the display.
#include <SDL.h>
#include <spdlog/spdlog.h>

#include <cstdio>
#include <optional>

#include "app/app_modes.h"
#include "app/battle_frames.h"
#include "app/window_settings.h"
#include "battle/battle_speed.h"
#include "bot/battle_bot.h"
#include "bot/upgrade_choice.h"
#include "platform/audio/audio_system.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/input/sdl_input.h"
#include "platform/render/render_system.h"
#include "platform/render/sdl_render_device.h"
#include "platform/sprite/atlas_scale.h"
#include "scenes/game_scenes.h"

namespace kw {

std::string StartSceneName(const AppOptions& options) {
  return options.scene.empty() ? std::string(StartupSceneName) : options.scene;
}

bool CheckSceneName(const std::string& scene) {
  if (SceneManager::HasScene(scene)) return true;
  std::string names;
  for (const std::string& name : SceneManager::SceneNames()) names += (names.empty() ? "" : ", ") + name;
  spdlog::error("unknown scene '{}'", scene);
  std::fprintf(stderr, "kestrowan: there is no scene '%s'; the scenes are: %s\n", scene.c_str(), names.c_str());
  return false;
}

namespace {

// Where present does not wait for the display, keeps to 60 frames a second: a deadline per
// frame rather than a sleep per frame, so rounding does not add up.
class FramePacer {
 public:
  explicit FramePacer(Uint64 start) : _nextFrame(start) {}
  void WaitForNextFrame() {
    _nextFrame += _budget;
    Uint64 after = SDL_GetPerformanceCounter();
    if (after > _nextFrame + _budget) _nextFrame = after;  // fell behind: no catch-up burst
    while (after < _nextFrame) {
      const double left = static_cast<double>(_nextFrame - after) / _frequency;
      if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000));
      after = SDL_GetPerformanceCounter();
    }
  }

 private:
  const double _frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const Uint64 _budget = static_cast<Uint64>(_frequency / 60.0);
  Uint64 _nextFrame;
};

// Logs the frame rate every five seconds (debug level).
class FrameRateLog {
 public:
  explicit FrameRateLog(Uint64 start) : _start(start) {}
  void CountFrame() {
    ++_frames;
    const double seconds = static_cast<double>(SDL_GetPerformanceCounter() - _start) / _frequency;
    if (seconds < 5) return;
    spdlog::debug("{:.1f} frames per second ({} frames in {:.2f} s)", _frames / seconds, _frames, seconds);
    _start = SDL_GetPerformanceCounter();
    _frames = 0;
  }

 private:
  const double _frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 _start;
  int _frames = 0;
};

}  // namespace

int RunWindow(const AppOptions& options) {
  const std::string scene = StartSceneName(options);
  if (!CheckSceneName(scene)) return 2;
  const WindowSettings settings = ChooseWindowSettings(options);
  std::string error;
  auto device = SdlWindowDevice::Open("Kestrowan", {settings.width, settings.height}, true, &error);
  if (!device) {
    std::fprintf(stderr,
                 "kestrowan: cannot open a window (%s); --headless runs the game without a window "
                 "(and --screenshot renders a picture without one)\n",
                 error.c_str());
    return 1;
  }
  WindowModeController windowMode(*device);
  windowMode.Apply(settings);
  int shownWidth = 0, shownHeight = 0;
  SDL_GetWindowSize(device->Window(), &shownWidth, &shownHeight);
  const char* driver = SDL_GetCurrentVideoDriver();
  spdlog::info("window {}x{}{}, video {}, renderer {}, drawn {}", shownWidth, shownHeight,
               windowMode.Fullscreen() ? " (fullscreen)" : "", driver ? driver : "none", device->RendererName(),
               device->DrawingName());

  Engine engine;
  engine.System<RenderSystem>().SetDevice(device.get());
  AtlasScale::SetBackgroundRepaint(true);  // a resize repaints the art without stalling a frame
  const std::unique_ptr<BattleBot> bot = MakeBot(options, engine);
  const std::unique_ptr<PlannerUpgrades> upgrades = MakeBotUpgrades(options, engine);
  engine.Scenes().LoadNow(engine, scene);

  SdlInputFeed feed;
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  const Uint64 sessionStart = last;
  FramePacer pacer(last);
  FrameRateLog rateLog(last);
  long long frames = 0;
  bool running = true;
  BattleFrames battleFrames;
  std::optional<int> replayVerdict;
  while (running) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) running = false;
      if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) windowMode.ToggleFullscreen();
      int w = 0, h = 0;
      SDL_GetWindowSize(device->Window(), &w, &h);
      feed.Feed(engine.Input(), e, w, h);
    }
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = static_cast<double>(now - last) / frequency;
    last = now;
    // Draws and presents in the last battle frame's render step; a frame that is not due yet
    // draws nothing and the display keeps the last picture.
    if (replayVerdict) engine.Tick(FrameTimes{FixedFrameClock::FrameSeconds, dt, true});
    else if (!battleFrames.RunDrawnFrame(engine, dt, BattleSpeed::SpeedNow())) {
      // The replay has ended (the battle stands still for watching), or cannot be played.
      replayVerdict = battleFrames.ReplayVerdict();
      if (replayVerdict == 2) running = false;
    }
    // After the first frame, so the loading screen shows while the device opens (a tenth of a
    // second where it fails); what sounds meanwhile moves over to it.
    if (frames == 0) engine.System<AudioSystem>().OpenDevice();  // silent, with a log line, when there is none
    ++frames;
    if (options.frames > 0 && frames >= options.frames) running = false;
    if (Application::QuitRequested()) running = false;
    pacer.WaitForNextFrame();
    rateLog.CountFrame();
  }
  windowMode.Store();
  EndBattleRecording();
  double total = static_cast<double>(SDL_GetPerformanceCounter() - sessionStart) / frequency;
  spdlog::info("{} frames in {:.2f} s: {:.1f} frames per second", frames, total, total > 0 ? frames / total : 0.0);
  return WriteReportIfAsked(options, engine, replayVerdict.value_or(0));
}

}  // namespace kw

// --screenshot: runs the scene at 1/60 s frames without a window, renders the last frame with
// SDL's software renderer into a surface and writes it as a PNG.
#include <spdlog/spdlog.h>

#include <cmath>
#include <cstdio>

#include "app/app_modes.h"
#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/render/render_system.h"
#include "platform/render/sdl_render_device.h"

namespace kw {

int RunScreenshot(const AppOptions& options) {
  const std::string scene = StartSceneName(options);
  if (!SceneManager::HasScene(scene)) {
    spdlog::error("unknown scene '{}'", scene);
    return 2;
  }
  const PixelSize size{options.windowWidth, options.windowHeight};
  Engine engine;
  RenderSystem& renderer = engine.System<RenderSystem>();
  // The scene sees the picture's aspect from its first frame on.
  renderer.SetDefaultOutputSize(size);
  engine.Scenes().LoadNow(engine, scene);

  const auto frames = static_cast<long long>(std::llround(options.after * 60.0));
  for (long long i = 0; i + 1 < frames; ++i) engine.Tick(1.0 / 60.0);
  SdlSurfaceDevice surface(size);
  renderer.SetDevice(&surface);
  if (frames > 0) engine.Tick(1.0 / 60.0);  // the last frame, drawn
  else renderer.DrawFrame();
  renderer.SetDevice(nullptr);

  std::string error;
  if (!surface.WritePng(options.screenshot, &error)) {
    std::fprintf(stderr, "kestrowan: cannot write the screenshot %s: %s\n", options.screenshot.c_str(), error.c_str());
    return 1;
  }
  spdlog::info("screenshot of '{}' after {:.2f} s written to {}", scene, options.after, options.screenshot);
  return 0;
}

}  // namespace kw

#include "platform/render/screenshot.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/render/render_system.h"
#include "platform/render/sdl_render_device.h"

namespace kw {

bool TakeScreenshot(const ScreenshotRequest& request, std::string* error, Image* image,
                    const std::function<void(const Engine&)>& beforeExit,
                    const std::function<void(Engine&)>& beforeStart) {
  if (!SceneManager::HasScene(request.scene)) {
    if (error) *error = "unknown scene '" + request.scene + "'";
    return false;
  }
  Engine engine;
  RenderSystem& renderer = engine.System<RenderSystem>();
  // The scene sees the picture's aspect from its first frame on.
  renderer.SetDefaultOutputSize(request.size);
  if (beforeStart) beforeStart(engine);
  engine.Scenes().LoadNow(engine, request.scene);

  const auto frames = static_cast<long long>(std::llround(std::max(0.0, request.afterSeconds) * 60.0));
  for (long long i = 0; i + 1 < frames; ++i) engine.Tick(1.0 / 60.0);
  // Only the last frame is drawn: the software renderer is slow and nothing before it is seen.
  SdlSurfaceDevice surface(request.size);
  renderer.SetDevice(&surface);
  if (frames > 0) engine.Tick(1.0 / 60.0);
  else renderer.DrawFrame();
  renderer.SetDevice(nullptr);
  if (beforeExit) beforeExit(engine);

  if (image) *image = surface.Snapshot();
  if (request.path.empty()) return true;
  return surface.WritePng(request.path, error);
}

}  // namespace kw

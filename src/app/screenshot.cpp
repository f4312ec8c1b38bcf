// --screenshot: one picture of a scene, rendered without a window.
#include <spdlog/spdlog.h>

#include <cstdio>

#include "app/app_modes.h"
#include "platform/core/scene_manager.h"
#include "platform/render/screenshot.h"

namespace kw {

int RunScreenshot(const AppOptions& options) {
  ScreenshotRequest request;
  request.scene = StartSceneName(options);
  request.size = {options.windowWidth, options.windowHeight};
  request.afterSeconds = options.after;
  request.path = options.screenshot;
  int reportCode = 0;
  // The engine exists only inside TakeScreenshot, so the report is written from this callback and
  // its exit code comes back through reportCode. A good picture with a failed report therefore
  // still returns 1.
  auto report = [&options, &reportCode](const Engine& engine) { reportCode = WriteReportIfAsked(options, engine, 0); };
  // An unknown scene is refused with exit code 2 before anything is rendered.
  if (!CheckSceneName(request.scene)) return 2;
  std::string error;
  if (!TakeScreenshot(request, &error, nullptr, report)) {
    std::fprintf(stderr, "kestrowan: cannot write the screenshot %s: %s\n", options.screenshot.c_str(), error.c_str());
    return 1;
  }
  spdlog::info("screenshot of '{}' after {:.2f} s written to {}", request.scene, options.after, options.screenshot);
  return reportCode;
}

}  // namespace kw

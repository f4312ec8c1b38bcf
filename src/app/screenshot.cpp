// --screenshot: one picture of a scene, rendered without a window.
#include <spdlog/spdlog.h>

#include <cstdio>
#include <memory>

#include "app/app_modes.h"
#include "bot/battle_bot.h"
#include "bot/upgrade_choice.h"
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
  auto report = [&options, &reportCode](const Engine& engine) { reportCode = WriteReportIfAsked(options, engine, 0); };
  if (!CheckSceneName(request.scene)) return 2;
  std::string error;
  // A bot plays the battle being pictured, as it would headless or in the window.
  std::unique_ptr<BattleBot> bot;
  std::unique_ptr<PlannerUpgrades> upgrades;
  auto attachBot = [&](Engine& engine) {
    bot = MakeBot(options, engine);
    upgrades = MakeBotUpgrades(options, engine);
  };
  if (!TakeScreenshot(request, &error, nullptr, report, attachBot)) {
    std::fprintf(stderr, "kestrowan: cannot write the screenshot %s: %s\n", options.screenshot.c_str(), error.c_str());
    return 1;
  }
  spdlog::info("screenshot of '{}' after {:.2f} s written to {}", request.scene, options.after, options.screenshot);
  return reportCode;
}

}  // namespace kw

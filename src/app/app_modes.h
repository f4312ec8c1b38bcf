#pragma once
// The ways the program runs besides headless: a window with the real-time loop, or one
// screenshot rendered without a display.
#include <filesystem>
#include <string>

#include "app/app_options.h"

namespace kw {

// The scene to begin with: --scene, else the start-up scene.
std::string StartSceneName(const AppOptions& options);
// True when the scene is registered; otherwise says so, with the names there are.
bool CheckSceneName(const std::string& scene);

int RunWindow(const AppOptions& options);
int RunScreenshot(const AppOptions& options);
// --check-save: 0 when the file loads cleanly, 1 otherwise.
int RunCheckSave(const AppOptions& options, const std::filesystem::path& assetsDir);

}  // namespace kw

#pragma once
// Runs a registered scene without a window at 1/60 s frames for a while, draws the last frame
// with SDL's software renderer into a surface and writes it as a PNG. How we look at the game
// from scripts and tests.
#include <functional>
#include <string>

#include "platform/render/image.h"

namespace kw {

class Engine;

struct ScreenshotRequest {
  std::string scene;
  PixelSize size{1280, 720};
  double afterSeconds = 1.0;
  std::string path;  // where the PNG goes; empty: no file, only the image
};

// Uses a fresh engine of its own. False with *error set when the scene is unknown or the file
// cannot be written. The picture is left in *image when given.
// beforeExit, when given, runs after the last frame while the scene still exists (a record of the run).
// beforeStart, when given, runs on the new engine before the scene loads (to attach a player to it).
bool TakeScreenshot(const ScreenshotRequest& request, std::string* error, Image* image = nullptr,
                    const std::function<void(const Engine&)>& beforeExit = {},
                    const std::function<void(Engine&)>& beforeStart = {});

}  // namespace kw

/*
 * Saves a frame of a running test game as a PNG, drawn by a software surface that is attached for
 * that one frame.
 */
#include "harness/screenshots.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/render/render_system.h"
#include "platform/render/sdl_render_device.h"

namespace kw::test {

std::optional<std::filesystem::path> ScreenshotFolder(const char* variable) {
  const char* folder = std::getenv(variable);
  if (!folder) return std::nullopt;
  std::filesystem::create_directories(folder);
  return std::filesystem::path(folder);
}

void WriteScreenshot(GameHarness& h, const std::filesystem::path& folder, const std::string& name, PixelSize size) {
  SdlSurfaceDevice surface(size);
  RenderSystem& renderer = h.engine().System<RenderSystem>();
  renderer.SetDevice(&surface);
  h.Step();
  // The surface is a local, so the renderer must let go of it before this function returns; its
  // pixels remain for WritePng.
  renderer.SetDevice(nullptr);
  std::string error;
  const auto file = folder / (name + "-" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png");
  EXPECT_TRUE(surface.WritePng(file.string(), &error)) << error;
}

}  // namespace kw::test

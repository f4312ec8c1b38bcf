#pragma once
// Pictures that tests write for people to look at, not to compare: each suite writes into the
// folder an environment variable names and skips itself when the variable is unset.
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "harness/game_harness.h"
#include "platform/render/image.h"

namespace kw {
// Test names and traces show the size, not its bytes.
inline void PrintTo(const PixelSize& size, std::ostream* out) { *out << size.width << "x" << size.height; }
}  // namespace kw

namespace kw::test {

// The folder `variable` names, created if need be; nothing when it is unset.
std::optional<std::filesystem::path> ScreenshotFolder(const char* variable);

// Draws the harness's next frame with the software renderer at `size` and writes it to
// folder/name-WxH.png; a failed write fails the test.
void WriteScreenshot(GameHarness& h, const std::filesystem::path& folder, const std::string& name, PixelSize size);

// Names a size-parameterised test after its size ("Sizes/Suite.Test/1280x720").
struct ScreenshotSizeName {
  template <class ParamInfo>
  std::string operator()(const ParamInfo& info) const {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
  }
};

}  // namespace kw::test

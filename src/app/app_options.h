#pragma once
// What the command line asked for.
#include <cstdint>
#include <optional>
#include <string>

namespace kw {

struct AppOptions {
  std::string dataDir;
  std::optional<uint64_t> seed;
  bool headless = false;
  int frames = 0;  // headless: frames to run (0: until the game quits)
  std::string scene;
  std::string exportSoundsDir;  // write every sound as WAV files there, then exit
};

// Parses argv; returns an exit code when the program should stop at once (--help, --version, bad flags).
std::optional<int> ParseAppOptions(int argc, char** argv, AppOptions& out);

}  // namespace kw

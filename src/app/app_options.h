#pragma once
// What the command line asked for.
#include <cstdint>
#include <optional>
#include <string>

namespace kw {

struct AppOptions {
  std::string dataDir;
  std::optional<uint64_t> seed;
  std::optional<uint64_t> battleSeed;  // --battle-seed N: the first battle's seed, as a report gives it
  bool headless = false;
  int frames = 0;  // headless: frames to run (0: until the game quits)
  std::string scene;
  int windowWidth = 1280, windowHeight = 720;  // --window WxH; also the screenshot's size
  bool windowSizeGiven = false;                 // --window was on the command line
  bool fullscreen = false;                      // --fullscreen
  std::string screenshot;                       // --screenshot FILE: render a PNG and exit
  double after = 1.0;                           // --after SECONDS: how long the screenshot runs first
  std::string exportSoundsDir;  // write every sound as WAV files there, then exit
  std::string assetsDir;        // --assets-dir DIR: the content folder (else found, see assets_location.h)
  std::string importLevel;      // --import-level FILE: take a shared level into the first empty slot, exit
  std::string checkSave;        // --check-save FILE: load a save file as the game would, report, exit
  std::string level;            // --level CAMPAIGN:N[:hard]: open that campaign level directly
  bool skipBriefing = false;    // --skip-briefing: levels open without their briefing text box
  std::string report;           // --report FILE: a JSON record of the run, written at exit
  bool noAds = false;
  int speed = 0;             // --speed 1|2|4: battles start at that speed (0: the stored choice)
  double frameTime = 0;      // --frame-time S: headless, every drawn frame is S seconds long (0: 1/60 s)
  std::string record;        // --record FILE: the battle's record, written when it ends
  std::string replay;        // --replay FILE: plays a recorded battle back           // --no-ads: the house advert never fills, so every offer shows its toast
};

// The sides a window may have, from the command line or the stored preferences.
inline constexpr int MinWindowSide = 64, MaxWindowSide = 8192;
constexpr bool IsWindowSide(int side) { return side >= MinWindowSide && side <= MaxWindowSide; }

// "1280x720" -> width and height; false unless both are whole numbers of IsWindowSide.
bool ParseWindowSize(const std::string& text, int& width, int& height);

// Parses argv; returns an exit code when the program should stop at once (--help, --version, bad flags).
std::optional<int> ParseAppOptions(int argc, char** argv, AppOptions& out);

}  // namespace kw

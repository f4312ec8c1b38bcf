/*
 * Turns the command line into an AppOptions and decides whether the program goes on. Each flag is
 * bound to a field of the caller's struct and paired with a small check on the raw text, which
 * CLI11 runs during the parse, so a bad value ends in a message naming the flag. A flag that is
 * absent leaves its field at the value it had. The window size takes a detour through a local
 * string, because one flag fills two numbers.
 */
#include "app/app_options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace kw {

namespace {

// A check that refuses a value saying what the flag takes; CLI11 puts the flag's name before it.
CLI::Validator Takes(std::string what, bool (*accepts)(const std::string&)) {
  // CLI11 reads an empty result as accepted and other text as the error. Both captures are copies,
  // since the validator is used only later, during the parse.
  return CLI::Validator(
      [what, accepts](std::string& value) { return accepts(value) ? std::string() : "takes " + what + ", not \"" + value + "\""; },
      "");
}

// Whole numbers in digits only: CLI11 on its own wraps "-1" round to the largest value and
// caps numbers too large for the type.
template <class T>
bool IsWholeNumber(const std::string& text) {
  // The digit test also refuses a minus sign, which from_chars would accept for a signed type.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number too large for T comes back as an error code instead of wrapping: 2147483648 fails for
  // a 32-bit int, while 2147483647 passes.
  return ec == std::errc() && end == text.data() + text.size();
}

bool IsSeconds(const std::string& text) {
  if (text.empty()) return false;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // strtod stops at the first character it can't use, so "1.5s" leaves end short of the text's end
  // and is refused. It also reads "nan" and "inf", which isfinite turns away.
  return end == text.c_str() + text.size() && std::isfinite(value) && value >= 0 && value <= 3600;
}

// Compares the text itself, so "02" and "1.0" are refused, and so is 0, which in AppOptions::speed
// means the stored choice.
bool IsSpeed(const std::string& text) { return text == "1" || text == "2" || text == "4"; }

// Long enough for one game frame at most every drawn frame, short enough to stay a display's.
bool IsFrameTime(const std::string& text) {
  // Once this passes, the whole text is known to be a number, so the second strtod needs no end
  // check.
  if (!IsSeconds(text)) return false;
  const double value = std::strtod(text.c_str(), nullptr);
  // The lower bound also keeps out 0, which IsSeconds lets through but AppOptions::frameTime uses
  // for the default of 1/60 s.
  return value >= 0.001 && value <= 0.25;
}

// An empty value would look the same as a string field whose flag was never given.
bool IsNonEmpty(const std::string& text) { return !text.empty(); }

}  // namespace

std::optional<int> ParseAppOptions(int argc, char** argv, AppOptions& o) {
  CLI::App app{"Kestrowan: a side-view First World War strategy game", "kestrowan"};
  app.set_version_flag("--version", std::string("kestrowan ") + KW_VERSION);
  app.add_option("--data-dir", o.dataDir, "Directory for the save file, preferences and log")
      ->check(Takes("a folder", IsNonEmpty))
      ->option_text("DIR");
  // The field is optional, so a given seed of 0 stays distinct from no seed at all.
  app.add_option("--seed", o.seed, "Seed of the run: each battle's seed is drawn from it")
      ->check(Takes("a whole number from 0 to " + std::to_string(std::numeric_limits<uint64_t>::max()),
                    IsWholeNumber<uint64_t>))
      ->option_text("N");
  app.add_option("--battle-seed", o.battleSeed, "Seed of the first battle, as a --report names it (\"seed\")")
      ->check(Takes("a whole number from 0 to " + std::to_string(std::numeric_limits<uint64_t>::max()),
                    IsWholeNumber<uint64_t>))
      ->option_text("N");
  app.add_flag("--headless", o.headless, "Run without a window or sound (null back-ends)");
  app.add_option("--frames", o.frames, "Frames to run, then exit (headless: at 1/60 s each)")
      ->check(Takes("a whole number of frames, 0 or more", IsWholeNumber<int>))
      ->option_text("N");
  app.add_option("--scene", o.scene, "Scene to start in instead of the start-up scene")
      ->check(Takes("a scene name", IsNonEmpty))
      ->option_text("NAME");
  // Must outlive app.parse, which writes the text through the reference the option holds.
  std::string window;
  app.add_option("--window", window,
                 "Window size as WxH (default: the last size, at first 1280x720); also the screenshot's size")
      ->check([](const std::string& v) {
        // Scratch values: this pass only judges the text, and the numbers are stored after the
        // parse.
        int w = 0, h = 0;
        return ParseWindowSize(v, w, h) ? std::string() : std::string("expected WxH, e.g. 1280x720");
      })
      ->option_text("WxH");
  app.add_flag("--fullscreen", o.fullscreen, "Start in fullscreen (F11 switches it in the window)");
  app.add_option("--screenshot", o.screenshot, "Run the scene without a window and write a PNG of it to FILE")
      ->check(Takes("a file name", IsNonEmpty))
      ->option_text("FILE");
  app.add_option("--after", o.after, "With --screenshot: seconds of game to run before the picture (default 1)")
      ->check(Takes("a number of seconds from 0 to 3600", IsSeconds))
      ->option_text("SECONDS");
  app.add_option("--export-sounds", o.exportSoundsDir, "Write every sound variant as a WAV file into DIR, then exit")
      ->check(Takes("a folder", IsNonEmpty))
      ->option_text("DIR");
  // Unlike --data-dir, which need only be non-empty, this folder has to exist when the command
  // line is parsed.
  app.add_option("--assets-dir", o.assetsDir,
                 "Content folder to load (default: beside the executable, else the source tree)")
      ->check(CLI::ExistingDirectory)
      ->option_text("DIR");
  app.add_option("--check-save", o.checkSave,
                 "Load a save file as the game would, print its problems and what it holds, exit 0 if clean "
                 "(the file is never written)")
      ->check(Takes("a file name", IsNonEmpty))
      ->option_text("FILE");
  app.add_option("--level", o.level,
                 "Open level N (1-based, play order) of a campaign, in hard mode with :hard; sandbox:N plays the "
                 "level of save slot N")
      ->check(Takes("CAMPAIGN:N, CAMPAIGN:N:hard or sandbox:N, e.g. aldmark:1", IsNonEmpty))
      ->option_text("CAMPAIGN:N[:hard]");
  app.add_option("--import-level", o.importLevel,
                 "Take a shared .kwlevel file into the first empty sandbox slot of the data folder's save, print "
                 "the slot, exit")
      ->check(Takes("a file name", IsNonEmpty))
      ->option_text("FILE");
  app.add_flag("--skip-briefing", o.skipBriefing, "Open levels without their briefing text box");
  app.add_option("--report", o.report, "Write a JSON record of the run (outcome, losses, a digest of the battle) at exit")
      ->check(Takes("a file name", IsNonEmpty))
      ->option_text("FILE");
  app.add_flag("--no-ads", o.noAds, "Rewarded adverts never load, as when none is available");
  app.add_option("--speed", o.speed, "Battles start at this speed: 1, 2 or 4 (default: the last one chosen)")
      ->check(Takes("1, 2 or 4", IsSpeed))
      ->option_text("1|2|4");
  app.add_option("--frame-time", o.frameTime,
                 "Headless: every drawn frame is S seconds long, as a slow display's (default 1/60)")
      ->check(Takes("a number of seconds from 0.001 to 0.25", IsFrameTime))
      ->option_text("S");
  app.add_option("--record", o.record, "Write the battle's record (seed, level, commands) to FILE when it ends")
      ->check(Takes("a file name", IsNonEmpty))
      ->option_text("FILE");
  app.add_option("--replay", o.replay, "Play back a recorded battle (from --record, or last-battle.json)")
      ->check(Takes("a file name", IsNonEmpty))
      ->option_text("FILE");
  try {
    app.parse(argc, argv);
    // The check above has already accepted this text, so the call succeeds and windowSizeGiven
    // becomes true. Without --window the default sides stay.
    if (!window.empty()) o.windowSizeGiven = ParseWindowSize(window, o.windowWidth, o.windowHeight);
  } catch (const CLI::ParseError& e) {
    // --help and --version end the run well; every refused command line exits 2.
    const int code = app.exit(e);
    return code == 0 ? 0 : 2;
  }
  return std::nullopt;
}

// Splits at the first x: in "1280x720" it sits at index 4, leaving four digits before it and three
// after.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
  auto x = text.find('x');
  // At least one and at most five characters a side, so stoi below never gets an empty string or a
  // number too big for int.
  if (x == std::string::npos || x == 0 || x + 1 >= text.size() || x > 5 || text.size() - x - 1 > 5) return false;
  auto number = [](const std::string& digits, int& out) {
    // A second x is caught here: "1x2x3" leaves "2x3" as the height.
    if (digits.find_first_not_of("0123456789") != std::string::npos) return false;
    out = std::stoi(digits);
    return IsWindowSide(out);
  };
  // Both sides are read into locals first, so a failure in either leaves the caller's width and
  // height untouched.
  int w = 0, h = 0;
  if (!number(text.substr(0, x), w) || !number(text.substr(x + 1), h)) return false;
  width = w;
  height = h;
  return true;
}

}  // namespace kw

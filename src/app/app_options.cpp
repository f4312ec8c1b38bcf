#include "app/app_options.h"

#include <CLI/CLI.hpp>

namespace kw {

std::optional<int> ParseAppOptions(int argc, char** argv, AppOptions& o) {
  CLI::App app{"Kestrowan: a side-view First World War strategy game", "kestrowan"};
  app.set_version_flag("--version", std::string("kestrowan ") + KW_VERSION);
  app.add_option("--data-dir", o.dataDir, "Directory for the save file, preferences and log");
  app.add_option("--seed", o.seed, "Seed of the run: each battle's seed is drawn from it");
  app.add_option("--battle-seed", o.battleSeed, "Seed of the first battle, as a --report names it (\"seed\")");
  app.add_flag("--headless", o.headless, "Run without a window or sound (null back-ends)");
  app.add_option("--frames", o.frames, "Frames to run, then exit (headless: at 1/60 s each)")->check(CLI::NonNegativeNumber);
  app.add_option("--scene", o.scene, "Scene to start in instead of the start-up scene");
  std::string window;
  app.add_option("--window", window,
                 "Window size as WxH (default: the last size, at first 1280x720); also the screenshot's size")
      ->check([](const std::string& v) {
        int w = 0, h = 0;
        return ParseWindowSize(v, w, h) ? std::string() : std::string("expected WxH, e.g. 1280x720");
      })
      ->option_text("WxH");
  app.add_flag("--fullscreen", o.fullscreen, "Start in fullscreen (F11 switches it in the window)");
  app.add_option("--screenshot", o.screenshot, "Run the scene without a window and write a PNG of it to FILE")
      ->option_text("FILE");
  app.add_option("--after", o.after, "With --screenshot: seconds of game to run before the picture (default 1)")
      ->check(CLI::Range(0.0, 3600.0))
      ->option_text("SECONDS");
  app.add_option("--export-sounds", o.exportSoundsDir, "Write every sound variant as a WAV file into DIR, then exit")
      ->option_text("DIR");
  app.add_option("--assets-dir", o.assetsDir,
                 "Content folder to load (default: beside the executable, else the source tree)")
      ->check(CLI::ExistingDirectory)
      ->option_text("DIR");
  app.add_option("--check-save", o.checkSave,
                 "Load a save file as the game would, print its problems and what it holds, exit 0 if clean "
                 "(the file is never written)")
      ->option_text("FILE");
  app.add_option("--level", o.level, "Open level N (1-based, play order) of a campaign, in hard mode with :hard")
      ->option_text("CAMPAIGN:N[:hard]");
  app.add_flag("--skip-briefing", o.skipBriefing, "Open levels without their briefing text box");
  app.add_option("--report", o.report, "Write a JSON record of the run (outcome, losses, a digest of the battle) at exit")
      ->option_text("FILE");
  app.add_flag("--no-ads", o.noAds, "Rewarded adverts never load, as when none is available");
  try {
    app.parse(argc, argv);
    if (!window.empty()) o.windowSizeGiven = ParseWindowSize(window, o.windowWidth, o.windowHeight);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  }
  return std::nullopt;
}

bool ParseWindowSize(const std::string& text, int& width, int& height) {
  auto x = text.find('x');
  if (x == std::string::npos || x == 0 || x + 1 >= text.size() || x > 5 || text.size() - x - 1 > 5) return false;
  auto number = [](const std::string& digits, int& out) {
    if (digits.find_first_not_of("0123456789") != std::string::npos) return false;
    out = std::stoi(digits);
    return IsWindowSide(out);
  };
  int w = 0, h = 0;
  if (!number(text.substr(0, x), w) || !number(text.substr(x + 1), h)) return false;
  width = w;
  height = h;
  return true;
}

}  // namespace kw

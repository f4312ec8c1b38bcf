#include "app/app_options.h"

#include <CLI/CLI.hpp>

namespace kw {

std::optional<int> ParseAppOptions(int argc, char** argv, AppOptions& o) {
  CLI::App app{"Kestrowan: a side-view First World War strategy game", "kestrowan"};
  app.set_version_flag("--version", std::string("kestrowan ") + KW_VERSION);
  app.add_option("--data-dir", o.dataDir, "Directory for the save file, preferences and log");
  app.add_option("--seed", o.seed, "Seed of the random source");
  app.add_flag("--headless", o.headless, "Run without a window or sound (null back-ends)");
  app.add_option("--frames", o.frames, "With --headless: frames to run at 1/60 s, then exit")->check(CLI::NonNegativeNumber);
  app.add_option("--scene", o.scene, "Scene to start in instead of the start-up scene");
  app.add_option("--export-sounds", o.exportSoundsDir, "Write every sound variant as a WAV file into DIR, then exit")
      ->option_text("DIR");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  }
  return std::nullopt;
}

}  // namespace kw

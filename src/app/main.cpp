// kestrowan: parses the command line, sets up storage and logging, and runs the frame loop.
#include <spdlog/spdlog.h>

#include <cstdio>

#include "app/app_modes.h"
#include "app/app_options.h"
#include "app/data_dir.h"
#include "app/game_setup.h"
#include "audio/game_sounds.h"
#include "battle/level_manager_ui.h"
#include "menus/house_ad_service.h"
#include "platform/audio/wav_export.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/log/log.h"
#include "platform/storage/storage.h"
#include "scenes/game_scenes.h"
#include "scenes/level_launch.h"
#include "showcase/art_gallery_scene.h"
#include "showcase/house_ad_scene.h"
#include "showcase/showcase_scene.h"
#include "showcase/terrain_gallery_scene.h"
#include "showcase/ui_showcase_scene.h"

namespace kw {

int RunHeadless(const AppOptions& options) {
  Engine engine;
  engine.SetHeadless(true);
  const std::string scene = StartSceneName(options);
  if (!CheckSceneName(scene)) return 2;
  engine.Scenes().LoadNow(engine, scene);
  const int frames = options.frames > 0 ? options.frames : 60;
  for (int i = 0; i < frames && !Application::QuitRequested(); ++i) engine.Tick(1.0 / 60.0);
  spdlog::info("ran {} frames headless", frames);
  return WriteReportIfAsked(options, engine, ExitCodeAfterSaves(0));
}

}  // namespace kw

int main(int argc, char** argv) {
  kw::AppOptions options;
  if (auto code = kw::ParseAppOptions(argc, argv, options)) return *code;
  const std::filesystem::path assetsDir = kw::GameAssetsDir(options.assetsDir);
  // Before the data dir is touched: checking a save writes nothing anywhere.
  if (!options.checkSave.empty()) return kw::RunCheckSave(options, assetsDir);
  kw::Storage::SetAppName("Kestrowan");
  if (!options.dataDir.empty()) {
    std::string error;
    if (!kw::PrepareDataDir(options.dataDir, &error)) {
      std::fprintf(stderr, "kestrowan: %s\n", error.c_str());
      return 2;
    }
    kw::Storage::SetDataDir(options.dataDir);
  }
  kw::InitLogging("kestrowan", kw::Storage::DataDir().string());
  kw::GameRun run(options.seed.value_or(kw::RandomStreams::DefaultSeed));
  if (options.battleSeed) run.SetNextBattleSeed(*options.battleSeed);
  if (!options.exportSoundsDir.empty()) return kw::ExportSounds(kw::GameSounds(), options.exportSoundsDir) ? 0 : 1;
  kw::HouseAdService::Defaults().fill = !options.noAds;
  kw::ContentCatalog* content = kw::SetUpGame(run, assetsDir);
  if (!content) return 1;
  if (!options.importLevel.empty()) return kw::RunImportLevel(options, *content);
  if (!options.level.empty()) {
    kw::LevelLaunchRequest launch;
    std::string error;
    if (!kw::ParseLevelLaunch(*content, options.level, launch, error)) {
      std::fprintf(stderr, "kestrowan: %s\n", error.c_str());
      return 2;
    }
    kw::RegisterLevelLaunchScene(*content, launch);
    options.scene = kw::LevelLaunchSceneName;
  }
  run.SetSkipBriefing(options.skipBriefing);
  kw::RegisterHouseAdScenes(*content);
  kw::RegisterShowcaseScene();
  kw::RegisterArtGalleryScenes();
  kw::RegisterTerrainGalleryScenes();
  kw::ui::RegisterUIShowcaseScene();
  if (!options.screenshot.empty()) return kw::RunScreenshot(options);
  if (!options.headless) return kw::RunWindow(options);
  return kw::RunHeadless(options);
}

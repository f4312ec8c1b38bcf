// --import-level FILE: a shared level taken into the first empty sandbox slot of the data
// folder's save, as the slot list's Take in does; the slot (as the list numbers it) is printed.
#include <cstdio>

#include "app/app_modes.h"
#include "app/app_options.h"
#include "core/game_manager.h"
#include "core/sandbox_slots.h"
#include "core/save_manager.h"
#include "platform/core/engine.h"

namespace kw {

int RunImportLevel(const AppOptions& options, ContentCatalog& content) {
  Engine engine;
  GameObject& managers = engine.CreateObject("Import");
  GameManager& game = managers.AddComponent<GameManager>(content);
  SaveManager& save = managers.AddComponent<SaveManager>();
  save.Load();
  if (save.LoadFailed()) {
    std::fprintf(stderr, "kestrowan: the save file could not be read; nothing imported\n");
    return 1;
  }
  const SandboxLevelImport result = ImportSandboxLevel(options.importLevel, game, save);
  if (result.slot < 0) {
    std::fprintf(stderr, "kestrowan: %s not imported: %s\n", options.importLevel.c_str(), result.error.c_str());
    return 1;
  }
  std::printf("%s: slot %d%s\n", options.importLevel.c_str(), result.slot + 1,
              result.problems.empty() ? "" : (", " + std::to_string(result.problems.size()) + " entries left out").c_str());
  return save.LastSaveFailed() ? 1 : 0;
}

std::vector<std::string> SharedLevelProblems(const SandboxLevelSaveData& level, ContentCatalog& content) {
  Engine engine;
  GameManager& game = engine.CreateObject("Check").AddComponent<GameManager>(content);
  SandboxLevelSaveData copy = level;
  return CheckSandboxSlot(copy, game);
}

}  // namespace kw

#include "app/game_setup.h"

#include <SDL2/SDL_filesystem.h>
#include <SDL2/SDL_stdinc.h>

#include <cstdio>

#include "battle/battle_templates.h"
#include "battle/game_content.h"
#include "content/assets_location.h"
#include "core/game_manager.h"
#include "scenes/game_scenes.h"

namespace kw {

std::filesystem::path GameAssetsDir(const std::string& requested) {
  std::filesystem::path executableDir;
  // SDL hands over a string the caller must free, or null, which leaves executableDir empty.
  if (char* base = SDL_GetBasePath()) {
    executableDir = base;
    SDL_free(base);
  }
  return FindAssetsDir(requested, executableDir);
}

ContentCatalog* SetUpGame(GameRun& run, const std::filesystem::path& assetsDir) {
  if (run.Content()) return run.Content();
  auto loaded = LoadGameContent(assetsDir);
  if (!loaded) {
    std::fprintf(stderr, "kestrowan: invalid content: %s\n", loaded.Error.c_str());
    return nullptr;
  }
  run.SetContent(std::move(loaded.Catalog));
  ContentCatalog& content = *run.Content();
  GameManager::RegisterLayers();
  RegisterGameScenes(content);
  // The templates are built from the content, so they are checked once they exist. On a fault
  // the run still holds both, and they go together when it ends.
  if (std::string fault = CheckBattleTemplates(content, ContentLoader::FolderLabel(assetsDir)); !fault.empty()) {
    std::fprintf(stderr, "kestrowan: invalid content: %s\n", fault.c_str());
    return nullptr;
  }
  return &content;
}

}  // namespace kw

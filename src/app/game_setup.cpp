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
  if (char* base = SDL_GetBasePath()) {
    executableDir = base;
    SDL_free(base);
  }
  return FindAssetsDir(requested, executableDir);
}

ContentCatalog* SetUpGame(const std::filesystem::path& assetsDir) {
  static std::unique_ptr<ContentCatalog> content;
  if (content) return content.get();
  auto loaded = LoadGameContent(assetsDir);
  if (!loaded) {
    std::fprintf(stderr, "kestrowan: invalid content: %s\n", loaded.Error.c_str());
    return nullptr;
  }
  content = std::move(loaded.Catalog);
  GameManager::RegisterLayers();
  RegisterGameScenes(*content);
  // The templates are built from the content, so they are checked once they exist.
  if (std::string fault = CheckBattleTemplates(*content, ContentLoader::FolderLabel(assetsDir)); !fault.empty()) {
    std::fprintf(stderr, "kestrowan: invalid content: %s\n", fault.c_str());
    content.reset();
    return nullptr;
  }
  return content.get();
}

}  // namespace kw

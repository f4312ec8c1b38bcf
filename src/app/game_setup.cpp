#include "app/game_setup.h"

#include <cstdio>

#include "content/game_content.h"
#include "core/game_manager.h"
#include "scenes/game_scenes.h"

namespace kw {

ContentCatalog* SetUpGame() {
  static std::unique_ptr<ContentCatalog> content;
  if (content) return content.get();
  auto loaded = LoadGameContent();
  if (!loaded) {
    std::fprintf(stderr, "kestrowan: invalid content: %s\n", loaded.Error.c_str());
    return nullptr;
  }
  content = std::move(loaded.Catalog);
  GameManager::RegisterLayers();
  RegisterGameScenes(*content);
  return content.get();
}

}  // namespace kw

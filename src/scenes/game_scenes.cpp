#include "scenes/game_scenes.h"

#include "core/game_manager.h"
#include "platform/core/scene_manager.h"
#include "scenes/main_menu_scene.h"
#include "scenes/placeholder_scene.h"
#include "scenes/startup_scene.h"

namespace kw {

void RegisterGameScenes(ContentCatalog& content) {
  SceneManager::RegisterScene(StartupSceneName, [&content] { BuildStartupScene(content); });
  SceneManager::RegisterScene(GameManager::MainMenuSceneName, [&content] { BuildMainMenuScene(content); });
  for (const char* name : {GameManager::LevelSceneName, GameManager::SandboxSceneName, GameManager::TutorialSceneName}) {
    SceneManager::RegisterScene(name, [name] { BuildPlaceholderScene(name); });
  }
}

}  // namespace kw

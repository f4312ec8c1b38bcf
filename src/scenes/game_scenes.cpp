/*
 * Gives SceneManager a builder for each scene name, after registering the battle templates.
 * Builders that need the catalogue capture it by reference, so it must outlive the registrations.
 */
#include "scenes/game_scenes.h"

#include "battle/battle_templates.h"
#include "core/game_manager.h"
#include "platform/core/scene_manager.h"
#include "scenes/level_scene.h"
#include "scenes/main_menu_scene.h"
#include "scenes/placeholder_scene.h"
#include "scenes/skirmish_scene.h"
#include "scenes/startup_scene.h"
#include "scenes/support_attack_scene.h"

namespace kw {

void RegisterGameScenes(ContentCatalog& content) {
  RegisterBattleTemplates(content);
  SceneManager::RegisterScene(StartupSceneName, [&content] { BuildStartupScene(content); });
  SceneManager::RegisterScene(GameManager::MainMenuSceneName, [&content] { BuildMainMenuScene(content); });
  SceneManager::RegisterScene(GameManager::LevelSceneName, [] { BuildLevelScene(); });
  RegisterSkirmishScenes(content);
  RegisterSupportAttackScenes(content);
  for (const char* name : {GameManager::SandboxSceneName, GameManager::TutorialSceneName}) {
    // The pointer is captured by value because the loop variable ends with its iteration.
    SceneManager::RegisterScene(name, [name] { BuildPlaceholderScene(name); });
  }
}

}  // namespace kw

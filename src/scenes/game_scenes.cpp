/*
 * Registers a builder under each scene name, once the battle and sandbox item templates are
 * registered. The builders that need the content catalogue capture it by reference, so it must
 * outlive the registered scenes.
 */
#include "scenes/game_scenes.h"

#include "battle/battle_templates.h"
#include "sandbox/sandbox_item_templates.h"
#include "core/game_manager.h"
#include "platform/core/scene_manager.h"
#include "scenes/level_scene.h"
#include "scenes/main_menu_scene.h"
#include "scenes/persistent_managers.h"
#include "scenes/sandbox_scene.h"
#include "scenes/skirmish_scene.h"
#include "scenes/startup_scene.h"
#include "scenes/support_attack_scene.h"
#include "tutorial/tutorial_scene.h"

namespace kw {

void RegisterGameScenes(ContentCatalog& content) {
  RegisterBattleTemplates(content);
  RegisterSandboxItemTemplates();
  SceneManager::RegisterScene(StartupSceneName, [&content] { BuildStartupScene(content); });
  SceneManager::RegisterScene(GameManager::MainMenuSceneName, [&content] { BuildMainMenuScene(content); });
  SceneManager::RegisterScene(GameManager::LevelSceneName, [] { BuildLevelScene(); });
  RegisterSkirmishScenes(content);
  RegisterSupportAttackScenes(content);
  SceneManager::RegisterScene(GameManager::SandboxSceneName, [&content] { BuildSandboxScene(content); });
  // The managers are ensured before the tutorial is built, so this scene does not rely on another
  // one having created them.
  SceneManager::RegisterScene(GameManager::TutorialSceneName, [&content] {
    EnsurePersistentManagers(content);
    BuildTutorialScene(content);
  });
}

}  // namespace kw

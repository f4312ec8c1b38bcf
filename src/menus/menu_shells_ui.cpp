/*
 * Leads the sandbox menu's click to the navigator, and does nothing without it or the game
 * manager.
 */
#include "menus/menu_shells_ui.h"

#include "core/game_manager.h"
#include "platform/core/game_object.h"

namespace kw {

void SandboxMenuUI::OnClickOpenEditor() {
  if (GameManager::Instance && MainMenuManagerUI::Instance)
    MainMenuManagerUI::Instance->OpenSandbox(GameManager::Instance->SandboxLevelData());
}

}  // namespace kw

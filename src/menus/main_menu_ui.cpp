/*
 * Keeps the title menu's badge and quit question in step with the game. The badge is worked out on
 * enabling and again at each money change until the menu is disabled, which also hides the
 * question.
 */
#include "menus/main_menu_ui.h"

#include "core/game_manager.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"

namespace kw {

void MainMenuUI::OnEnable() {
  UpdateUpgradeAvaliableUI();
  if (GameManager* game = GameManager::Instance)
    _onMoneyChanged = game->OnMoneyChanged.Subscribe([this] { UpdateUpgradeAvaliableUI(); });
}

void MainMenuUI::OnDisable() {
  _onMoneyChanged.Disconnect();
  OnClickQuitQuestionNo();
}

void MainMenuUI::UpdateUpgradeAvaliableUI() {
  // With no game manager the badge is hidden.
  if (GameObject* icon = _upgradeAvaliableIcon.Get())
    icon->SetActive(GameManager::Instance && GameManager::Instance->CanAffordAnyUnitUpgrade());
}

void MainMenuUI::OnClickQuit() { Application::Quit(); }

void MainMenuUI::OnClickBackButton() {
  if (GameObject* question = _quitQuestion.Get()) question->SetActive(!question->ActiveSelf());
}

void MainMenuUI::OnClickQuitQuestionNo() {
  if (GameObject* question = _quitQuestion.Get()) question->SetActive(false);
}

}  // namespace kw

#include "menus/menu_shells_ui.h"

#include "core/game_manager.h"
#include "platform/core/game_object.h"

namespace kw {

void RewardPanelUI::OnClickOpen() {
  MainMenuManagerUI* navigator = MainMenuManagerUI::Instance;
  if (!navigator || navigator->CurrentOpenMenu() == &gameObject()) return;
  _formerMenu = navigator->CurrentOpenMenu();
  navigator->OnClickNavigate(gameObject());
}

void RewardPanelUI::OnClickBackButton() {
  MainMenuManagerUI* navigator = MainMenuManagerUI::Instance;
  if (!navigator) return;
  GameObject* back = _formerMenu.Get() ? _formerMenu.Get() : navigator->DefaultMenu();
  if (back) navigator->OnClickNavigate(*back);
}

}  // namespace kw

#pragma once
// The title menu: the way into the campaigns, the army, the sandbox and the settings, and out
// of the game. Its army button carries the upgrade badge whenever some unit's next level is
// affordable.
//
// Escape on the title, as a phone's back button, asks whether to quit: a yes/no question over
// the menu, which a second Escape or "no" takes back. The question goes when the title does.
#include "menus/main_menu_manager_ui.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/event/event.h"

namespace kw {

class MainMenuUI : public Component, public IMenuBack {
 public:
  void SetUpgradeAvaliableIcon(GameObject& icon) { _upgradeAvaliableIcon = icon; }
  GameObject* UpgradeAvaliableIcon() const { return _upgradeAvaliableIcon.Get(); }
  void SetQuitQuestion(GameObject& question) { _quitQuestion = question; }
  GameObject* QuitQuestion() const { return _quitQuestion.Get(); }

  void UpdateUpgradeAvaliableUI();
  void OnClickQuit();
  // Opens the quit question, or takes it back when it is open.
  void OnClickBackButton() override;
  void OnClickQuitQuestionNo();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<GameObject> _upgradeAvaliableIcon;
  Ref<GameObject> _quitQuestion;
  ScopedConnection _onMoneyChanged;
};

}  // namespace kw

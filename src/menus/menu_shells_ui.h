#pragma once
// The reward panel, whose own screen comes later: for now a page that opens and leads back.
#include "menus/main_menu_manager_ui.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace kw {

// Opened from the currency counter over any menu; back returns to that menu.
class RewardPanelUI : public Component, public IMenuBack {
 public:
  void OnClickOpen();
  void OnClickBackButton() override;
  GameObject* FormerMenu() const { return _formerMenu.Get(); }

 private:
  Ref<GameObject> _formerMenu;
};

}  // namespace kw

#pragma once
// A menu whose own screen comes later, for now a page that opens and leads back: the sandbox
// menu (which can already open the editor as it stands).
#include "menus/main_menu_manager_ui.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace kw {

class SandboxMenuUI : public Component, public BackToMenu {
 public:
  void OnClickOpenEditor();
};

}  // namespace kw

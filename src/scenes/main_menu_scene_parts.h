#pragma once
// The main menu's builder in pieces, one file per group of menus. Each builds its menus hidden
// under the canvas and returns their components for the navigator.
#include <type_traits>

#include "menus/menu_audio.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"

namespace kw {

// Plays the sound at every click of the button, then calls the menu's handler while the menu lives.
template <class Menu>
void BindClick(ui::Button& button, Menu& menu, void (std::type_identity_t<Menu>::*handler)(),
               MenuSound sound = MenuSound::StandardClick) {
  AddClickSound(button, sound);
  Ref<Menu> ref(menu);
  (void)button.OnClick().AddListener([ref, handler] {
    if (Menu* m = ref.Get()) (m->*handler)();
  });
}
// The same for the menu's way back, with the back sound.
template <class Menu>
void BindBack(ui::Button& button, Menu& menu) {
  BindClick(button, menu, &Menu::OnClickBackButton, MenuSound::BackClick);
}

class CampaignSelectionMenuUI;
class LevelSelectionMenuUI;
class ArmyMenuUI;
class UpgradesAvailableMenuUI;
class UpgradeMenuUI;

struct CampaignMenus {
  CampaignSelectionMenuUI& campaignSelection;
  LevelSelectionMenuUI& levelSelection;
};
// back: the menu the campaign selection returns to.
CampaignMenus BuildCampaignMenus(Transform& canvas, GameObject& back);

struct ArmyMenus {
  ArmyMenuUI& army;
  UpgradesAvailableMenuUI& upgradesAvailable;
  UpgradeMenuUI& upgrade;
};
ArmyMenus BuildArmyMenus(Transform& canvas);

// The painted battlefield behind every menu.
void BuildTitleArt(Transform& canvas);

}  // namespace kw

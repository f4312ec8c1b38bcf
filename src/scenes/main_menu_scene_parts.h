#pragma once
// The main menu's builder in pieces, one file per group of menus. Each builds its menus hidden
// under the canvas and returns their components for the navigator.
#include <functional>
#include <type_traits>

#include "menus/menu_audio.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"

namespace kw {

// Plays the sound at every click of the button, then calls the menu's handler while the menu lives.
// The handler keeps its own class: one of a second base, turned into a member of the menu's class,
// is called on the wrong object type.
template <class Menu, class Handler>
void BindClick(ui::Button& button, Menu& menu, Handler handler, MenuSound sound = MenuSound::StandardClick) {
  static_assert(std::is_invocable_v<Handler, Menu&>);
  AddClickSound(button, sound);
  Ref<Menu> ref(menu);
  (void)button.OnClick().AddListener([ref, handler] {
    if (Menu* m = ref.Get()) std::invoke(handler, *m);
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

class MainMenuUI;
// The yes/no question Escape on the title asks before quitting, hidden; over everything built
// before it.
void BuildQuitQuestion(MainMenuUI& title, Transform& canvas);

}  // namespace kw

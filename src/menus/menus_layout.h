#pragma once
// The main menu's layouts, one file per group of menus (title_menus_layout.cpp,
// campaign_menus_layout.cpp, army_menus_layout.cpp). Each builds its menus hidden under the
// canvas and returns their components, for the scene to wire to the navigator.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "menus/menu_audio.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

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
class MainMenuUI;
class SettingsMenuUI;
class SandboxMenuUI;
class RewardPanelUI;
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

// One way on from the title menu: a button in its column.
struct TitleWay {
  std::string label;  // also the button's name
  Color color;
  std::function<void()> open;
  MenuSound sound = MenuSound::StandardClick;
  bool upgradeBadge = false;  // the title menu shows it while an upgrade can be bought
};
// The title menu: the game's name over the art and a column of the ways on down the left, the
// first the largest.
void BuildTitleMenu(MainMenuUI& title, const std::vector<TitleWay>& ways);

// The settings and the free medals' page; back: the menu they return to.
SettingsMenuUI& BuildSettingsMenu(Transform& canvas, GameObject& back);

class SelectSandboxTerrainMenuUI;
struct SandboxMenus {
  SandboxMenuUI& slots;  // the save slots, the way into the editor
  SelectSandboxTerrainMenuUI& newLevel;
};
// back: the menu the slot list returns to; the new-level screen returns to the slot list.
SandboxMenus BuildSandboxMenus(Transform& canvas, GameObject& back);
RewardPanelUI& BuildRewardPanel(Transform& canvas);

// The medal counter, top right over every menu, with the way to the reward panel.
ui::Text& BuildCurrency(Transform& canvas, RewardPanelUI& rewards);

// The painted battlefield behind every menu.
void BuildTitleArt(Transform& canvas);

class MainMenuUI;
// The yes/no question Escape on the title asks before quitting, hidden; over everything built
// before it.
void BuildQuitQuestion(MainMenuUI& title, Transform& canvas);

}  // namespace kw

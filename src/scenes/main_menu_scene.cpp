/*
 * Assembles the main menu: camera, canvas, the menus, and then the navigator that moves between
 * them. The title menu object comes before the other menus because several of their builders take
 * it, but its buttons are filled in after them because they need the menus they open. The button
 * actions that navigate find the navigator through MainMenuManagerUI::Instance at the click, since
 * it is created after them.
 */
#include "scenes/main_menu_scene.h"

#include "menus/army_menu_ui.h"
#include "menus/campaign_selection_menu_ui.h"
#include "menus/level_selection_menu_ui.h"
#include "menus/main_menu_manager_ui.h"
#include "menus/main_menu_ui.h"
#include "menus/sandbox_menu_ui.h"
#include "menus/select_sandbox_terrain_menu_ui.h"
#include "menus/menus_layout.h"
#include "menus/settings_menu_ui.h"
#include "menus/upgrade_menu_ui.h"
#include "menus/upgrades_available_menu_ui.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "scenes/persistent_managers.h"
#include "scenes/save_notices.h"
#include "scenes/terms_prompt.h"
#include "ui/palette.h"
#include "ui/widgets.h"
#include "util/toast_ui.h"

namespace kw {

namespace {

// A way on that opens the menu while it lives.
std::function<void()> NavigateTo(GameObject& menu) {
  // The menu is held by a Ref and checked at each click, so the action does nothing once the menu
  // or the navigator is gone.
  return [ref = Ref<GameObject>(menu)] {
    if (MainMenuManagerUI::Instance && ref.Get()) MainMenuManagerUI::Instance->OnClickNavigate(*ref.Get());
  };
}

}  // namespace

void BuildMainMenuScene(ContentCatalog& content) {
  // Comes first, so the managers exist before any menu is built.
  EnsurePersistentManagers(content);
  GameObject& cam = CreateObject("Main Camera");
  cam.AddComponent<Camera>().SetBackgroundColor(Color::Hex(0x1C232D));

  GameObject& canvasObject = ui::CreateCanvas("MainMenuCanvas");
  Transform& canvas = canvasObject.transform();
  BuildTitleArt(canvas);

  // The title menu is the one shown at first; its buttons are made once the menus they open exist.
  GameObject& titleMenu = kit::CreateMenu("TitleMenu", canvas, false);
  titleMenu.SetActive(true);
  MainMenuUI& title = titleMenu.AddComponent<MainMenuUI>();
  CampaignMenus campaignMenus = BuildCampaignMenus(canvas, titleMenu);
  ArmyMenus armyMenus = BuildArmyMenus(canvas);
  SandboxMenus sandboxMenus = BuildSandboxMenus(canvas, titleMenu);
  SandboxMenuUI& sandbox = sandboxMenus.slots;
  SettingsMenuUI& settings = BuildSettingsMenu(canvas, titleMenu);
  // Built ahead of the currency display, whose builder takes this panel.
  RewardPanelUI& rewards = BuildRewardPanel(canvas);
  // The army menu is opened through its own method instead of NavigateTo, and is reached through
  // the navigator, so nothing needs to be captured.
  auto openArmy = [] {
    if (MainMenuManagerUI::Instance && MainMenuManagerUI::Instance->ArmyMenuUI())
      MainMenuManagerUI::Instance->ArmyMenuUI()->OnClickOpenMenuFromMainMenu();
  };
  auto quit = [ref = Ref<MainMenuUI>(title)] {
    if (MainMenuUI* menu = ref.Get()) menu->OnClickQuit();
  };
  BuildTitleMenu(title, {
                            {"Campaign", palette::Green, NavigateTo(campaignMenus.campaignSelection.gameObject())},
                            {"Army", palette::Olive, openArmy, MenuSound::ArmyClick, true},
                            {"Sandbox", palette::Olive, NavigateTo(sandbox.gameObject())},
                            {"Settings", palette::Steel, NavigateTo(settings.gameObject())},
                            {"Quit", palette::Rust, quit, MenuSound::BackClick},
                        });
  ui::Text& currency = BuildCurrency(canvas, rewards);
  BuildQuitQuestion(title, canvas);

  // Last, so every menu is wired when it wakes.
  GameObject& navigatorObject = CreateObject("MainMenuManager");
  auto& navigator = navigatorObject.AddComponent<MainMenuManagerUI>();
  // The entries are matched by position, and menu objects are mixed with menu components, so their
  // order has to follow what SetMenus expects when a menu is added or moved.
  navigator.SetMenus({&titleMenu, &armyMenus.army, &campaignMenus.levelSelection, &campaignMenus.campaignSelection,
                      &sandbox.gameObject(), &armyMenus.upgradesAvailable, &armyMenus.upgrade});
  navigator.SetSpecialCurrencyLabel(currency);
  navigator.SetLinkToast(CreateToast("LinkToast", canvas, "", LinkToastSize, 30, 20));
  BuildLoadFailureNotice(canvas);
}

}  // namespace kw

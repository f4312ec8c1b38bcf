#pragma once
// The main menu's navigator: exactly one of the scene's menus is shown at a time and every
// change goes through OnClickNavigate. It keeps the special-currency counter, picks the menu to
// reopen on coming back from a level, and takes Escape as the open menu's way back.
//
// The scene builder hands it the menus (SetMenus) before the scene wakes; it is created last,
// so when it is enabled every menu is wired and the persistent managers are awake.
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/event/event.h"

namespace kw {

namespace ui {
class Text;
}

class ArmyMenuUI;
class LevelSelectionMenuUI;
class CampaignSelectionMenuUI;
class UpgradesAvailableMenuUI;
class UpgradeMenuUI;
class SandboxLevelData;
class ToastUI;

// The notice of a link no browser took: it names the address, so the player can open it by hand.
std::string LinkNotOpenedMessage(const std::string& address);

// A menu with a way back: its back button and Escape take it.
class IMenuBack {
 public:
  virtual ~IMenuBack() = default;
  virtual void OnClickBackButton() = 0;
};

// A menu whose way back always leads to the one menu the scene builder gives it.
class BackToMenu : public IMenuBack {
 public:
  void SetBackMenu(GameObject& menu) { _backMenu = menu; }
  void OnClickBackButton() override;

 private:
  Ref<GameObject> _backMenu;
};

class MainMenuManagerUI : public Component {
 public:
  static inline MainMenuManagerUI* Instance = nullptr;

  struct Menus {
    GameObject* defaultMenu = nullptr;  // the title menu: shown first, and when nothing else applies
    ::kw::ArmyMenuUI* army = nullptr;
    ::kw::LevelSelectionMenuUI* levelSelection = nullptr;
    ::kw::CampaignSelectionMenuUI* campaignSelection = nullptr;
    GameObject* sandbox = nullptr;
    ::kw::UpgradesAvailableMenuUI* upgradesAvailable = nullptr;
    ::kw::UpgradeMenuUI* upgrade = nullptr;
  };
  void SetMenus(const Menus& menus);
  void SetSpecialCurrencyLabel(ui::Text& label);

  GameObject* CurrentOpenMenu() const { return _currentOpenMenu.Get(); }
  // Hides the open menu and shows this one; a press right after the click that asked for it is
  // that click's double, not a tap on the new menu.
  void OnClickNavigate(GameObject& newOpenMenu);
  void OpenSandbox(SandboxLevelData& sandboxLevel);
  // Opens the address in the browser; when none takes it, the link toast says so.
  void OpenLink(const std::string& link);
  void SetLinkToast(ToastUI& toast);
  // The open menu's way back, if it has one.
  bool GoBack();

  ::kw::ArmyMenuUI* ArmyMenuUI() const;
  ::kw::LevelSelectionMenuUI* LevelSelectionMenuUI() const;
  ::kw::CampaignSelectionMenuUI* CampaignSelectionMenuUI() const;
  ::kw::UpgradesAvailableMenuUI* UpgradesAvailableMenu() const;
  ::kw::UpgradeMenuUI* UpgradeMenuUI() const;
  GameObject* SandboxMenu() const { return _sandboxMenu.Get(); }
  GameObject* DefaultMenu() const { return _defaultMenu.Get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ReturnFromLevel();
  void UpdateSpecialCurrency();
  Routine ReportFirstFrame();

  Ref<ui::Text> _specialCurrencyLabel;
  Ref<GameObject> _currentOpenMenu;
  Ref<GameObject> _defaultMenu;
  Ref<::kw::ArmyMenuUI> _armyMenuUI;
  Ref<::kw::LevelSelectionMenuUI> _levelSelectionMenuUI;
  Ref<::kw::CampaignSelectionMenuUI> _campaignSelectionMenuUI;
  Ref<GameObject> _sandboxMenu;
  Ref<::kw::UpgradesAvailableMenuUI> _upgradesAvailableMenu;
  Ref<::kw::UpgradeMenuUI> _upgradeMenuUI;
  Ref<ToastUI> _linkToast;
  ScopedConnection _onMoneyChanged;
};

}  // namespace kw

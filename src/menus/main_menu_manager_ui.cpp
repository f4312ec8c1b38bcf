/*
 * Keeps track of the one open main menu and picks the menu to show after a level. Changes of menu
 * go through OnClickNavigate, which hides the menu remembered as open and shows the new one; Back
 * buttons and Escape end up there as well. When enabled with a level still selected in the game
 * manager, it moves on to the sandbox menu or to that level's campaign, and after a win possibly
 * to the available upgrades. SetMenus has to come before that, since a menu not yet set is
 * skipped.
 */
#include "menus/main_menu_manager_ui.h"

#include <spdlog/spdlog.h>

#include "base/singleton.h"
#include "content/campaign_data.h"
#include "content/campaign_level_data.h"
#include "content/sandbox_level_data.h"
#include "core/game_manager.h"
#include "menus/army_menu_ui.h"
#include "menus/campaign_selection_menu_ui.h"
#include "menus/level_selection_menu_ui.h"
#include "menus/menu_audio.h"
#include "menus/progress_guard.h"
#include "menus/review_dialog.h"
#include "menus/upgrade_menu_ui.h"
#include "menus/upgrades_available_menu_ui.h"
#include "platform/core/game_object.h"
#include "platform/device/device_services.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "services/in_app_review_manager.h"
#include "util/toast_ui.h"

namespace kw {

namespace {

// The campaign a level belongs to, for a level chosen without one (started from the command line).
CampaignData* CampaignOf(const GameManager& game, const CampaignLevelData* level) {
  // The first campaign that gives the level an index below its total owns it; null when none does.
  for (CampaignData* campaign : game.Campaigns()) {
    if (campaign->GetLevelIndex(level) < campaign->TotalLevelsInCampaign()) return campaign;
  }
  return nullptr;
}

}  // namespace

void MainMenuManagerUI::SetMenus(const Menus& menus) {
  _defaultMenu = menus.defaultMenu;
  // Nothing is activated here: the default menu is taken to be showing already, and the first
  // navigation hides it.
  _currentOpenMenu = menus.defaultMenu;
  _armyMenuUI = menus.army;
  _levelSelectionMenuUI = menus.levelSelection;
  _campaignSelectionMenuUI = menus.campaignSelection;
  _sandboxMenu = menus.sandbox;
  _upgradesAvailableMenu = menus.upgradesAvailable;
  _upgradeMenuUI = menus.upgrade;
}

::kw::ArmyMenuUI* MainMenuManagerUI::ArmyMenuUI() const { return _armyMenuUI.Get(); }
::kw::LevelSelectionMenuUI* MainMenuManagerUI::LevelSelectionMenuUI() const { return _levelSelectionMenuUI.Get(); }
::kw::CampaignSelectionMenuUI* MainMenuManagerUI::CampaignSelectionMenuUI() const {
  return _campaignSelectionMenuUI.Get();
}
::kw::UpgradesAvailableMenuUI* MainMenuManagerUI::UpgradesAvailableMenu() const { return _upgradesAvailableMenu.Get(); }
::kw::UpgradeMenuUI* MainMenuManagerUI::UpgradeMenuUI() const { return _upgradeMenuUI.Get(); }

void MainMenuManagerUI::SetSpecialCurrencyLabel(ui::Text& label) { _specialCurrencyLabel = label; }

void MainMenuManagerUI::Awake() {
  // A manager that fails to claim the instance stops here and leaves the progress alone; OnEnable
  // makes the same distinction.
  if (!ClaimInstance(Instance, *this)) return;
  if (GameManager::Instance) ClampProgressToContent(*GameManager::Instance);
}

void MainMenuManagerUI::OnDestroy() { ReleaseInstance(Instance, *this); }

void MainMenuManagerUI::Start() {
  if (GameManager* game = GameManager::Instance) _onMoneyChanged = game->OnMoneyChanged.Subscribe([this] {
    UpdateSpecialCurrency();
  });
  // The subscription reports only later changes, so the starting amount is written once by hand.
  UpdateSpecialCurrency();
  StartRoutine(ReportFirstFrame());
}

Routine MainMenuManagerUI::ReportFirstFrame() {
  co_await EndOfFrame();
  // The mark start-up is timed by (the start-up benchmark waits for it).
  spdlog::info("main menu: first frame drawn");
}

void MainMenuManagerUI::UpdateSpecialCurrency() {
  if (ui::Text* label = _specialCurrencyLabel.Get())
    label->SetText(std::to_string(GameManager::Instance ? GameManager::Instance->SpecialCurrencyAmount() : 0));
}

void MainMenuManagerUI::OnClickNavigate(GameObject& newOpenMenu) {
  GameObject* old = _currentOpenMenu.Get();
  // Without this the open menu would be switched off and on again, tearing down and rebuilding its
  // contents.
  if (old == &newOpenMenu) return;
  if (old) old->SetActive(false);
  // Recorded before the activation, so code that runs as the menu is enabled already finds it as
  // the open one.
  _currentOpenMenu = newOpenMenu;
  newOpenMenu.SetActive(true);
  // The new menu has a button where the finger is (the title's Campaign over a campaign's card,
  // Back over Back): a double tap is one choice, not two.
  ui::EventSystem::Current().GuardAgainstDoubleTap();
}

void MainMenuManagerUI::OnEnable() {
  if (Instance != this) return;
  ReturnFromLevel();
}

// With no level selected, as on a fresh start, the default menu stays. A selected level that is
// not a campaign level leads to the sandbox menu.
void MainMenuManagerUI::ReturnFromLevel() {
  GameManager* game = GameManager::Instance;
  if (!game || !game->SelectedLevel) return;
  auto* level = dynamic_cast<CampaignLevelData*>(game->SelectedLevel);
  if (!level) {
    if (GameObject* sandbox = _sandboxMenu.Get()) OnClickNavigate(*sandbox);
    return;
  }
  ::kw::LevelSelectionMenuUI* levels = _levelSelectionMenuUI.Get();
  if (!levels) return;
  if (!game->SelectedCampaign) game->SelectedCampaign = CampaignOf(*game, level);
  if (!game->SelectedCampaign) {
    spdlog::warn("the level played belongs to no campaign; the main menu opens on its title");
    return;
  }
  // A first win moves the selection on to the level now reached; a loss or a replay returns to the
  // level played. This and the campaign must be set before navigating, because the level menu
  // reads both as it is enabled.
  levels->WhatToAutoSelect = game->WonCampaignLevelFirstTime ? LevelSelectionMenuUI::AutoSelect::LevelReached
                                                             : LevelSelectionMenuUI::AutoSelect::LevelPlayed;
  OnClickNavigate(levels->gameObject());
  // The level menu has been opened by now, and this second navigation replaces it. It takes both a
  // win and enough money for an upgrade in this campaign.
  if (game->CanAffordAnyUnitUpgrade(*game->SelectedCampaign) && game->WonCampaignLevel) {
    if (::kw::UpgradesAvailableMenuUI* upgrades = _upgradesAvailableMenu.Get()) {
      PlayMenuSound(MenuSound::ArmyClick);
      OnClickNavigate(upgrades->gameObject());
    }
  }
  if (InAppReviewManager::Instance) InAppReviewManager::Instance->StartLaunchReviewFlow();
}

void MainMenuManagerUI::OpenSandbox(SandboxLevelData& sandboxLevel) {
  if (GameManager* game = GameManager::Instance) {
    // Set before the scene is loaded; ReturnFromLevel reads the same field to choose its menu.
    game->SelectedLevel = &sandboxLevel;
    game->LoadSandboxScene();
  }
}

std::string LinkNotOpenedMessage(const std::string& address) { return "Could not open the link:\n" + address; }

void MainMenuManagerUI::SetLinkToast(ToastUI& toast) { _linkToast = toast; }

void MainMenuManagerUI::OpenLink(const std::string& link) {
  // The qualified name reaches the free function; a plain OpenLink would find this method and call
  // itself. The toast appears only when the link could not be opened.
  if (::kw::OpenLink(link)) return;
  if (ToastUI* toast = _linkToast.Get()) {
    toast->SetMessage(LinkNotOpenedMessage(link));
    toast->StartToast();
  }
}

void BackToMenu::OnClickBackButton() {
  if (MainMenuManagerUI::Instance && _backMenu) MainMenuManagerUI::Instance->OnClickNavigate(*_backMenu);
}

// Tells whether the open menu had a way back. A menu without an IMenuBack component stays open and
// gives false.
bool MainMenuManagerUI::GoBack() {
  GameObject* menu = _currentOpenMenu.Get();
  if (!menu) return false;
  IMenuBack* back = menu->GetComponent<IMenuBack>();
  if (!back) return false;
  back->OnClickBackButton();
  return true;
}

// Escape goes to the topmost thing that is up: the terms swallow it, then the review prompt takes
// it, then the open menu. Each case returns, so one press does one thing.
void MainMenuManagerUI::Update() {
  if (!Input::KeyPressed(Key::Escape)) return;
  // The terms prompt holds everything below it, keys included.
  const GameObject* terms = GameManager::Instance ? GameManager::Instance->TermsOfServicePopup() : nullptr;
  if (terms && terms->ActiveInHierarchy()) return;
  // The review prompt over the menus: Escape is its "Not now".
  if (ReviewDialog* review = ReviewDialog::Open()) {
    review->OnClickNotNow();
    return;
  }
  // The result is ignored, so Escape does nothing on a menu with no way back.
  GoBack();
}

}  // namespace kw

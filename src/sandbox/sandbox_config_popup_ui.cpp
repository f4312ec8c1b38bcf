/*
 * Runs the set-up pop-up: switches between its windows, passes set-up and saving on to the three
 * parts, and checks both armies before play. SetView must come first, because everything else
 * works on the handles it stores. SetupUI then prepares the parts and opens the first window. The
 * index of the open window is the state that ties the tabs to the windows, and only SetupUI and
 * ShowWindow change it.
 */
#include "sandbox/sandbox_config_popup_ui.h"

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "sandbox/sandbox_enemy_loadout_ui.h"
#include "sandbox/sandbox_play_settings_ui.h"
#include "sandbox/sandbox_player_loadout_ui.h"
#include "ui/widgets.h"
#include "util/toast_ui.h"
#include "world/camera_controller.h"

namespace kw {

void SandboxConfigPopupUI::SetView(const View& view) {
  _playerLoadout = view.playerLoadout;
  _noPlayerUnitsSelectedToast = view.noPlayerUnitsSelectedToast;
  _enemyLoadout = view.enemyLoadout;
  _noEnemyUnitsSelectedToast = view.noEnemyUnitsSelectedToast;
  _playSettings = view.playSettings;
  for (int i = 0; i < WindowCount; ++i) {
    _windows[i] = view.windows[i];
    _windowButtons[i] = view.windowButtons[i];
  }
}

SandboxPlayerLoadoutUI* SandboxConfigPopupUI::PlayerLoadout() const { return _playerLoadout.Get(); }
SandboxEnemyLoadoutUI* SandboxConfigPopupUI::EnemyLoadout() const { return _enemyLoadout.Get(); }
SandboxPlaySettingsUI* SandboxConfigPopupUI::PlaySettings() const { return _playSettings.Get(); }

void SandboxConfigPopupUI::OnEnable() {
  // The map stops gliding behind the pop-up.
  if (CameraController::Instance) CameraController::Instance->Velocity = 0;
}

void SandboxConfigPopupUI::SetupUI() {
  if (SandboxPlayerLoadoutUI* player = _playerLoadout.Get()) player->SetupUI();
  if (SandboxEnemyLoadoutUI* enemy = _enemyLoadout.Get()) enemy->SetupUI();
  if (SandboxPlaySettingsUI* settings = _playSettings.Get()) settings->SetupUI();
  // Forgets the open window first. If window 0 was open last time, ShowWindow(0) would otherwise
  // return at once and leave every window hidden by the loop below.
  _windowIndex = -1;
  for (int i = 0; i < WindowCount; ++i)
    if (GameObject* w = _windows[i].Get()) w->SetActive(false);
  ShowWindow(0);
}

// Each part writes its own share, and a part that is gone is skipped. Nothing is checked here: the
// test for empty armies is in OnClickPlay.
void SandboxConfigPopupUI::PopulateSandboxLevelData() {
  if (SandboxPlayerLoadoutUI* player = _playerLoadout.Get()) player->PopulateSandboxLevelData();
  if (SandboxEnemyLoadoutUI* enemy = _enemyLoadout.Get()) enemy->PopulateSandboxLevelData();
  if (SandboxPlaySettingsUI* settings = _playSettings.Get()) settings->PopulateSandboxLevelData();
}

// The index must be within 0 to WindowCount - 1, as it is used unchecked; OnClickToggleWindow
// filters what comes from outside.
void SandboxConfigPopupUI::ShowWindow(int index) {
  if (index == _windowIndex) return;
  auto tab = [&](int i, bool chosen) {
    if (ui::Button* b = _windowButtons[i].Get())
      kit::ShowChosen(b->GetComponent<ui::Image>(), b->gameObject().GetComponentInChildren<ui::Text>(true), chosen);
  };
  if (GameObject* w = _windows[index].Get()) w->SetActive(true);
  tab(index, true);
  if (_windowIndex >= 0) {
    if (GameObject* w = _windows[_windowIndex].Get()) w->SetActive(false);
    tab(_windowIndex, false);
  } else {
    // With no window open before, the look of the other tabs is unknown, so each is reset. Later
    // switches need to touch only the old and the new tab.
    for (int i = 0; i < WindowCount; ++i)
      if (i != index) tab(i, false);
  }
  _windowIndex = index;
}

void SandboxConfigPopupUI::OnClickToggleWindow(int clickedWindowIndex) {
  if (clickedWindowIndex < 0 || clickedWindowIndex >= WindowCount) return;
  ShowWindow(clickedWindowIndex);
}

// The player's army is tested first, so with both empty only its message appears. The window
// concerned is opened before the toast, so the player lands where the choice is made. A missing
// loadout counts as an empty one.
void SandboxConfigPopupUI::OnClickPlay() {
  SandboxPlayerLoadoutUI* player = _playerLoadout.Get();
  SandboxEnemyLoadoutUI* enemy = _enemyLoadout.Get();
  if (!player || !player->HasSelectedUnits()) {
    ShowWindow(0);
    if (ToastUI* toast = _noPlayerUnitsSelectedToast.Get()) toast->StartToast();
    return;
  }
  if (!enemy || !enemy->HasSelectedUnits()) {
    ShowWindow(1);
    if (ToastUI* toast = _noEnemyUnitsSelectedToast.Get()) toast->StartToast();
    return;
  }
  if (PlayLevel) PlayLevel();
}

void SandboxConfigPopupUI::OnDeselectInputField(ui::InputField& field) {
  // Empty, 0 and (a safe reading of the same rule) a negative number become 1.
  const std::string& text = field.GetText();
  // Looks at the characters without converting them, so a long number cannot overflow. "000" has
  // nothing but zeros and becomes "1", while "007" has a 7 and stays as typed.
  const bool positive = !text.empty() && text[0] != '-' && text.find_first_not_of('0') != std::string::npos;
  if (!positive) field.SetText("1");
}

// Only hides the pop-up; writing the choices is left to PopulateSandboxLevelData.
void SandboxConfigPopupUI::OnClickClose() { gameObject().SetActive(false); }

}  // namespace kw

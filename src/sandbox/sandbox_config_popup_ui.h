#pragma once
// The editor's set-up pop-up: three windows behind tabs (the player's loadout, the enemy's, the
// battle's settings) and Play, which refuses with a toast while either side has no unit. Built
// once when the editor opens (SetupUI shows the working record); its choices reach the record
// only through PopulateSandboxLevelData, which the editor calls before a battle or a save.
#include <array>
#include <functional>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "sandbox/sandbox_config_popup.h"

namespace kw {

namespace ui {
class Button;
class InputField;
}  // namespace ui
class SandboxEnemyLoadoutUI;
class SandboxPlayerLoadoutUI;
class SandboxPlaySettingsUI;
class ToastUI;

class SandboxConfigPopupUI final : public Component, public SandboxConfigPopup {
 public:
  static constexpr int WindowCount = 3;  // the player's loadout, the enemy's, the settings

  struct View {
    SandboxPlayerLoadoutUI* playerLoadout = nullptr;
    ToastUI* noPlayerUnitsSelectedToast = nullptr;
    SandboxEnemyLoadoutUI* enemyLoadout = nullptr;
    ToastUI* noEnemyUnitsSelectedToast = nullptr;
    SandboxPlaySettingsUI* playSettings = nullptr;
    std::array<GameObject*, WindowCount> windows{};
    std::array<ui::Button*, WindowCount> windowButtons{};
  };
  void SetView(const View& view);
  // Writes the whole editor into the record and opens the battle (the editor's Play).
  std::function<void()> PlayLevel;

  void SetupUI() override;
  void PopulateSandboxLevelData() override;

  void OnClickToggleWindow(int clickedWindowIndex);
  void OnClickPlay();
  void OnDeselectInputField(ui::InputField& field);
  void OnClickClose();

  int WindowIndex() const { return _windowIndex; }
  SandboxPlayerLoadoutUI* PlayerLoadout() const;
  SandboxEnemyLoadoutUI* EnemyLoadout() const;
  SandboxPlaySettingsUI* PlaySettings() const;

 protected:
  void OnEnable() override;

 private:
  void ShowWindow(int index);

  Ref<SandboxPlayerLoadoutUI> _playerLoadout;
  Ref<ToastUI> _noPlayerUnitsSelectedToast;
  Ref<SandboxEnemyLoadoutUI> _enemyLoadout;
  Ref<ToastUI> _noEnemyUnitsSelectedToast;
  Ref<SandboxPlaySettingsUI> _playSettings;
  std::array<Ref<GameObject>, WindowCount> _windows;
  std::array<Ref<ui::Button>, WindowCount> _windowButtons;
  int _windowIndex = 0;
};

}  // namespace kw

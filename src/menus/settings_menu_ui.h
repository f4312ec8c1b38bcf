#pragma once
// Settings: sound on or off (the stored switch) and the tutorial played again.
#include "menus/main_menu_manager_ui.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace kw {

class SettingsMenuUI : public Component, public BackToMenu {
 public:
  void SetSoundIcons(GameObject& on, GameObject& off);
  GameObject* SoundOnIcon() const { return _soundOnIcon.Get(); }
  GameObject* SoundOffIcon() const { return _soundOffIcon.Get(); }

  void OnClickToggleSound();
  void OnClickPlayTutorial();

 protected:
  void OnEnable() override;

 private:
  Ref<GameObject> _soundOnIcon, _soundOffIcon;
};

}  // namespace kw

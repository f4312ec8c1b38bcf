#pragma once
// The title menu: the way into the campaigns, the army, the sandbox and the settings, and out
// of the game. Its army button carries the upgrade badge whenever some unit's next level is
// affordable.
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/event/event.h"

namespace kw {

class MainMenuUI : public Component {
 public:
  void SetUpgradeAvaliableIcon(GameObject& icon) { _upgradeAvaliableIcon = icon; }
  GameObject* UpgradeAvaliableIcon() const { return _upgradeAvaliableIcon.Get(); }

  void UpdateUpgradeAvaliableUI();
  void OnClickQuit();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<GameObject> _upgradeAvaliableIcon;
  ScopedConnection _onMoneyChanged;
};

}  // namespace kw

#pragma once
// The HUD button beside pause that cycles the battle's speed (1x, 2x, 4x) and shows it.
#include <string>

#include "platform/core/component.h"
#include "platform/event/event.h"

namespace kw {

namespace ui {
class Text;
}

class BattleSpeedButtonUI : public Component {
 public:
  // Set by the builder.
  ui::Text* Label = nullptr;

  static std::string SpeedText(int speed);
  void OnClickCycleSpeed();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show(int speed);

  ScopedConnection _onSpeedChanged;
};

}  // namespace kw

/*
 * Shows the battle speed on a button; a click changes BattleSpeed alone, and its event brings the
 * new value back to the label.
 */
#include "battle/battle_speed_button_ui.h"

#include "battle/battle_speed.h"
#include "platform/ui/text.h"

namespace kw {

std::string BattleSpeedButtonUI::SpeedText(int speed) { return std::to_string(speed) + "\u00D7"; }

void BattleSpeedButtonUI::OnEnable() {
  _onSpeedChanged = BattleSpeed::OnChanged().Subscribe([this](int speed) { Show(speed); });
  // The event reports later changes only, so the present speed is shown here.
  Show(BattleSpeed::Current());
}

void BattleSpeedButtonUI::OnDisable() { _onSpeedChanged.Disconnect(); }

void BattleSpeedButtonUI::OnClickCycleSpeed() { BattleSpeed::Cycle(); }

void BattleSpeedButtonUI::Show(int speed) {
  if (Label) Label->SetText(SpeedText(speed));
}

}  // namespace kw

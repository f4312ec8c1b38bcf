#pragma once
// The banner that announces an enemy support attack: shown by the enemy's command when it puts
// a marker on a player trench, it counts down from StartDuration and hides itself at the end.
// Each activation starts the count afresh. It counts game time, so it stands still in a pause.
#include <string>

#include "platform/core/component.h"

namespace kw {

class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui

class EnemySupportAttackWarningUI : public Component {
 public:
  static constexpr const char* CountdownText = "Enemy support attack in ";

  ui::Text* CountdownLabel = nullptr;
  // Blink while the banner stands.
  ui::Image* WarningIcons[2] = {nullptr, nullptr};

  float StartDuration() const { return _startDuration; }
  void SetStartDuration(float seconds) { _startDuration = seconds; }
  float TimeRemaining() const { return _timeRemaining; }

  // "Enemy support attack in 5" with 5.4 s left.
  static std::string CountdownFor(float timeRemaining);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  float _startDuration = 6;
  float _timeRemaining = 0;
};

// The banner on its own screen canvas, hidden; set it as the level interface's
// EnemySupportAttackWarningCanvas.
GameObject& BuildEnemySupportAttackWarning();

}  // namespace kw

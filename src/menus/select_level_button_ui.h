#pragma once
// A level's numbered button in the grid: beige, green when selected, a padlock when locked,
// hard mode's sabres in the corner once it was won on hard.
#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"

namespace kw {

namespace ui {
class Button;
class Text;
}  // namespace ui

class SelectLevelButtonUI : public Component {
 public:
  static constexpr float Size = 150;
  static ObjectTemplate Template();

  void SetupUI(bool unlocked, int levelNumber, bool autoSelected, bool levelCompletedOnHardMode);
  void Select();
  void Unselect();

  ui::Button* Button() const { return _button.Get(); }
  bool IsSelected() const { return _isSelected; }
  bool ShowsLabel() const;
  bool ShowsLock() const;
  bool ShowsHardModeIcon() const;

 private:
  Ref<ui::Button> _button;
  Ref<ui::Text> _levelLabel;
  Ref<GameObject> _lockedIcon;
  Ref<GameObject> _hardModeIcon;
  bool _isSelected = false;
};

}  // namespace kw

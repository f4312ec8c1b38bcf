#pragma once
// The battle's interface over the field: the unit bar along the bottom (whose height fixes the
// bottom of the battle band), the battle money, the way back to the menu, the briefing at the
// start and the end-of-level notices, which pause the game. The unit buttons, the support
// attacks and the pop-ups' full screens come with the battle's interface work; this holds the
// rectangles and hooks they hang on.
#include "platform/core/component.h"
#include "platform/event/event.h"

namespace kw {

class LevelManager;
class LevelTextboxUI;
class GameObject;
namespace ui {
class RectTransform;
class Text;
}  // namespace ui

class LevelManagerUI : public Component {
 public:
  // Levels open without their briefing (headless runs, benchmarks).
  static inline bool SkipBriefing = false;

  // The full-screen canvas holding the unit bar, and the bar itself.
  ui::RectTransform* UnitBarCanvas = nullptr;
  ui::RectTransform* UnitBar = nullptr;
  ui::Text* MoneyLabel = nullptr;
  LevelTextboxUI* LevelTextbox = nullptr;
  GameObject* VictoryPopup = nullptr;
  GameObject* DefeatPopup = nullptr;
  GameObject* PauseMenu = nullptr;

  // Called by the level manager at the end of its set-up.
  void SetupUI();
  void OnClickPause();
  bool AcceptsOrders() const;

 private:
  void _levelManager_OnMoneyChanged(int before, int now);
  void OnLevelEnded(GameObject* popup);

  bool _ended = false;
  ScopedConnection _onMoneyChanged;
  ScopedConnection _onPlayerWin;
  ScopedConnection _onEnemyWin;
};

// Builds the interface on a new screen canvas.
LevelManagerUI& BuildLevelManagerUI();

}  // namespace kw

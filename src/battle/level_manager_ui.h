#pragma once
// The battle's interface over the field: the unit bar along the bottom (whose height fixes the
// bottom of the battle band) with a button per unit of the level and the support-attack slots,
// the battle money with a signed pop-up for each change, the pause button, the briefing at the
// start, and the victory and defeat pop-ups, which pause the game.
//
// Set-up: the builder (BuildLevelManagerUI) makes the objects and fills the references below;
// the level manager calls SetupUI once at the end of its own set-up, after it subscribed to the
// player-win line, so a win's progress is applied before the victory pop-up opens.
//
// Orders are refused once the level has ended and while a pop-up or the briefing covers the
// field, so a fast click at the win moment or on the way out buys nothing.
#include <vector>

#include "content/campaign_data.h"
#include "platform/core/component.h"
#include "platform/event/event.h"

namespace kw {

class GameObject;
class LevelButtonUnitUI;
class LevelTextboxUI;
class PlayerSpawner;
class ToastUI;
namespace ui {
class RectTransform;
class Text;
}  // namespace ui

class LevelManagerUI : public Component {
 public:
  // Levels open without their briefing (headless runs, benchmarks).
  // Unit buttons on the bar: room for every unit a campaign has. Trench menus have as many entries.
  static constexpr int UnitButtonCount = CampaignData::MaxUnits;

  // --- set by the builder ---
  // The full-screen canvas holding the unit bar, and the bar itself.
  ui::RectTransform* UnitBarCanvas = nullptr;
  ui::RectTransform* UnitBar = nullptr;
  // The red glow over the bar while a support attack is dragged (a BarCancelEffect), inactive.
  GameObject* UnitBarCancelEffect = nullptr;
  ToastUI* SupportAttackDragHintToast = nullptr;
  ui::Text* LevelMoneyLabel = nullptr;
  // Money pop-ups appear here, as its children.
  ui::RectTransform* MoneyEffectTextSpawnPoint = nullptr;
  std::vector<LevelButtonUnitUI*> UnitButtons;
  ToastUI* MaxUnitCapacityToast = nullptr;
  // The bar's support-attack slots, in bar order: each a button shaped like a unit button
  // (children "Icon", "Price", "Locked"), shown as an empty slot until a support-attack button
  // is bound to it.
  std::vector<GameObject*> SupportAttackButtons;
  // The battle's advert offer (a LevelAdUI); hidden when the level ends.
  GameObject* LevelAdCanvas = nullptr;
  GameObject* PauseMenu = nullptr;
  GameObject* WinPopup = nullptr;
  GameObject* DefeatMenu = nullptr;
  LevelTextboxUI* LevelTextbox = nullptr;
  // The banner announcing an enemy support attack; the enemy's command shows it.
  GameObject* EnemySupportAttackWarningCanvas = nullptr;

  // Called by the level manager at the end of its set-up.
  void SetupUI();
  // The bar's buttons issue their commands (BattleCommands); these apply them.
  void OnClickSpawnUnit(int index);
  void OnClickPause();
  // Bar slot index: pays the price and puts the unit on the field; shows the capacity notice when
  // the player has more units alive than the game allows; nothing when it is not affordable.
  void SpawnUnit(int index);
  void OpenPauseMenu();
  // Closes the briefing, or the pause pop-up; the battle runs on unless it has ended.
  void ResumeFromPause();

  // The battle runs under the interface: not ended, no pop-up and no briefing open.
  bool AcceptsOrders() const;
  bool LevelEnded() const { return _levelEnded; }

 private:
  void _levelManager_OnMoneyChanged(int moneyBeforeChange, int currentMoney);
  void _playerWinCollider_TriggerEntered(GameObject& other);
  void _enemyWinCollider_TriggerEntered(GameObject& other);
  void OpenEndPopup(GameObject* popup, bool won);

  PlayerSpawner* _playerSpawner = nullptr;
  bool _levelEnded = false;
  ScopedConnection _onMoneyChanged;
  ScopedConnection _onPlayerWin;
  ScopedConnection _onEnemyWin;
};

// Builds the interface on a new screen canvas.
LevelManagerUI& BuildLevelManagerUI();

}  // namespace kw

#pragma once
// Runs the "Tutorial" scene in place of the level manager: no rising money, no enemy. Three
// lessons, each behind an instruction box that holds the game (time scale 0) while its pointer
// keeps bouncing in real time: deploy two soldiers from the one-button bar, order their trench
// to attack, drag the camera. Then two more soldiers join, and the first unit to reach the win
// line at the right edge ends it: "TutorialCompleted" is stored and the victory box's button
// leads to the main menu. There is no defeat, and nothing else leaves the scene.
//
// A lesson passes when the player's tap comes back as an applied battle command (the unit bar's
// Buy, the trench's TrenchForward): the scene's buttons only issue commands, as in a level.
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/event/event.h"
#include "platform/tween/tween.h"

namespace kw {

class GameObject;
class Tilemap;
class Trench;
class TriggerLayerFilter;
class UnitData;
struct BattleCommand;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui

class TutorialManager : public Component {
 public:
  static inline TutorialManager* Instance = nullptr;

  static constexpr int StartMoney = 50;
  static constexpr int UnitPrice = 25;
  static constexpr int UnitsToDeploy = 2;
  static constexpr double FirstBoxDelay = 3;
  static constexpr double ReminderDelay = 1;
  static constexpr double TrenchBoxDelay = 4;
  static constexpr double DragBoxDelay = 3;

  enum class Step { Step1, Step2, Step3, Step4, Step5, Step6, Won };

  // The scene's objects, handed over by the scene's builder before its build ends.
  struct Parts {
    ui::Text* levelMoneyLabel = nullptr;
    Tilemap* tilemap = nullptr;
    ui::RectTransform* unitBarCanvas = nullptr;
    ui::RectTransform* unitBar = nullptr;
    // Stands just above the bar, over the trench.
    ui::RectTransform* trenchCanvas = nullptr;
    TriggerLayerFilter* playerWinCollider = nullptr;
    Trench* trench = nullptr;
    GameObject* textboxStep1 = nullptr;
    GameObject* textboxStep3 = nullptr;
    GameObject* textboxStep5 = nullptr;
    GameObject* textboxWon = nullptr;
    ui::Button* spawnUnitButtonStep2 = nullptr;
    ui::Image* spawnUnitIconStep2 = nullptr;
    ui::Text* spawnUnitButtonPriceLabelStep2 = nullptr;
    ui::RectTransform* clickUnitButtonIndicatorStep2 = nullptr;
    GameObject* trenchCanvasStep4 = nullptr;
    ui::RectTransform* trenchAttackIndicatorStep4 = nullptr;
    ui::RectTransform* dragIndicatorStep5 = nullptr;
    GameObject* soldier1Step6 = nullptr;
    GameObject* soldier2Step6 = nullptr;
    // What the unit button deploys.
    const UnitData* unit = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& SceneParts() const { return _parts; }

  kw::Tilemap* Tilemap() const { return _parts.tilemap; }
  Step CurrentStep() const { return _step; }
  int LevelMoney() const { return _levelMoney; }
  int UnitsSpawned() const { return _unitsSpawned; }
  float SpawnPointX() const { return _spawnPointX; }
  float UnitSpawnPointMinY() const { return _unitSpawnPointMinY; }
  float SoldierSpawnPointMaxY() const { return _soldierSpawnPointMaxY; }
  // Whether a pointer animation is running.
  bool PointerMoving() const { return _currentSequence.IsActive(); }

  // The scene's buttons.
  void OnClickStep1Complete();
  void OnClickSpawnUnitStep2(const UnitData& unit);
  void OnClickStep3Complete();
  void OnClickStep4Complete();
  void TutorialCompletedClick();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void _battleCommands_OnApplied(const BattleCommand& command);
  void _playerWinCollider_TriggerEntered(GameObject& other);
  void Pause();
  void Resume();
  // Kills the running pointer animation and starts one that moves the pointer to `first` then
  // to `second` (anchored y, or x when horizontal), over and over in real time.
  void Bounce(ui::RectTransform& pointer, float first, float second, float seconds);
  void SlideX(ui::RectTransform& pointer, float endX, float seconds);
  void KillPointer();
  void ShowMoney();
  void StartStep2();
  void StartStep4();
  Routine LayoutRoutine();
  Routine ShowAfter(double seconds, Step step);
  Routine Reminder();
  Routine DragCheck();

  Parts _parts;
  Step _step = Step::Step1;
  int _levelMoney = StartMoney;
  int _unitsSpawned = 0;
  float _spawnPointX = 0;
  float _unitSpawnPointMinY = 0;
  float _soldierSpawnPointMaxY = 0;
  Tween _currentSequence;
  ScopedConnection _onApplied;
  ScopedConnection _onWin;
};

}  // namespace kw

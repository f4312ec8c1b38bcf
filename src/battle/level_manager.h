#pragma once
// Runs one battle in the "Level" scene: assembles the level (a campaign level from its
// battlefield template, a sandbox level from its placed items, or the scene's own test set-up),
// hands the level's settings to the pieces that use them, places the two win lines at the ends
// of the terrain, computes the screen-dependent spawn bands, runs the money timer, counts losses
// and kills, and applies rewards and progress when the player wins a campaign level.
//
// The set-up runs in Awake, when the scene's build ends and before any object's first frame; the
// scene builder sets the scene-authored fields (win lines, test mode, test lists, the sandbox
// tilemaps, the UI) before that. The spawn bands are known from the end of the first frame.
#include <map>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/event/event.h"

namespace kw {

class Camera;
class CampaignData;
class CampaignLevelData;
class Draggable;
class GameObject;
class LevelData;
class LevelManagerUI;
class SandboxTilemapsDB;
class SupportAttackData;
class Tilemap;
class TrenchUI;
class TriggerLayerFilter;
class UnitData;

class LevelManager : public Component {
 public:
  static inline LevelManager* Instance = nullptr;

  enum class Outcome { Running, Won, Lost };

  // What the victory pop-up shows of the last item a win unlocked.
  struct UnlockedPopupValues {
    bool Unlocked = false;
    std::string Name;
    std::string Description;
    int LevelPrice = 0;
    std::string Picture;
  };

  // --- scene-authored, set before the build ends ---
  void SetLevelManagerUI(LevelManagerUI* ui) { _levelManagerUI = ui; }
  LevelManagerUI* GetLevelManagerUI() const { return _levelManagerUI; }
  void SetWinColliders(TriggerLayerFilter& playerWin, TriggerLayerFilter& enemyWin) {
    _playerWinCollider = &playerWin;
    _enemyWinCollider = &enemyWin;
  }
  TriggerLayerFilter* PlayerWinCollider() const { return _playerWinCollider; }
  TriggerLayerFilter* EnemyWinCollider() const { return _enemyWinCollider; }
  void SetSandboxTilemapsDB(SandboxTilemapsDB* db) { _sandboxTilemapsDB = db; }
  bool TestMode() const { return _testMode; }
  void SetTestMode(bool testMode) { _testMode = testMode; }
  int TestPlayerLevel() const { return _testPlayerLevel; }
  void SetTestPlayerLevel(int level) { _testPlayerLevel = level; }
  std::vector<UnitData*>& TestPlayerUnits() { return _testPlayerUnits; }
  std::vector<SupportAttackData*>& TestPlayerSupportAttacks() { return _testPlayerSupportAttacks; }

  // The level played and its campaign (in test mode, the scene's).
  kw::LevelData* LevelData = nullptr;
  kw::CampaignData* CampaignData = nullptr;

  bool IsReplayingLevel() const { return _isReplayingLevel; }
  // A normal-mode level opened ahead of the campaign's progress (--level): its win pays nothing.
  bool IsAheadOfProgress() const { return _isAheadOfProgress; }
  kw::CampaignLevelData* CampaignLevelData() const { return _campaignLevelData; }
  // What a win of this level pays: the replay reward when the level was won before in its mode,
  // else the mode's first-time reward; 0 for levels whose win pays nothing (sandbox, test, a
  // level opened ahead of the campaign's progress). The victory pop-up shows what the win paid.
  int WinReward() const;
  bool IsSandboxLevel() const { return _isSandboxLevel; }
  // A campaign level played in hard mode; sandbox and plain test levels never are.
  bool IsHardMode() const;
  // The upgrade level of the enemy's units: the level's, or its hard mode's; 0 without a level.
  int EnemyLevel() const;

  // Raised in the set-up (when the scene's build ends), for the enemy's command the scene wired
  // here: a campaign level once it is known, then any level with its waves.
  Event<const kw::CampaignLevelData&> OnCampaignLevelSetUp;
  Event<const kw::LevelData&> OnLevelSetUp;

  kw::Tilemap* Tilemap() const { return _tilemap; }
  // World x of the terrain's ends (its tilemap's painted bounds).
  float TerrainLeftEdge() const;
  float TerrainRightEdge() const;

  float UnitSpawnPointMinY() const { return _unitSpawnPointMinY; }
  float SoldierSpawnPointMaxY() const { return _soldierSpawnPointMaxY; }
  float VehicleSpawnPointMaxY() const { return _vehicleSpawnPointMaxY; }
  // A height in the band of a soldier (or else a vehicle), drawn from the battle's random source.
  float RandomSpawnY(bool soldier) const;
  float LevelBoundsMaxY = 0;
  float LevelBoundsMinY = 0;
  float TopOfUnitBarInWorldPositionY() const { return _topOfUnitBarInWorldPositionY; }

  int CurrentMoney() const { return _currentMoney; }
  // Stores the value, then raises OnMoneyChanged(old, new).
  void SetCurrentMoney(int money);
  int MoneyIncrease() const { return _moneyIncrease; }
  // (money before the change, money now)
  Event<int, int> OnMoneyChanged;

  // Each soldier type on the unit bar to its button index, filled by the unit bar; looked up,
  // never walked, so the key order does not matter.
  std::map<const UnitData*, int> PlayerSoldiersTrenchAttackMenuIndex;
  // The trench menu entry a player soldier of this type answers; -1 for none (and in the tutorial).
  int TrenchAttackMenuIndexOf(const UnitData* unit) const;
  // The support attack being dragged.
  SupportAttackData* CurrentSupportAttackData = nullptr;
  // Its marker, while it is on the field above the bar.
  Draggable* DraggableSupportAttackPrefab() const;
  // A support-attack button was pressed: arms the drag of the attack and stops the camera's
  // glide. A drag still under way ends first, its marker gone and nothing charged. The drag
  // itself runs each frame (support_attack_drag.cpp): the marker follows the pointer above the
  // bar; a release there places it and charges the price, a release over the bar or off the
  // field cancels.
  void BeginSupportAttackDrag(SupportAttackData& attack);
  // The support attack of the bar's slot lands at `at` (its y held where the marker is held),
  // the price paid; nothing when the slot is empty, the price not affordable or orders are not
  // taken. A drop dragged by the player issues this as a command.
  void DropSupportAttack(int slot, Vector3 at);

  int PlayerUnitsLost = 0;
  int EnemyUnitsKilled = 0;

  // Set by the campaign win for the victory pop-up.
  UnlockedPopupValues WinPopupUnlockedValues;
  Outcome GetOutcome() const { return _outcome; }

  void PauseGame();
  void ResumeGame();
  void RestartLevel();
  void BackToLevelSelection();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void DragSupportAttack();
  bool OnField(Vector2 screen, Vector3 world) const;
  void EndSupportAttackDrag(bool place);
  void SetUpSandboxLevel();
  void SetUpCampaignLevel();
  void SetLevelOfReadyUnits();
  void SetTrenchAttackMenuIndexOfReadyUnits();
  void PlaceWinColliders();
  Routine LayoutRoutine();
  Routine MoneyTimer();
  void _playerWinCollider_TriggerEntered(GameObject& other);
  void _enemyWinCollider_TriggerEntered(GameObject& other);
  void ApplyCampaignWin();
  void ApplyNormalModeFirstWin();

  Camera* _camera = nullptr;
  LevelManagerUI* _levelManagerUI = nullptr;
  TriggerLayerFilter* _playerWinCollider = nullptr;
  TriggerLayerFilter* _enemyWinCollider = nullptr;
  bool _isReplayingLevel = false;
  // A normal-mode level opened ahead of the campaign's progress: its win records no progress.
  bool _isAheadOfProgress = false;
  kw::CampaignLevelData* _campaignLevelData = nullptr;
  bool _testMode = false;
  int _testPlayerLevel = 0;
  std::vector<UnitData*> _testPlayerUnits;
  std::vector<SupportAttackData*> _testPlayerSupportAttacks;
  kw::Tilemap* _tilemap = nullptr;
  float _unitSpawnPointMinY = 0;
  float _soldierSpawnPointMaxY = 0;
  float _vehicleSpawnPointMaxY = 0;
  int _currentMoney = 0;
  int _moneyIncrease = 0;
  float _topOfUnitBarInWorldPositionY = 0;
  SandboxTilemapsDB* _sandboxTilemapsDB = nullptr;
  bool _isSandboxLevel = false;
  Outcome _outcome = Outcome::Running;
  // Sorted by x; a sandbox or test trench may go before the level does.
  std::vector<Ref<TrenchUI>> _trenchPanels;
  Ref<Draggable> _draggableSupportAttackPrefab;
  ScopedConnection _onUnitDied;
  ScopedConnection _onPlayerWin;
  ScopedConnection _onEnemyWin;
};

}  // namespace kw

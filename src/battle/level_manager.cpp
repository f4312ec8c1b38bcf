/*
 * Sets up a battle, pays its income and settles who won. Awake applies the sandbox or campaign
 * data, finds the ground tilemap, puts the win colliders at the ground's two ends and starts two
 * routines: one measures the visible field at the end of the frame, the other adds money. The
 * first collider entered moves _outcome away from Running, and a campaign win goes on to progress,
 * currency and the save. Whether the level is a replay or ahead of progress is decided during
 * set-up and read again at the win.
 */
#include "battle/level_manager.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "audio/audio_manager.h"
#include "base/singleton.h"
#include "battle/battle_commands.h"
#include "battle/battle_templates.h"
#include "battle/level_manager_ui.h"
#include "battle/trench_ui.h"
#include "combat/trigger_layer_filter.h"
#include "content/campaign_data.h"
#include "content/campaign_level_data.h"
#include "content/sandbox_level_data.h"
#include "content/support_attack_data.h"
#include "content/unit_data.h"
#include "core/game_manager.h"
#include "core/save_manager.h"
#include "platform/core/engine.h"
#include "platform/core/object_templates.h"
#include "platform/core/scene_manager.h"
#include "platform/random/random.h"
#include "platform/render/camera.h"
#include "platform/tilemap/tilemap.h"
#include "platform/time/time.h"
#include "platform/ui/rect_transform.h"
#include "services/analytics_manager.h"
#include "services/in_app_review_manager.h"
#include "units/emplacement.h"
#include "units/soldier_controller.h"
#include "units/unit_controller.h"
#include "util/my_extensions.h"
#include "world/camera_controller.h"
#include "world/sandbox_tilemaps_db.h"
#include "world/terrain_ground.h"
#include "world/weather_system.h"

namespace kw {

namespace {

// The layout's reference when the scene has no unit bar yet: the bar's share of a 1080 canvas.
constexpr float DefaultUnitBarCanvasHeight = 1080;
// With these two values the bar takes a sixth of the screen height, 120 pixels of 720.
constexpr float DefaultUnitBarHeight = 180;
// The trench panels stand this far above the bar's top edge.
constexpr float TrenchPanelAboveUnitBar = 0.2f;

bool Contains(const std::vector<UnitData*>& units, const UnitData* unit) {
  return std::find(units.begin(), units.end(), unit) != units.end();
}

std::optional<VerticalBounds> CurrentLevelBounds() {
  if (!LevelManager::Instance) return std::nullopt;
  return VerticalBounds{LevelManager::Instance->LevelBoundsMinY, LevelManager::Instance->LevelBoundsMaxY};
}

// Gives no band while the upper limit is not above the lower one, so callers do not get an empty
// or inverted range.
std::optional<VerticalBounds> CurrentSoldierBand() {
  const LevelManager* level = LevelManager::Instance;
  if (!level || level->SoldierSpawnPointMaxY() <= level->UnitSpawnPointMinY()) return std::nullopt;
  return VerticalBounds{level->UnitSpawnPointMinY(), level->SoldierSpawnPointMaxY()};
}

bool CurrentLevelIsSandbox() { return LevelManager::Instance && LevelManager::Instance->IsSandboxLevel(); }

Tilemap* CurrentLevelGround() { return LevelManager::Instance ? LevelManager::Instance->Tilemap() : nullptr; }

}  // namespace

// The order matters. The level's set-up supplies the tilemap, the money and the unit lists, which
// the unit levels, the win colliders and the bar then use.
void LevelManager::Awake() {
  // A second manager in one scene is a mistake of the scene: it must not build a second battle.
  if (!ClaimInstance(Instance, *this)) return;
  // These hooks let the helpers, emplacements and camera ask about the current level through plain
  // functions; OnDestroy takes them back.
  MyExtensions::LevelBounds = &CurrentLevelBounds;
  MyExtensions::SoldierBand = &CurrentSoldierBand;
  Emplacement::IsSandboxLevel = &CurrentLevelIsSandbox;
  CameraController::Ground = &CurrentLevelGround;
  _camera = Camera::Main();

  // In test mode the campaign and level already set on this manager stay in use, whatever is
  // selected in the game manager.
  if (!_testMode && GameManager::Instance) {
    CampaignData = GameManager::Instance->SelectedCampaign;
    LevelData = GameManager::Instance->SelectedLevel;
  }
  if (dynamic_cast<SandboxLevelData*>(LevelData)) SetUpSandboxLevel();
  else if (dynamic_cast<kw::CampaignLevelData*>(LevelData)) SetUpCampaignLevel();
  // Covers a level whose set-up supplied no ground, and a scene without level data: a tilemap
  // found in the scene serves instead.
  if (!_tilemap) _tilemap = FindObjectOfType<kw::Tilemap>();

  if (LevelData) {
    if (auto* weather = FindObjectOfType<WeatherSystem>()) weather->SetWeather(LevelData->Weather);
    OnLevelSetUp.Invoke(*LevelData);
  }

  SetLevelOfReadyUnits();
  // Deaths in the tutorial scene are not counted.
  _onUnitDied = UnitController::OnAnyUnitDied.Subscribe([this](const UnitController& unit) {
    if (GameManager::IsCurrentScene(GameManager::TutorialSceneName)) return;
    if (unit.IsPlayer) ++PlayerUnitsLost;
    else ++EnemyUnitsKilled;
  });
  PlaceWinColliders();
  if (_playerWinCollider)
    _onPlayerWin = _playerWinCollider->TriggerEntered.Subscribe([this](GameObject& o) { _playerWinCollider_TriggerEntered(o); });
  if (_enemyWinCollider)
    _onEnemyWin = _enemyWinCollider->TriggerEntered.Subscribe([this](GameObject& o) { _enemyWinCollider_TriggerEntered(o); });

  // Ties keep the creation order.
  std::vector<TrenchUI*> panels = FindObjectsOfType<TrenchUI>();
  std::stable_sort(panels.begin(), panels.end(),
                   [](TrenchUI* a, TrenchUI* b) { return a->transform().Position().x < b->transform().Position().x; });
  // The panels are sorted by x, so the front one is the leftmost; an empty list marks none.
  if (!panels.empty()) panels.front()->IsLeftmostTrench = true;
  for (TrenchUI* panel : panels) _trenchPanels.emplace_back(panel);
  StartRoutine(LayoutRoutine());
  StartRoutine(MoneyTimer());
  if (_levelManagerUI) _levelManagerUI->SetupUI();
  SetTrenchAttackMenuIndexOfReadyUnits();
  // Last, so that a replay finds the bar and the trenches in place.
  gameObject().AddComponent<BattleCommands>();
}

void LevelManager::OnDestroy() {
  _onUnitDied.Disconnect();
  // Each hook is cleared only by the manager that holds Instance, and only if it still points to
  // this file's function. A second manager refused in Awake therefore leaves the first one's hooks
  // alone. Instance is released last because these tests need it.
  if (Instance == this && MyExtensions::LevelBounds == &CurrentLevelBounds) MyExtensions::LevelBounds = nullptr;
  if (Instance == this && MyExtensions::SoldierBand == &CurrentSoldierBand) MyExtensions::SoldierBand = nullptr;
  if (Instance == this && CameraController::Ground == &CurrentLevelGround) CameraController::Ground = nullptr;
  if (Instance == this && Emplacement::IsSandboxLevel == &CurrentLevelIsSandbox) Emplacement::IsSandboxLevel = nullptr;
  ReleaseInstance(Instance, *this);
}

// The cast relies on Awake having checked the type of LevelData.
void LevelManager::SetUpSandboxLevel() {
  auto& sandbox = static_cast<SandboxLevelData&>(*LevelData);
  _isSandboxLevel = true;
  // A tilemap from the database is switched on for this terrain and size; without a database one
  // is built.
  if (_sandboxTilemapsDB) {
    _tilemap = &_sandboxTilemapsDB->Get(sandbox.Terrain, sandbox.MapSize);
    _tilemap->gameObject().SetActive(true);
  } else {
    _tilemap = &BuildTerrainTilemap(sandbox.Terrain, sandbox.MapSize);
  }
  if (GameManager::Instance) PlaceSandboxItems(sandbox.PlacedSandboxItems, GameManager::Instance->SandboxItemsDB());
  _currentMoney = sandbox.StartMoney;
  _moneyIncrease = sandbox.MoneyIncrease;
}

void LevelManager::SetUpCampaignLevel() {
  auto& level = static_cast<kw::CampaignLevelData&>(*LevelData);
  _campaignLevelData = &level;
  // Listeners run before the unit lists are refilled and the starting money is set, so they cannot
  // rely on either here.
  OnCampaignLevelSetUp.Invoke(level);
  if (_testMode) {
    _tilemap = FindObjectOfType<kw::Tilemap>();
    level.PlayerUnits = _testPlayerUnits;
    level.PlayerSupportAttacks = _testPlayerSupportAttacks;
  } else {
    GameObject& field = Instantiate(level.LevelPrefab, transform().Position());
    _tilemap = field.GetComponentInChildren<kw::Tilemap>(true);
    // The lists belong to the level data, not to this battle; without clearing them, playing the
    // same level again would add its units twice. With no campaign they stay empty.
    level.PlayerUnits.clear();
    level.PlayerSupportAttacks.clear();
    if (CampaignData) {
      for (UnitData* unit : CampaignData->Units())
        if (unit->Unlocked) level.PlayerUnits.push_back(unit);
      for (SupportAttackData* attack : CampaignData->SupportAttacks())
        if (attack->Unlocked) level.PlayerSupportAttacks.push_back(attack);
      if (level.IsHardMode) {
        _isReplayingLevel = CampaignData->LevelCompletedOnHardMode(&level);
      } else {
        // Level numbers start at 1, the index at 0. With 3 levels completed, indices 0 to 2 are
        // replays, 3 is the next new level, and 4 or more is ahead of progress.
        const int index = CampaignData->GetLevelNumber(&level) - 1;
        _isReplayingLevel = index < CampaignData->LevelsCompleted;
        _isAheadOfProgress = index > CampaignData->LevelsCompleted;
      }
    }
  }
  if (IsHardMode()) {
    // Single precision, truncated toward zero: 7 x 1.5 gives 10.
    _currentMoney = static_cast<int>(static_cast<float>(level.StartMoney) * level.HardModeStartMoneyMultiplier);
    _moneyIncrease = static_cast<int>(static_cast<float>(level.MoneyIncrease) * level.HardModeMoneyIncreaseMultiplier);
  } else {
    _currentMoney = level.StartMoney;
    _moneyIncrease = level.MoneyIncrease;
  }
}

// Enemies take the level's enemy strength. A player unit whose type is not on the unit bar is an
// ally and takes PlayerAllyLevel; one that is on the bar is overridden only in test mode. It has
// to run after the set-up, which fills PlayerUnits.
void LevelManager::SetLevelOfReadyUnits() {
  if (!LevelData) return;
  for (UnitController* unit : FindObjectsOfType<UnitController>()) {
    if (!unit->IsPlayer) {
      unit->SetEnemyLevel(EnemyLevel());
      continue;
    }
    const bool onUnitBar = Contains(LevelData->PlayerUnits, unit->unitData);
    if (!onUnitBar) unit->SetPlayerLevelOverwrite(LevelData->PlayerAllyLevel);
    else if (_testMode) unit->SetPlayerLevelOverwrite(_testPlayerLevel);
  }
}

void LevelManager::SetTrenchAttackMenuIndexOfReadyUnits() {
  for (SoldierController* soldier : FindObjectsOfType<SoldierController>())
    if (soldier->IsPlayer) soldier->TrenchAttackMenuIndex = TrenchAttackMenuIndexOf(soldier->unitData);
}

// Returns -1 for no menu entry: in the tutorial, or for a unit type missing from the map.
int LevelManager::TrenchAttackMenuIndexOf(const UnitData* unit) const {
  if (GameManager::IsCurrentScene(GameManager::TutorialSceneName)) return -1;
  auto it = PlayerSoldiersTrenchAttackMenuIndex.find(unit);
  return it == PlayerSoldiersTrenchAttackMenuIndex.end() ? -1 : it->second;
}

// Soldiers and vehicles share the lower limit, but vehicles stop one unit further from the top
// edge. The limits come from LayoutRoutine, so a spawn height means something only after it has
// run.
float LevelManager::RandomSpawnY(bool soldier) const {
  return LogicRandom().Range(_unitSpawnPointMinY, soldier ? _soldierSpawnPointMaxY : _vehicleSpawnPointMaxY);
}

// Test levels, levels without a campaign and levels ahead of progress pay 0. The replay flag is
// not touched by the win itself, so a first win still pays the first-time reward after the
// progress has been counted.
int LevelManager::WinReward() const {
  if (!_campaignLevelData || !CampaignData || _testMode || _isAheadOfProgress) return 0;
  if (_isReplayingLevel) return kw::CampaignLevelData::ReplayReward;
  return IsHardMode() ? _campaignLevelData->HardModeFirstTimeReward : _campaignLevelData->FirstTimeReward();
}

bool LevelManager::IsHardMode() const { return _campaignLevelData && _campaignLevelData->IsHardMode; }

int LevelManager::EnemyLevel() const {
  if (!LevelData) return 0;
  return IsHardMode() ? _campaignLevelData->HardModeEnemyLevel : LevelData->EnemyLevel;
}

// The edge is taken in the tilemap's own space and then moved into the world: centre 5 and extent
// 20 give a local left edge of -15. Without a tilemap it is 0.
float LevelManager::TerrainLeftEdge() const {
  if (!_tilemap) return 0;
  const Bounds b = _tilemap->LocalBounds();
  return _tilemap->transform().TransformPoint({b.center.x - b.extents.x, 0, 0}).x;
}

float LevelManager::TerrainRightEdge() const {
  if (!_tilemap) return 0;
  const Bounds b = _tilemap->LocalBounds();
  return _tilemap->transform().TransformPoint({b.center.x + b.extents.x, 0, 0}).x;
}

void LevelManager::PlaceWinColliders() {
  if (!_tilemap) return;
  // The bounds are compressed before the edges are read, since both colliders are placed from
  // them. The player wins at the right end, the enemy at the left.
  _tilemap->CompressBounds();
  if (_playerWinCollider) _playerWinCollider->transform().SetPosition({TerrainRightEdge(), 0, 0});
  if (_enemyWinCollider) _enemyWinCollider->transform().SetPosition({TerrainLeftEdge(), 0, 0});
}

Routine LevelManager::LayoutRoutine() {
  // Waits for the end of the frame before reading the sizes of the canvas and the bar.
  co_await EndOfFrame();
  if (!_camera) _camera = Camera::Main();
  if (!_camera) co_return;
  const float screenHeight = static_cast<float>(_camera->OutputSize().height);
  float canvasHeight = DefaultUnitBarCanvasHeight, barHeight = DefaultUnitBarHeight;
  if (_levelManagerUI && _levelManagerUI->UnitBarCanvas && _levelManagerUI->UnitBar) {
    canvasHeight = _levelManagerUI->UnitBarCanvas->Height();
    barHeight = _levelManagerUI->UnitBar->Height();
  }
  // Converts the bar's height from canvas units to screen pixels: on a 720-pixel output, a
  // 180-high bar in a 1080-high canvas gives 720 / 1080 * 180 = 120. A canvas without height
  // counts as no bar.
  const float barPixels = canvasHeight > 0 ? screenHeight / canvasHeight * barHeight : 0;
  // Screen points run down from the top; the bar's top edge is barPixels above the bottom.
  _topOfUnitBarInWorldPositionY = _camera->ScreenToWorldPoint({0, screenHeight - barPixels, 0}).y;
  for (const Ref<TrenchUI>& panel : _trenchPanels) {
    // A panel may have been destroyed since Awake collected it.
    if (!panel) continue;
    const Vector3 p = panel->transform().Position();
    panel->transform().SetPosition({p.x, _topOfUnitBarInWorldPositionY + TrenchPanelAboveUnitBar, 0});
  }
  const float top = _camera->ScreenToWorldPoint({0, 0, 0}).y;
  // Margins in world units: with the bar's top at -3 and the screen's top at 5, units spawn from
  // -2.75, soldiers up to 3.75 and vehicles up to 2.75. The level bounds below keep the full -3 to
  // 5.
  _unitSpawnPointMinY = _topOfUnitBarInWorldPositionY + 0.25f;
  _soldierSpawnPointMaxY = top - 1.25f;
  _vehicleSpawnPointMaxY = top - 2.25f;
  LevelBoundsMinY = _topOfUnitBarInWorldPositionY;
  LevelBoundsMaxY = top;
}

Routine LevelManager::MoneyTimer() {
  for (;;) {
    // The first payment comes after one interval, not at once. LevelAdUI holds the same 2 s in
    // _secondsBetweenMoneyIncrease to work out a minute's income, so the two must change together.
    co_await Wait(2.0);
    SetCurrentMoney(CurrentMoney() + MoneyIncrease());
  }
}

// Money changes go through here so that the bar's buttons hear of them. The new sum is stored
// before the event, so a listener that reads CurrentMoney already sees it. The sum is not limited
// in either direction.
void LevelManager::SetCurrentMoney(int money) {
  const int before = _currentMoney;
  _currentMoney = money;
  OnMoneyChanged.Invoke(before, money);
}

// Time scale and audio pause are global, not part of the scene, so they last until ResumeGame. The
// camera's velocity is zeroed as well, so no earlier movement is left over.
void LevelManager::PauseGame() {
  Time::SetTimeScale(0);
  if (CameraController::Instance) CameraController::Instance->Velocity = 0;
  AudioManager::SetAudioPaused(true);
}

void LevelManager::ResumeGame() {
  Time::SetTimeScale(1);
  AudioManager::SetAudioPaused(false);
}

void LevelManager::RestartLevel() {
  if (BattleCommands::Instance) BattleCommands::Instance->EndRecordingAtEndOfFrame();
  SceneManager::LoadScene(SceneManager::ActiveSceneName());
  // Undoes a pause that would otherwise carry over into the newly loaded scene.
  ResumeGame();
}

void LevelManager::BackToLevelSelection() {
  if (BattleCommands::Instance) BattleCommands::Instance->EndRecordingAtEndOfFrame();
  SceneManager::LoadScene(GameManager::MainMenuSceneName);
  ResumeGame();
}

void LevelManager::_enemyWinCollider_TriggerEntered(GameObject&) {
  _onEnemyWin.Disconnect();
  // Only a running battle can be lost; a win already recorded stands.
  if (_outcome == Outcome::Running) _outcome = Outcome::Lost;
}

void LevelManager::_playerWinCollider_TriggerEntered(GameObject&) {
  _onPlayerWin.Disconnect();  // once per level
  // A defeat heard earlier in the same physics step stands: this win records nothing.
  if (_outcome != Outcome::Running) return;
  _outcome = Outcome::Won;
  // Sandbox levels, test levels and levels without a campaign are won without touching progress or
  // currency.
  if (!_campaignLevelData || !CampaignData || _testMode) return;
  ApplyCampaignWin();
}

void LevelManager::ApplyCampaignWin() {
  GameManager* game = GameManager::Instance;
  if (!game) return;
  // Watching a replay wins nothing.
  if (BattleCommands::Instance && BattleCommands::Instance->PlayingBack()) return;
  kw::CampaignLevelData& level = *_campaignLevelData;
  // Set for replays and for levels ahead of progress too, unlike WonCampaignLevelFirstTime.
  game->WonCampaignLevel = true;
  if (_isAheadOfProgress) {
    // Opened out of order (--level): marking it would complete the wrong level.
    spdlog::info("level {} won ahead of the campaign's progress ({} completed): no progress recorded",
                 CampaignData->GetLevelNumber(&level), CampaignData->LevelsCompleted);
    return;
  }
  if (!_isReplayingLevel) {
    // Hard mode records the index of each level won, because it does not rely on an order; normal
    // mode only counts, so its levels must be won in sequence.
    if (level.IsHardMode) CampaignData->HardModeLevelsCompleted.push_back(CampaignData->GetLevelIndex(&level));
    else ApplyNormalModeFirstWin();
  }
  game->AddSpecialCurrency(WinReward());
  // Saved after both progress and currency have changed, so the two are stored together.
  if (SaveManager::Instance) SaveManager::Instance->Save();
  if (!_isReplayingLevel && AnalyticsManager::Instance)
    AnalyticsManager::Instance->CampaignLevelCompletedFirstTime(*CampaignData, level);
}

void LevelManager::ApplyNormalModeFirstWin() {
  GameManager& game = *GameManager::Instance;
  game.WonCampaignLevelFirstTime = true;
  // Raised before the unlock checks below, which ask what is due at the new count.
  CampaignData->LevelsCompleted += 1;
  CampaignData->ShouldUnlockNextCampaign(game.Campaigns());
  const int completed = CampaignData->LevelsCompleted;
  for (UnitData* unit : CampaignData->Units()) {
    if (unit->Unlocked || !unit->ShouldUnlock(completed)) continue;
    // There is one slot for the pop-up, so a later match replaces an earlier one, and a support
    // attack takes the place of a unit.
    WinPopupUnlockedValues = {true, unit->Name(), unit->Description(), unit->LevelPrice(), unit->Picture()};
  }
  for (SupportAttackData* attack : CampaignData->SupportAttacks()) {
    if (attack->Unlocked || !attack->ShouldUnlock(completed)) continue;
    WinPopupUnlockedValues = {true, attack->Name(), attack->Description(), attack->LevelPrice(), attack->Icon()};
  }
  const auto& campaigns = game.Campaigns();
  // The review request belongs to the first win of the first campaign's fifth level; replays do
  // not reach this method.
  if (!campaigns.empty() && campaigns.front() == CampaignData && completed == 5 && InAppReviewManager::Instance)
    InAppReviewManager::Instance->StartRequestReviewFlow();
}

}  // namespace kw

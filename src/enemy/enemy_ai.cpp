#include "enemy/enemy_ai.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "battle/level_manager.h"
#include "battle/level_manager_ui.h"
#include "battle/trench.h"
#include "content/campaign_level_data.h"
#include "content/support_attack_data.h"
#include "enemy/enemy_spawner.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/object_templates.h"
#include "platform/random/random.h"
#include "platform/sprite/sprite_renderer.h"
#include "platform/time/time.h"
#include "support/draggable.h"
#include "support/support_attack_templates.h"
#include "support/support_attack_ui.h"
#include "units/soldier_controller.h"
#include "units/unit_controller.h"

namespace kw {

EnemyAI::Amounts EnemyAI::ComputeAmounts(const std::vector<EnemySpawnerWave>& waves, HardMode hardMode,
                                         int enemyUnitsOnMap, LevelData::AIDIFFICULTY temperament,
                                         const Weights& weights) {
  // Single precision throughout, as the amounts have always been worked out.
  float rate = 0;
  if (!waves.empty()) {
    int units = 0;
    float timeBetweenWaves = 0, spawnRate = 0;
    for (const EnemySpawnerWave& wave : waves) {
      for (const EnemySpawnerWaveUnit& entry : wave.Units)
        units += EnemySpawner::AmountToSpawn(entry, hardMode.on, hardMode.spawnAmountMultiplier);
      timeBetweenWaves += hardMode.on ? wave.TimeBeforeNextWave * hardMode.timeBetweenWavesMultiplier
                                      : wave.TimeBeforeNextWave;
      spawnRate += wave.SpawnRate;
    }
    const float n = static_cast<float>(waves.size());
    const float a = static_cast<float>(units / static_cast<int>(waves.size()));
    const float t = timeBetweenWaves / n;
    const float s = spawnRate / n;
    // t + s x A is the average wave cycle; over A, the time per unit. Content refuses waves with
    // no time at all, but a hard-mode factor of 0 could still make one: no rate then, not an
    // infinite one.
    const float cycle = t + s * a;
    if (a > 0 && cycle > 0) rate = 60 / (cycle / a);
  }

  int base = 0;
  float attackWeight = 0, moveWeight = 0;
  switch (temperament) {
    case LevelData::AIDIFFICULTY::Aggresive:
      base = enemyUnitsOnMap / 4;
      attackWeight = weights.aggressiveAttackMultiplier;
      moveWeight = weights.aggressiveMoveMultiplier;
      break;
    case LevelData::AIDIFFICULTY::Defensive:
      base = enemyUnitsOnMap / 2;
      attackWeight = weights.defensiveAttackMultiplier;
      moveWeight = weights.defensiveMoveMultiplier;
      break;
    default:
      base = enemyUnitsOnMap / 3;
      attackWeight = weights.balancedAttackMultiplier;
      moveWeight = weights.balancedMoveMultiplier;
      break;
  }
  Amounts amounts;
  amounts.attack = static_cast<int>(attackWeight * rate + static_cast<float>(base));
  amounts.move = static_cast<int>(moveWeight * rate + static_cast<float>(base));
  amounts.stay = static_cast<int>(static_cast<float>(amounts.attack) * 0.2f);
  return amounts;
}

void EnemyAI::FollowLevel(LevelManager& level) {
  _onCampaignLevelSetUp = level.OnCampaignLevelSetUp.Subscribe([this](const CampaignLevelData& data) {
    if (!data.OverwriteAI) return;
    OverwriteAI = true;
    amountOfUnitsNeededToAttack = data.AmountOfUnitsNeededToAttack;
    amountOfUnitsNeededToMove = data.AmountOfUnitsNeededToMove;
    amountOfUnitsToStayInTrench = data.AmountOfUnitsToStayInTrench;
  });
}

void EnemyAI::Start() {
  std::vector<Trench*> found = FindObjectsOfType<Trench>();
  std::stable_sort(found.begin(), found.end(),
                   [](const Trench* a, const Trench* b) { return a->transform().Position().x < b->transform().Position().x; });
  for (Trench* trench : found) {
    _trenches.emplace_back(trench);
    _onEnemyEntered.emplace_back(trench->OnEnemyEntered.Subscribe([this](Trench& t) { _trench_OnEnemyEntered(t); }));
  }

  const LevelManager* level = LevelManager::Instance;
  if (!_enemySpawner) _enemySpawner = FindObjectOfType<EnemySpawner>();
  if (!OverwriteAI) {
    int enemyUnitsOnMap = 0;
    for (const UnitController* unit : FindObjectsOfType<UnitController>()) enemyUnitsOnMap += !unit->IsPlayer;
    const HardMode hard = EnemySpawner::CurrentHardMode();
    const auto temperament =
        level && level->LevelData ? level->LevelData->AIDifficulty : LevelData::AIDIFFICULTY::Balanced;
    static const std::vector<EnemySpawnerWave> noWaves;
    const Amounts amounts = ComputeAmounts(_enemySpawner ? _enemySpawner->Waves() : noWaves, hard, enemyUnitsOnMap,
                                           temperament, weights);
    amountOfUnitsNeededToAttack = amounts.attack;
    amountOfUnitsNeededToMove = amounts.move;
    amountOfUnitsToStayInTrench = amounts.stay;
  }

  if (level && level->LevelData && level->LevelData->EnemySupportAttacksEnabled && level->IsHardMode()) {
    // Content refuses the empty list; a level built by hand gets no enemy support attacks.
    if (level->LevelData->EnemySupportAttacks.empty())
      spdlog::warn("enemy support attacks are enabled with none to choose from; the enemy calls none");
    else
      StartRoutine(DoSupportAttack());
  }
}

void EnemyAI::_trench_OnEnemyEntered(Trench& trench) { StartRoutine(WaitForEndOfFrameToMakeDecision(trench)); }

Routine EnemyAI::WaitForEndOfFrameToMakeDecision(Ref<Trench> trench) {
  co_await EndOfFrame();
  if (Trench* t = trench.Get()) MakeDecision(*t);
}

void EnemyAI::MakeDecision(Trench& trench) {
  if (_trenches.empty()) return;
  const auto it = std::find(_trenches.begin(), _trenches.end(), &trench);
  const int k = it == _trenches.end() ? -1 : static_cast<int>(it - _trenches.begin());
  // Towards the player's base; the leftmost trench has only the player's lines ahead.
  const Trench* ahead = _trenches[static_cast<size_t>(k >= 1 ? k - 1 : 0)].Get();
  const bool attack = k == 0 || (ahead && ahead->CurrentOwnership() == Trench::Ownership::PLAYER);
  const int threshold = attack ? amountOfUnitsNeededToAttack : amountOfUnitsNeededToMove;
  const int count = static_cast<int>(trench.SoldiersInTrench.Count());
  if (count < threshold) return;
  // The last arrivals go; the first amountOfUnitsToStayInTrench stay. Taken first, since the
  // trench's listeners may change the list as each one leaves.
  std::vector<SoldierController*> leaving;
  for (int m = count - 1; m >= std::max(amountOfUnitsToStayInTrench, 0); --m)
    leaving.push_back(trench.SoldiersInTrench[static_cast<size_t>(m)]);
  for (SoldierController* soldier : leaving) {
    soldier->StartExitTrench();
    trench.SoldiersInTrench.Remove(soldier);
  }
}

Trench* EnemyAI::SupportAttackTarget() const {
  for (auto it = _trenches.rbegin(); it != _trenches.rend(); ++it) {
    Trench* trench = it->Get();
    if (trench && trench->CurrentOwnership() == Trench::Ownership::PLAYER && !trench->SoldiersInTrench.Empty())
      return trench;
  }
  return nullptr;
}

Ref<GameObject> EnemyAI::PlaceSupportAttackMarker(const Trench& target) {
  LevelManager& level = *LevelManager::Instance;
  if (LevelManagerUI* ui = level.GetLevelManagerUI(); ui && ui->EnemySupportAttackWarningCanvas) {
    // Off and on again: a banner still counting from the last attack starts afresh.
    ui->EnemySupportAttackWarningCanvas->SetActive(false);
    ui->EnemySupportAttackWarningCanvas->SetActive(true);
  }
  const auto& attacks = level.LevelData->EnemySupportAttacks;
  const SupportAttackData& attack =
      *attacks[static_cast<size_t>(LogicRandom().Range(0, static_cast<int>(attacks.size())))];
  const float x = target.transform().Position().x;
  // Whether the marker keeps to one height is its Draggable's to say, so the copy is made first.
  GameObject& marker = Instantiate(attack.SupportAttackPrefab(), {x, LockedMarkerY, 0}, Vector3{});
  SetSupportAttackSide(marker, false);
  const Draggable* draggable = marker.GetComponent<Draggable>();
  if (!draggable || !draggable->LockedOnYAxis()) marker.transform().SetPosition({x, LogicRandom().Range(0.0f, MarkerMaxY), 0});
  if (const SupportAttackUI* look = marker.GetComponent<SupportAttackUI>()) {
    if (SpriteRenderer* area = look->ImpactAreaImage()) area->SetColor(EnemyImpactAreaColor);
    if (SpriteRenderer* icon = look->EnemySupportAttackWarningIcon()) icon->gameObject().SetActive(true);
  }
  return marker;
}

Routine EnemyAI::DoSupportAttack() {
  const float interval = LevelManager::Instance->LevelData->DurationBetweenEnemySupportAttacks;
  // Shorter than the warning: the warning comes at once and the cycle is the warning's length.
  const double beforeWarning = std::max(interval - WarningDuration, 0.0f);
  // Times run on one clock from the start, so the cycle never drifts by a frame.
  double due = Time::Now();
  for (;;) {
    due += beforeWarning;
    co_await WaitUntilGameTime(due);
    Ref<GameObject> draggable;
    if (const Trench* target = SupportAttackTarget()) draggable = PlaceSupportAttackMarker(*target);
    due += WarningDuration;
    co_await WaitUntilGameTime(due);
    if (GameObject* marker = draggable.Get()) {
      if (auto* placed = marker->GetComponent<Draggable>()) placed->OnPlaced.Invoke();
    }
  }
}

}  // namespace kw

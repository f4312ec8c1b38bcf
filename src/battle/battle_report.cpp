/*
 * Condenses the state of the current battle into one number and sets it in a JSON report beside
 * the run's own figures. BattleDigest feeds the totals, units, emplacements and trenches through
 * Fnv1a; BattleDigestText writes the result as hex, RunReport includes it, and WriteRunReport puts
 * the report in a file. The battle is found through LevelManager::Instance: without one the digest
 * is 0 and the report ends after the general fields.
 */
#include "battle/battle_report.h"

#include <bit>
#include <cstdio>
#include <fstream>

#include "battle/level_manager.h"
#include "battle/trench.h"
#include "combat/health.h"
#include "combat/range_manager.h"
#include "content/campaign_data.h"
#include "content/campaign_level_data.h"
#include "core/game_manager.h"
#include "core/save_manager.h"
#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/random/random.h"
#include "units/emplacement.h"
#include "units/soldier_controller.h"

namespace kw {

namespace {

// Each value is widened to 64 bits and hashed as eight bytes, lowest first, by shifting, so the
// machine's byte order does not matter. The hash depends on order: adding 1 then 2 differs from
// adding 2 then 1.
class Fnv1a {
 public:
  void Add(uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      _h ^= (v >> (8 * i)) & 0xFF;
      _h *= 0x100000001B3ull;
    }
  }
  // Hashes the exact bits, so the smallest difference in a position changes the digest, and 0.0
  // and -0.0 count as different.
  void Add(float v) { Add(static_cast<uint64_t>(std::bit_cast<uint32_t>(v))); }
  // Going through uint32_t stops sign extension: -1 is hashed as 0x00000000FFFFFFFF.
  void Add(int v) { Add(static_cast<uint64_t>(static_cast<uint32_t>(v))); }
  void Add(bool v) { Add(static_cast<uint64_t>(v)); }
  uint64_t Value() const { return _h; }

 private:
  uint64_t _h = 0xCBF29CE484222325ull;
};

const char* OutcomeName(LevelManager::Outcome outcome) {
  switch (outcome) {
    case LevelManager::Outcome::Won: return "won";
    case LevelManager::Outcome::Lost: return "lost";
    case LevelManager::Outcome::Running: break;
  }
  return "running";
}

}  // namespace

// Sandbox and test battles are named before the campaign data is looked at. A battle with no
// campaign or campaign level gets an empty label.
std::string BattleLevelLabel(const LevelManager& level) {
  if (level.IsSandboxLevel()) return "sandbox";
  if (level.TestMode()) return "test";
  const CampaignLevelData* campaignLevel = level.CampaignLevelData();
  if (!campaignLevel || !level.CampaignData) return "";
  std::string id = GameManager::Instance ? GameManager::Instance->Content().CampaignId(level.CampaignData) : "";
  return id + ":" + std::to_string(level.CampaignData->GetLevelNumber(campaignLevel)) +
         (campaignLevel->IsHardMode ? ":hard" : "");
}

// Which values are added, and in what order, defines the digest. Changing either makes digests
// stored in existing replays stop matching, even though the battle plays the same.
uint64_t BattleDigest() {
  const LevelManager* level = LevelManager::Instance;
  if (!level) return 0;
  Fnv1a h;
  h.Add(level->CurrentMoney());
  h.Add(level->PlayerUnitsLost);
  h.Add(level->EnemyUnitsKilled);
  for (const UnitController* unit : FindObjectsOfType<UnitController>(true)) {
    const Vector3 p = unit->transform().Position();
    h.Add(unit->IsPlayer);
    h.Add(p.x);
    h.Add(p.y);
    h.Add(unit->Health ? unit->Health->CurrentHealth : 0.0f);
    h.Add(unit->IsDead());
    const auto* soldier = dynamic_cast<const SoldierController*>(unit);
    // A unit that is not a soldier adds -1, and one without health adds 0 above, so each unit
    // contributes the same six values.
    h.Add(soldier ? soldier->CurrentState() : -1);
  }
  for (const Emplacement* emplacement : FindObjectsOfType<Emplacement>(true)) {
    h.Add(emplacement->IsPlayer);
    h.Add(emplacement->transform().Position().x);
    h.Add(emplacement->Health().CurrentHealth);
    h.Add(emplacement->IsDead());
  }
  for (const Trench* trench : FindObjectsOfType<Trench>(true)) {
    h.Add(static_cast<int>(trench->CurrentOwnership()));
    h.Add(trench->Locked);
    h.Add(static_cast<int>(trench->SoldiersInTrench.Count()));
  }
  return h.Value();
}

std::string BattleDigestText() {
  // Sixteen digits and the closing zero. The format pads on the left, so 255 becomes
  // "00000000000000ff" and the texts have equal length.
  char digest[17];
  std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(BattleDigest()));
  return digest;
}

nlohmann::ordered_json RunReport(const Engine& engine) {
  nlohmann::ordered_json report;
  report["scene"] = SceneManager::ActiveSceneName();
  const LevelManager* level = LevelManager::Instance;
  if (level) report["level"] = BattleLevelLabel(*level);
  report["frames"] = engine.Clock().frameCount;
  report["gameTime"] = engine.Clock().time;
  // False while the last save could not be written: the run's progress is not on disk.
  if (SaveManager::Instance) report["saved"] = !SaveManager::Instance->LastSaveFailed();
  // The fields above apply to any run; those below need a battle.
  if (!level) return report;
  // With --battle-seed, this battle replays on its own.
  if (const auto* streams = engine.FindSystem<RandomStreams>()) report["seed"] = streams->Seed();
  report["outcome"] = OutcomeName(level->GetOutcome());
  report["money"] = level->CurrentMoney();
  report["unitsLost"] = level->PlayerUnitsLost;
  report["unitsKilled"] = level->EnemyUnitsKilled;
  const RangeManager* targets = RangeManager::Instance;
  report["alive"] = {{"player", targets ? targets->Players().size() : 0},
                     {"enemy", targets ? targets->Enemies().size() : 0}};
  report["digest"] = BattleDigestText();
  return report;
}

bool WriteRunReport(const std::filesystem::path& path, const Engine& engine, std::string* error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out << RunReport(engine).dump(2) << '\n';
  if (out) return true;
  if (error) *error = "cannot write " + path.string();
  return false;
}

}  // namespace kw

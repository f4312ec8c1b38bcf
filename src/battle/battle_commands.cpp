/*
 * Carries commands from a static queue call to the level manager, its UI or a trench, and keeps
 * the list from which a battle can be replayed. The frame-start handler drives it all: it advances
 * the step counter, then takes commands either from the queue or from a loaded record, notes each
 * with its step and applies it. Bar slots and trenches are named by position, so the helpers that
 * list them serve recording, checking and applying alike. A record must be handed over before the
 * next battle's Awake, which takes and checks it.
 */
#include "battle/battle_commands.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdio>

#include "base/singleton.h"
#include "audio/audio_manager.h"
#include "battle/battle_report.h"
#include "battle/level_ad_ui.h"
#include "battle/level_manager.h"
#include "battle/level_manager_ui.h"
#include "battle/level_textbox_ui.h"
#include "battle/trench.h"
#include "battle/trench_ui.h"
#include "content/content_catalog.h"
#include "content/level_data.h"
#include "content/support_attack_data.h"
#include "content/unit_data.h"
#include "core/game_manager.h"
#include "core/save_manager.h"
#include "platform/core/engine.h"
#include "platform/random/random.h"
#include "platform/storage/storage.h"
#include "platform/time/time.h"

namespace kw {

namespace {

std::vector<std::string> BarUnitIds(const LevelManager& level) {
  std::vector<std::string> ids;
  if (!level.LevelData) return ids;
  for (const UnitData* unit : level.LevelData->PlayerUnits)
    ids.push_back(GameManager::Instance ? GameManager::Instance->Content().UnitId(unit) : unit->Name());
  return ids;
}

// Each entry holds health, damage and accuracy indices in that order, and entries run parallel to
// BarUnitIds. The record is compared by position, so changing either order would make existing
// records fail the check.
std::vector<std::array<int, 3>> BarUpgrades(const LevelManager& level) {
  std::vector<std::array<int, 3>> upgrades;
  if (!level.LevelData) return upgrades;
  for (const UnitData* unit : level.LevelData->PlayerUnits)
    upgrades.push_back({unit->HealthDB().CurrentUpgradeIndex, unit->DamageDB().CurrentUpgradeIndex,
                        unit->AccuracyDB().CurrentUpgradeIndex});
  return upgrades;
}

std::vector<std::string> BarSupportAttackNames(const LevelManager& level) {
  std::vector<std::string> names;
  if (!level.LevelData) return names;
  for (const SupportAttackData* attack : level.LevelData->PlayerSupportAttacks) names.push_back(attack->Name());
  return names;
}

// Used for fault messages only: two names "a" and "b" give "a, b", and an empty list gives
// "nothing" so the sentence still reads.
std::string Joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
  return out.empty() ? "nothing" : out;
}

}  // namespace

// True means queued, not carried out: the order may still do nothing when applied, and during a
// playback the queue is emptied unapplied.
bool BattleCommands::Issue(const BattleCommand& command) {
  if (!Instance) return false;
  Instance->_queue.push_back(command);
  return true;
}

// Only the list is touched; nothing is applied and OnApplied stays silent. A hold that begins
// during step 41 is noted as step 42, ahead of whatever the queue adds at 42, so the steps in the
// list stay in ascending order.
void BattleCommands::Note(const BattleCommand& command) {
  if (Instance && !Instance->_playback) Instance->_applied.push_back({Instance->_step + 1, command});
}

void BattleCommands::PlayBackNextBattle(BattleRecord record) { s_nextPlayback = std::move(record); }

void BattleCommands::Awake() {
  // A duplicate leaves before subscribing, so it never counts frames or takes the waiting record.
  if (!ClaimInstance(Instance, *this)) return;
  _onFrameStart = Engine::Current().OnFrameStart().Subscribe([this] { _engine_OnFrameStart(); });
  const LevelManager* level = LevelManager::Instance;
  const LevelManagerUI* ui = level ? level->GetLevelManagerUI() : nullptr;
  _openedWithBriefing = ui && ui->LevelTextbox && ui->LevelTextbox->gameObject().ActiveSelf();
  // Taken as the battle opens: what the editor holds later is no longer this battle's level.
  if (level && level->IsSandboxLevel() && SaveManager::Instance)
    _sandboxLevel = SaveManager::Instance->CreateSandboxLevelSaveData();
  if (!s_nextPlayback) return;
  // Moving out of an optional leaves it engaged, so the reset is what keeps the following battle
  // from starting a playback of an emptied record.
  _playback = std::move(s_nextPlayback);
  s_nextPlayback.reset();
  // Must come after the briefing flag is set above, since the check compares it with the record's.
  _playbackFault = CheckPlayback(*_playback);
}

void BattleCommands::OnDestroy() {
  _onFrameStart.Disconnect();
  ReleaseInstance(Instance, *this);
}

// Returns the first mismatch as a readable sentence, or an empty string when the record fits. The
// level is compared first because differences in bar or trenches mean little on another level.
std::string BattleCommands::CheckPlayback(const BattleRecord& record) const {
  const LevelManager* level = LevelManager::Instance;
  if (!level) return "the replay's level did not open";
  const std::string label = BattleLevelLabel(*level);
  if (label != record.level) return "a replay of " + record.level + ", not of " + label;
  const std::vector<std::string> units = BarUnitIds(*level), attacks = BarSupportAttackNames(*level);
  // Order counts as well as content: commands name units by slot, so the same units arranged
  // differently would send a purchase to the wrong one.
  if (units != record.units)
    return "the replay's unit bar (" + Joined(record.units) + ") is not this save's (" + Joined(units) + ")";
  if (BarUpgrades(*level) != record.upgrades)
    return "the replay's army is upgraded otherwise than this save's";
  if (attacks != record.supportAttacks)
    return "the replay's support attacks (" + Joined(record.supportAttacks) + ") are not this save's (" +
           Joined(attacks) + ")";
  if (record.briefing != _openedWithBriefing)
    return record.briefing ? "the replay opened with its briefing, this battle without"
                           : "the replay opened without its briefing, this battle with it";
  const size_t trenches = TrenchesFromTheLeft().size();
  for (const RecordedCommand& c : record.commands) {
    const std::string at = "the command at step " + std::to_string(c.step);
    const BattleCommand::Kind kind = c.command.kind;
    // A trench attack carries both a unit slot and a trench, so it goes through this test and the
    // trench test below. With 4 units on the bar, slot 3 passes and slot 4 is a fault.
    if ((kind == BattleCommand::Kind::Buy || kind == BattleCommand::Kind::TrenchAttack) &&
        c.command.slot >= static_cast<int>(units.size()))
      return at + " names unit slot " + std::to_string(c.command.slot) + "; the bar has " + std::to_string(units.size());
    if (kind == BattleCommand::Kind::SupportAttack && c.command.slot >= static_cast<int>(attacks.size()))
      return at + " names support-attack slot " + std::to_string(c.command.slot) + "; the bar has " +
             std::to_string(attacks.size());
    if (IsTrenchOrder(kind) && c.command.trench >= static_cast<int>(trenches))
      return at + " names trench " + std::to_string(c.command.trench) + "; the level has " + std::to_string(trenches);
  }
  return "";
}

const std::string& BattleCommands::RecordedDigest() const {
  // The function returns a reference, so the empty answer needs a string that outlives the call.
  static const std::string none;
  return _playback ? _playback->digest : none;
}

void BattleCommands::_engine_OnFrameStart() {
  // Counted even when a playback has a fault, because FramesRun and PlaybackEnded are derived from
  // it.
  ++_step;
  if (_step < 1) return;  // the set-up frame: what came before it waits one more frame
  if (_playback) {
    // What the player does meanwhile is not part of the battle being watched.
    _queue.clear();
    if (!_playbackFault.empty()) return;
    // The index advances only on an exact step match, so the record's steps must ascend. With
    // commands at steps 5, 5 and 9, both first ones run at step 5 and the third waits for 9.
    while (_nextPlayback < _playback->commands.size() && _playback->commands[_nextPlayback].step == _step) {
      const BattleCommand command = _playback->commands[_nextPlayback++].command;
      // Listed before it is applied, so a Record() taken while the command runs already contains
      // it.
      _applied.push_back({_step, command});
      Apply(command);
      OnApplied.Invoke(command);
    }
    return;
  }
  // Applying may issue more (it should not): those wait for the next frame.
  std::vector<BattleCommand> due;
  // Swapping also keeps the loop valid: a push onto the vector being walked could reallocate it.
  due.swap(_queue);
  for (const BattleCommand& command : due) {
    _applied.push_back({_step, command});
    Apply(command);
    OnApplied.Invoke(command);
  }
}

// Gives -1 for a trench not found in the scene, an index that ApplyTrenchOrder ignores.
int BattleCommands::TrenchIndex(const Trench& trench) {
  const std::vector<Trench*> trenches = TrenchesFromTheLeft();
  auto it = std::find(trenches.begin(), trenches.end(), &trench);
  return it == trenches.end() ? -1 : static_cast<int>(it - trenches.begin());
}

// Sorted afresh on each call from current positions: trenches at x = 9, -4 and 2 become indices 2,
// 0 and 1. The stable sort keeps the found order for equal x, so an index means the same trench in
// a replay.
std::vector<Trench*> BattleCommands::TrenchesFromTheLeft() {
  std::vector<Trench*> trenches = FindObjectsOfType<Trench>();
  std::stable_sort(trenches.begin(), trenches.end(),
                   [](Trench* a, Trench* b) { return a->transform().Position().x < b->transform().Position().x; });
  return trenches;
}

void BattleCommands::Apply(const BattleCommand& command) {
  using Kind = BattleCommand::Kind;
  // Trenches take orders in any battle; the rest is the level manager's.
  if (IsTrenchOrder(command.kind)) return ApplyTrenchOrder(command);
  LevelManager* level = LevelManager::Instance;
  // Without a level manager the command has no effect here, yet it stays recorded and OnApplied
  // still fires, which is how such a scene can respond to it.
  if (!level) return;
  LevelManagerUI* ui = level->GetLevelManagerUI();
  switch (command.kind) {
    case Kind::Buy:
      if (ui) ui->SpawnUnit(command.slot);
      return;
    case Kind::SupportAttack:
      level->DropSupportAttack(command.slot, {command.x, command.y, 0});
      return;
    case Kind::Pause:
      if (ui) ui->OpenPauseMenu();
      return;
    case Kind::Resume:
      if (ui) ui->ResumeFromPause();
      return;
    case Kind::AdvertReward:
      if (auto* offer = FindObjectOfType<LevelAdUI>()) offer->PayReward();
      return;
    case Kind::AdvertShown:
    case Kind::AdvertSkipped:
      // Live, the advert service did this already; a replay does it here.
      if (!_playback) return;
      Time::SetTimeScale(command.kind == Kind::AdvertShown ? 0.0f : 1.0f);
      AudioManager::SetAudioPaused(command.kind == Kind::AdvertShown);
      return;
    case Kind::Restart:
      // A replay ends where its battle was restarted: the next battle is not its own.
      if (!_playback) level->RestartLevel();
      return;
    default:
      ApplyTrenchOrder(command);
  }
}

void BattleCommands::ApplyTrenchOrder(const BattleCommand& command) {
  const std::vector<Trench*> trenches = TrenchesFromTheLeft();
  // Checked again here because live commands do not pass through CheckPlayback.
  if (command.trench < 0 || command.trench >= static_cast<int>(trenches.size())) return;
  Trench& trench = *trenches[static_cast<size_t>(command.trench)];
  // Orders go to the player's own trenches only, as the panel shows them only there.
  if (trench.CurrentOwnership() != Trench::Ownership::PLAYER) return;
  using Kind = BattleCommand::Kind;
  switch (command.kind) {
    case Kind::TrenchBack: trench.RetreatFromTrench(); return;
    case Kind::TrenchForward: trench.Attack(); return;
    case Kind::TrenchRecall: trench.RetreatFromBattlefield(); return;
    case Kind::TrenchAttack: trench.Attack(command.slot); return;
    case Kind::TrenchLock:
      if (auto* panel = trench.gameObject().GetComponentInChildren<TrenchUI>(true)) panel->ToggleLock();
      else trench.ToggleLock();
      return;
    default: return;
  }
}

// Can be taken at any moment: the digest and frame count describe the battle as it is now. At step
// 120 it stores 121 frames, the count PlaybackEnded waits for. Without a level manager the level
// and bar fields keep their defaults.
BattleRecord BattleCommands::Record() const {
  BattleRecord r;
  if (const LevelManager* level = LevelManager::Instance) {
    r.level = BattleLevelLabel(*level);
    r.units = BarUnitIds(*level);
    r.upgrades = BarUpgrades(*level);
    r.supportAttacks = BarSupportAttackNames(*level);
  }
  if (const auto* streams = Engine::Current().FindSystem<RandomStreams>()) r.seed = streams->Seed();
  r.briefing = _openedWithBriefing;
  r.frames = FramesRun();
  r.digest = BattleDigestText();
  r.commands = _applied;
  r.sandboxLevel = _sandboxLevel;
  return r;
}

void BattleCommands::EndRecording() {
  // A step below 0 means no battle frame has started, so there is nothing to write.
  if (_recordingEnded || _playback || _step < 0 || !Records) return;
  // Set before writing, so a failed write is not tried again by a later call.
  _recordingEnded = true;
  const BattleRecord record = Record();
  std::string error;
  // The two writes are independent. Failing to keep the last battle is only a warning, while
  // failing at the requested path is an error also printed to stderr.
  if (!WriteBattleRecord(Storage::DataDir() / LastBattleFileName, record, &error)) spdlog::warn("{}", error);
  if (!RecordPath.empty() && !WriteBattleRecord(RecordPath, record, &error)) {
    spdlog::error("{}", error);
    std::fprintf(stderr, "kestrowan: %s\n", error.c_str());
  }
}

void BattleCommands::EndRecordingAtEndOfFrame() { StartRoutine(EndRecordingRoutine()); }

// Waiting lets the rest of this frame reach the digest. If EndRecording has run by then, its flag
// makes this call do nothing.
Routine BattleCommands::EndRecordingRoutine() {
  co_await EndOfFrame();
  EndRecording();
}

}  // namespace kw

#pragma once
// The one door into a running battle: every command (BattleCommand) is queued here and applied
// at the start of a battle frame, before its fixed steps, in the order issued. Battle frames are
// numbered from the level's first frame (step 0), which sets the battle up (the spawn bands are
// known at its end); orders land from step 1, so one issued before the set-up waits for it.
//
// Each applied command is recorded with its step. When the battle ends (restart, leaving, or the
// program's end: EndRecording) the record is written to the data folder as last-battle.json,
// and also to RecordPath when one is set (--record).
//
// A scripted player issues its commands here like the buttons do (from its own Update, or on
// Engine::OnFrameStart); they land at the start of the next battle frame.
//
// Playback (a replay): PlayBackNextBattle hands the next battle a record; it checks the record
// against the battle it opens (level, briefing, the bar's units, their upgrades and support
// attacks, the trenches its orders name), applies the record's commands at their steps instead
// of any issued, and ends once as many frames have run (PlaybackEnded). A record that does not
// fit sets PlaybackFault and applies nothing. A replay's win pays and records nothing.
//
// Lives on the level manager's object, which adds it at the end of its set-up.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "battle/battle_record.h"
#include "platform/core/component.h"
#include "platform/event/event.h"

namespace kw {

class Trench;

class BattleCommands : public Component {
 public:
  static inline BattleCommands* Instance = nullptr;
  // Where --record writes the battle's record at its end; empty for nowhere but the data folder.
  static inline std::filesystem::path RecordPath;
  static constexpr const char* LastBattleFileName = "last-battle.json";

  // Queues the command for the current battle; false, dropping it, when there is none.
  static bool Issue(const BattleCommand& command);
  static void PlayBackNextBattle(BattleRecord record);
  // Records what already happened to the battle in this frame from outside the game (an
  // advert's hold), as if applied at the start of the next frame, where a replay applies it.
  static void Note(const BattleCommand& command);

  // After each command is applied (played back too), for a scene that runs its battle without a
  // level manager: the tutorial hears its lessons' taps here.
  Event<const BattleCommand&> OnApplied;
  // Off for a battle that is not worth a replay (the tutorial): EndRecording writes nothing.
  bool Records = true;

  // The trench's place counted from the left, as trench orders name it.
  static int TrenchIndex(const Trench& trench);

  // The battle frame under way: 0 in the set-up frame, -1 before it.
  int Step() const { return _step; }
  int FramesRun() const { return _step + 1; }
  const std::vector<RecordedCommand>& Applied() const { return _applied; }

  bool PlayingBack() const { return _playback.has_value(); }
  bool PlaybackEnded() const { return _playback && FramesRun() >= _playback->frames; }
  const std::string& RecordedDigest() const;
  // Why the record handed to this battle cannot be played; empty when it can.
  const std::string& PlaybackFault() const { return _playbackFault; }

  // This battle's record as it stands, with the digest of its state now.
  BattleRecord Record() const;
  // Writes the record once (later calls do nothing). Not for a replay, which records nothing.
  void EndRecording();
  // Ends the recording at the end of this frame, before a scene load takes the battle away.
  void EndRecordingAtEndOfFrame();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void _engine_OnFrameStart();
  void Apply(const BattleCommand& command);
  void ApplyTrenchOrder(const BattleCommand& command);
  // Trenches from left to right (ties in creation order).
  static std::vector<Trench*> TrenchesFromTheLeft();
  std::string CheckPlayback(const BattleRecord& record) const;
  Routine EndRecordingRoutine();

  static inline std::optional<BattleRecord> s_nextPlayback;

  int _step = -1;
  std::vector<BattleCommand> _queue;
  std::vector<RecordedCommand> _applied;
  std::optional<BattleRecord> _playback;
  size_t _nextPlayback = 0;
  std::string _playbackFault;
  bool _recordingEnded = false;
  bool _openedWithBriefing = false;
  std::optional<SandboxLevelSaveData> _sandboxLevel;
  ScopedConnection _onFrameStart;
};

}  // namespace kw

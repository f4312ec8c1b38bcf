/*
 * Turns the real time of one drawn frame into whole battle ticks and looks at a playing replay
 * after each of them. The first verdict is kept and makes later calls return false without
 * ticking, so the caller has to read it and decide how to go on.
 */
#include "app/battle_frames.h"

#include <spdlog/spdlog.h>

#include <cstdio>

#include "battle/battle_commands.h"
#include "battle/battle_report.h"
#include "battle/level_manager.h"
#include "platform/core/engine.h"

namespace kw {

bool BattleFrames::RunDrawnFrame(Engine& engine, double realSeconds, int speed) {
  if (_verdict) return false;
  const int due = _clock.FramesDue(realSeconds, speed);
  // Real time goes to the frames that run, a drawn frame with none handing its share on.
  _realOwed += realSeconds;
  if (due == 0) return true;
  // If one call has no frame due and adds 1/120 s, and the next adds as much with one due, that
  // tick gets 2/120 s.
  const double real = _realOwed / due;
  _realOwed = 0;
  for (int i = 0; i < due; ++i) {
    // A verdict on an earlier tick leaves the loop before the one that draws.
    engine.Tick(FrameTimes{FixedFrameClock::FrameSeconds, real, i == due - 1});
    CheckReplay();
    if (_verdict) return false;
  }
  return true;
}

void BattleFrames::CheckReplay() {
  const BattleCommands* commands = BattleCommands::Instance;
  if (!commands || !commands->PlayingBack()) return;
  if (!commands->PlaybackFault().empty()) {
    std::fprintf(stderr, "kestrowan: cannot play the replay: %s\n", commands->PlaybackFault().c_str());
    _verdict = 2;
  } else if (commands->PlaybackEnded()) {
    // Taken right after the tick that ended the playback, before PauseGame below touches the
    // level.
    const std::string digest = BattleDigestText();
    if (digest == commands->RecordedDigest()) {
      spdlog::info("the replay ended after {} frames on the recorded digest {}", commands->FramesRun(), digest);
      _verdict = 0;
    } else {
      std::fprintf(stderr, "kestrowan: the replay diverged: after %d frames the digest is %s, recorded %s\n",
                   commands->FramesRun(), digest.c_str(), commands->RecordedDigest().c_str());
      _verdict = 1;
    }
  } else {
    return;
  }
  // Watched in a window, the battle stands still where the recording ended.
  if (LevelManager::Instance) LevelManager::Instance->PauseGame();
}

}  // namespace kw

#pragma once
// Drives the engine in battle frames of a fixed 1/60 s of game time, as many to a drawn frame as
// its real time and the battle's speed call for; only the last of them draws. The window and the
// headless loop both run through it, so a battle is the same at any display rate and speed.
//
// While a replay plays, each battle frame is followed by a look at it: a replay that cannot be
// played, or that has reached its end, stops the frames and gives the run's verdict (said on
// stderr): 2 for a replay refused, 1 for one that ended on another digest than recorded, 0 for
// one that matched.
#include <optional>

#include "platform/time/fixed_frame_clock.h"

namespace kw {

class Engine;

class BattleFrames {
 public:
  // Runs the frames due for one drawn frame; false once a replay gave its verdict.
  bool RunDrawnFrame(Engine& engine, double realSeconds, int speed);
  std::optional<int> ReplayVerdict() const { return _verdict; }

 private:
  void CheckReplay();

  FixedFrameClock _clock;
  double _realOwed = 0;
  std::optional<int> _verdict;
};

}  // namespace kw

#pragma once
// How fast a battle runs: 1, 2 or 4 battle frames (of a fixed 1/60 s of game time) to every
// frame of game time a display draws. A faster battle runs more frames, never longer ones, so it
// is the same battle. The player's choice is kept in the stored preferences; --speed sets it
// for one run without storing it.
//
// The window's loop asks SpeedNow() each drawn frame: a battle covered by a pop-up or the
// briefing, and everything outside a battle, runs at 1x.
#include "platform/event/event.h"

namespace kw {

class BattleSpeed {
 public:
  static constexpr const char* PreferenceKey = "BattleSpeed";

  // The chosen speed: 1, 2 or 4 (1 for nothing stored or anything else stored).
  static int Current();
  // Stored in the preferences unless `store` is false; a speed other than 1, 2 or 4 is 1.
  static void Set(int speed, bool store = true);
  // 1 -> 2 -> 4 -> 1, stored.
  static void Cycle();
  static int Next(int speed);
  // The speed the current frame runs at: Current() while a battle is on and open to orders.
  static int SpeedNow();
  // Forgets the choice read, so the next Current() reads the preferences again (tests).
  static void Forget();
  static Event<int>& OnChanged();
};

}  // namespace kw

#pragma once
// Feeds SDL events into the engine's input: mouse button 0 (left) and the first touch are the
// pointer; further fingers are ignored (multi-touch is off). A dropped file's path is queued and
// SDL's copy of it freed here.
#include <SDL2/SDL_events.h>

namespace kw {

class InputState;

class SdlInputFeed {
 public:
  // windowWidth/Height convert normalised touch coordinates to pixels.
  void Feed(InputState& input, const SDL_Event& event, int windowWidth, int windowHeight);

 private:
  SDL_FingerID _finger = 0;
  bool _fingerDown = false;
};

}  // namespace kw

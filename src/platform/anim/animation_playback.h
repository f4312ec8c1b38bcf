#pragma once
// The clock of one playing clip: where it is, which frame shows, and which events a step of
// time crosses. Events fire once per crossing, also when one step skips past several, again on
// every loop, and never while time stands still.
#include <functional>

#include "platform/anim/animation_clip.h"

namespace kw {

class AnimationPlayback {
 public:
  // Starts clip at normalizedTime (0 = start, 1 = end, clamped). Events at the start point fire
  // on the first advance.
  void Play(const AnimationClip* clip, float normalizedTime = 0);
  void Stop() {
    _clip = nullptr;
    ++_generation;
  }

  // Moves time on by seconds (>= 0) and calls onEvent for every event crossed, in order. If a
  // handler starts another clip (Play), the rest of this step's events are dropped.
  void Advance(float seconds, const std::function<void(const AnimationEvent&)>& onEvent);

  const AnimationClip* Clip() const { return _clip; }
  // Seconds since the clip started, counting whole loops.
  float ElapsedTime() const { return _elapsed; }
  // Position in the current loop, in seconds.
  float LoopTime() const;
  // Like the engines we know: 1.5 is halfway through the second loop.
  float NormalizedTime() const;
  int FrameIndex() const;
  const Sprite* CurrentSprite() const;

 private:
  const AnimationClip* _clip = nullptr;
  float _elapsed = 0;
  bool _fresh = false;  // nothing advanced yet since Play: the start point itself is included
  unsigned _generation = 0;
};

}  // namespace kw

/*
 * Keeps the elapsed time of one clip and turns it into a position, a frame and the events to fire.
 * Play sets the start point, and Advance moves the clock, gathers the events inside the step,
 * sorts them and calls the handler. Elapsed time keeps growing over the loops of a looping clip
 * and stops at the end of any other. The clip is held by a bare pointer, so it has to outlive its
 * playback.
 */
#include "platform/anim/animation_playback.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kw {

void AnimationPlayback::Play(const AnimationClip* clip, float normalizedTime) {
  _clip = clip;
  _elapsed = clip ? Mathf::Clamp01(normalizedTime) * clip->Length() : 0;
  _fresh = true;
  // Counts restarts of the same clip too, so an Advance that is still calling handlers notices
  // them.
  ++_generation;
}

float AnimationPlayback::LoopTime() const {
  if (!_clip) return 0;
  float len = _clip->Length();
  if (len <= 0) return 0;
  if (!_clip->loop) return std::min(_elapsed, len);
  float t = Mathf::PositiveFmod(_elapsed, len);
  return t < 0 ? 0 : t;
}

float AnimationPlayback::NormalizedTime() const {
  if (!_clip || _clip->Length() <= 0) return 0;
  float len = _clip->Length();
  // With a clip of 2 seconds, 5 elapsed seconds give 2.5 when it loops and 1 when it does not.
  return (_clip->loop ? _elapsed : std::min(_elapsed, len)) / len;
}

int AnimationPlayback::FrameIndex() const { return _clip ? _clip->FrameAt(LoopTime()) : -1; }

const Sprite* AnimationPlayback::CurrentSprite() const {
  int i = FrameIndex();
  return i < 0 ? nullptr : &_clip->frames[static_cast<size_t>(i)];
}

void AnimationPlayback::Advance(float seconds, const std::function<void(const AnimationEvent&)>& onEvent) {
  if (!_clip || seconds < 0) return;
  const AnimationClip* clip = _clip;
  float len = clip->Length();
  float from = _elapsed;
  bool includeFrom = _fresh;
  // A zero step right after Play still goes on, to fire events at the start point.
  if (seconds == 0 && !includeFrom) return;
  float to = from + seconds;
  if (!clip->loop) to = std::min(to, len);
  // The clock moves before any handler runs, so a handler reads the new time and its own call to
  // Play is not overwritten afterwards.
  _elapsed = to;
  _fresh = false;
  if (clip->events.empty() || len <= 0) return;

  // The events in (from, to] (or [from, to] on the first step), unwrapping loops. A step
  // crosses few: they are gathered in place, and on the heap only after a long skip.
  struct Due {
    float at;
    size_t index;
  };
  constexpr size_t InPlace = 8;
  Due inPlace[InPlace];
  std::vector<Due> spilled;
  size_t count = 0;
  auto add = [&](float at, size_t index) {
    if (count < InPlace) {
      inPlace[count] = {at, index};
    } else {
      // The first eight are copied over, so the vector holds the full list in the order found.
      if (spilled.empty()) spilled.assign(inPlace, inPlace + InPlace);
      spilled.push_back({at, index});
    }
    ++count;
  };
  auto inWindow = [&](float at) { return (includeFrom ? at >= from : at > from) && at <= to; };
  const AnimationEvent* events = clip->events.data();
  const size_t eventCount = clip->events.size();
  if (!clip->loop) {
    for (size_t i = 0; i < eventCount; ++i) {
      float at = std::clamp(events[i].time, 0.0f, len);
      if (inWindow(at)) add(at, i);
    }
  } else {
    // Truncation is the floor here: time never runs below zero.
    auto firstLoop = static_cast<long>(from / len);
    auto lastLoop = static_cast<long>(to / len);
    // With a length of 1 and a step from 0.9 to 2.1, loops 0 to 2 are tried; an event at 0.5 lands
    // on 0.5, 1.5 and 2.5, and only 1.5 is in the window.
    for (long k = firstLoop; k <= lastLoop; ++k) {
      const float loopStart = static_cast<float>(k) * len;
      for (size_t i = 0; i < eventCount; ++i) {
        float at = loopStart + std::clamp(events[i].time, 0.0f, len);
        if (inWindow(at)) add(at, i);
      }
    }
  }
  if (count == 0) return;
  Due* due = count <= InPlace ? inPlace : spilled.data();
  // In time order, ties in the order found.
  if (count <= InPlace) {
    for (size_t i = 1; i < count; ++i)
      for (size_t j = i; j > 0 && due[j].at < due[j - 1].at; --j) std::swap(due[j], due[j - 1]);
  } else {
    std::stable_sort(spilled.begin(), spilled.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
  }
  // Stop changes this number as well, so a handler that stops the playback also drops the
  // remaining events.
  unsigned generation = _generation;
  for (size_t i = 0; i < count; ++i) {
    if (onEvent) onEvent(clip->events[due[i].index]);
    if (_generation != generation) return;  // a handler started something else
  }
}

}  // namespace kw

#pragma once
// Animation data: a clip is a run of sprite frames at a frame rate, looping or not, with named
// events at clip times; a controller names the states an animator can play, each with its clip.
#include <memory>
#include <string>
#include <vector>

#include "platform/sprite/sprite.h"

namespace kw {

struct AnimationEvent {
  float time = 0;        // seconds from the clip's start, within [0, length]
  std::string function;  // the handler name it calls ("OnShoot")
};

struct AnimationClip {
  std::string name;
  std::vector<Sprite> frames;
  float frameRate = 12;
  bool loop = true;
  std::vector<AnimationEvent> events;  // any order; fired in time order

  // Seconds; a clip with no frames or no rate lasts 0.
  float Length() const { return frameRate > 0 ? static_cast<float>(frames.size()) / frameRate : 0.0f; }
  // The frame shown at a time into the clip (already wrapped for loops).
  int FrameAt(float time) const;
};

class AnimatorController {
 public:
  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
  };

  // The first state added is the one an animator starts in. A state of an existing name is replaced.
  AnimatorController& AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip);
  const State* FindState(const std::string& name) const;
  const std::vector<State>& States() const { return _states; }
  // Every distinct clip of the states, in the order the states were added.
  std::vector<std::shared_ptr<const AnimationClip>> AnimationClips() const;

 private:
  std::vector<State> _states;
};

}  // namespace kw

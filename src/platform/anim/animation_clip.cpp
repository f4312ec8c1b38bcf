#include "platform/anim/animation_clip.h"

#include <algorithm>
#include <cmath>

namespace kw {

int AnimationClip::FrameAt(float time) const {
  if (frames.empty()) return -1;
  int last = static_cast<int>(frames.size()) - 1;
  // A tiny bias so a time that is a whole number of frames lands on its frame despite rounding.
  const float at = time * frameRate + 1e-4f;
  // Truncating is the floor for the times a playback asks about (never negative).
  int index = at >= 0 && at < 0x1p30f ? static_cast<int>(at) : static_cast<int>(std::floor(at));
  return std::clamp(index, 0, last);
}

AnimatorController& AnimatorController::AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip) {
  auto it = std::find_if(_states.begin(), _states.end(), [&](const State& s) { return s.name == name; });
  if (it != _states.end()) it->clip = std::move(clip);
  else _states.push_back({name, std::move(clip)});
  return *this;
}

const AnimatorController::State* AnimatorController::FindState(const std::string& name) const {
  for (const State& s : _states)
    if (s.name == name) return &s;
  return nullptr;
}

std::vector<std::shared_ptr<const AnimationClip>> AnimatorController::AnimationClips() const {
  std::vector<std::shared_ptr<const AnimationClip>> clips;
  for (const State& s : _states)
    if (s.clip && std::find(clips.begin(), clips.end(), s.clip) == clips.end()) clips.push_back(s.clip);
  return clips;
}

}  // namespace kw

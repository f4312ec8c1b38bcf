/*
 * Holds shared ownership of the running tweens; one flagged killed stays listed until Update
 * sweeps it out or KillAll empties the list, so ActiveCount skips it.
 */
#pragma once
// Advances the current engine's tweens, frame step 6.
#include <memory>
#include <vector>

#include "platform/tween/tween_core.h"

namespace kw {

class TweenManager {
 public:
  void Add(std::shared_ptr<TweenCore> tween);
  void Update(float deltaTime, float unscaledDeltaTime);
  void KillAll();
  const std::vector<std::shared_ptr<TweenCore>>& Active() const { return _active; }
  int ActiveCount() const;

 private:
  std::vector<std::shared_ptr<TweenCore>> _active;
  bool _updating = false;
};

}  // namespace kw

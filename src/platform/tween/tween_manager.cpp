#include "platform/tween/tween_manager.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace kw {

void TweenManager::Add(std::shared_ptr<TweenCore> tween) { _active.push_back(std::move(tween)); }

int TweenManager::ActiveCount() const {
  return static_cast<int>(std::count_if(_active.begin(), _active.end(), [](auto& t) {
    return !t->killed && !t->inSequence;
  }));
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
  const uint64_t frame = Engine::Current().Clock().frameCount;
  _updating = true;
  const size_t count = _active.size();
  for (size_t i = 0; i < count; ++i) {
    // Hundreds of live tweens, each its own allocation: ask for one a few ahead.
    if (i + 4 < count) __builtin_prefetch(_active[i + 4].get());
    TweenCore& t = *_active[i];
    if (t.killed || t.inSequence || t.paused || t.createdFrame == frame) continue;
    if (t.TargetLost()) {
      t.killed = true;
      continue;
    }
    t.elapsed += t.unscaled ? unscaledDeltaTime : deltaTime;
    if (t.elapsed < t.delay) continue;
    // Kept alive through its callbacks; only now, as most waiting tweens run none this frame.
    const std::shared_ptr<TweenCore> keep = _active[i];
    const bool done = t.Goto(t.elapsed - t.delay);
    if (t.targetGone) continue;
    if (t.onUpdate) t.onUpdate();
    if (done && !t.killed) {
      t.completed = true;
      t.killed = true;
      t.Complete();
    }
  }
  _updating = false;
  std::erase_if(_active, [](const std::shared_ptr<TweenCore>& t) { return t->killed || t->inSequence; });
}

void TweenManager::KillAll() {
  for (auto& t : _active) t->killed = true;
  _active.clear();
}

}  // namespace kw

/*
 * Turns a time into tween progress: Goto picks the loop and the eased fraction and hands both to
 * the virtual Apply. A sequence's Apply turns that fraction back into a time and calls Goto on its
 * children, so sequences can nest. Which callbacks run depends on the time and loop kept from the
 * previous call.
 */
#include "platform/tween/tween_core.h"

#include <algorithm>
#include <cmath>

namespace kw {

bool TweenCore::Goto(double t) {
  if (!begun) {
    begun = true;
    Begin();
  }
  const double d = LoopDuration();
  if (d <= 0) {
    Apply(1.0f, 0);
    return !targetGone && loops >= 0;
  }
  int loop = static_cast<int>(std::floor(t / d));
  double local = t - loop * d;
  bool done = false;
  // With d = 2 and 3 loops, t = 6 gives loop 3; it is pulled back to loop 2 at its full length, so
  // the tween lands on its end value.
  if (loops >= 0 && loop >= loops) {
    loop = loops - 1;
    local = d;
    done = true;
  }
  while (_lastLoop < loop) {
    ++_lastLoop;
    if (onStepComplete) onStepComplete();
  }
  float p = static_cast<float>(local / d);
  if (loopType == LoopType::Yoyo && (loop % 2) == 1) p = 1 - p;
  Apply(EvaluateEase(ease, p), loop);
  if (targetGone) return false;
  if (done && onStepComplete) onStepComplete();
  return done;
}

void TweenCore::Rewind() {
  if (!begun) return;
  _lastLoop = 0;
  Apply(0.0f, 0);
}

float SequenceCore::LoopDuration() const {
  double total = end;
  for (const auto& item : items) {
    if (item.tween) total = std::max(total, item.at + item.tween->delay + item.tween->TotalDuration());
  }
  return static_cast<float>(total);
}

bool SequenceCore::TargetLost() const {
  if (TweenCore::TargetLost()) return true;
  for (const auto& item : items) {
    if (item.tween && item.tween->TargetLost()) return true;
  }
  return false;
}

void SequenceCore::Rewind() {
  // Back to front, so that where children write the same value, the earliest one's start value is
  // written last and stands.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (it->tween) it->tween->Rewind();
    it->completeFired = false;
  }
  _local = -1;
}

void SequenceCore::Apply(float p, int loop) {
  // Children write into their targets, a rewind included: none may touch a dead one.
  if (TargetLost()) {
    killed = targetGone = true;
    return;
  }
  const double total = LoopDuration();
  const double t = static_cast<double>(p) * total;
  if (loop != _loop) {
    if (_loop >= 0) Rewind();
    _loop = loop;
    _local = -1;
  }
  for (auto& item : items) {
    if (!item.tween) {
      // Runs once as time passes it; the -1 in _local lets a callback at 0 run too.
      if (item.callback && item.at > _local && item.at <= t) item.callback();
      continue;
    }
    TweenCore& child = *item.tween;
    if (child.TargetLost()) {  // destroyed at once by an earlier child's callback
      killed = targetGone = true;
      return;
    }
    const double childT = t - item.at - child.delay;
    // A child still ahead is skipped, unless it has begun and time runs backwards (a Yoyo loop):
    // then the clamp to 0 puts it back at its start.
    if (childT < 0 && !(child.begun && _local > t)) continue;
    const double childTotal = child.TotalDuration();
    const bool done = child.Goto(std::clamp(childT, 0.0, childTotal));
    if (child.onUpdate) child.onUpdate();
    if (done && !item.completeFired) {
      item.completeFired = true;
      child.Complete();
    }
  }
  _local = t;
}

}  // namespace kw

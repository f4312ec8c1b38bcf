#pragma once
// Internal state of tweens and sequences; game code uses the Tween and Sequence handles.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/tween/ease.h"

namespace kw {

enum class LoopType { Restart, Yoyo, Incremental };

class TweenCore {
 public:
  virtual ~TweenCore() = default;

  float duration = 0;  // one loop; for speed-based tweens, the speed until Begin resolves it
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;  // -1: for ever
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool speedBased = false;
  std::function<void()> onComplete;
  std::function<void()> onStepComplete;
  std::function<void()> onUpdate;
  Ref<GameObject> link;
  bool hasLink = false;
  // What a helper writes into (a component, or the object of a transform tween).
  Ref<Object> target;
  bool hasTarget = false;

  bool killed = false;
  bool targetGone = false;  // ended by a sequence that found a child's target gone
  bool completed = false;
  bool inSequence = false;
  bool paused = false;
  bool begun = false;
  double elapsed = 0;
  uint64_t createdFrame = 0;

  // One loop's length once begun.
  virtual float LoopDuration() const { return duration; }
  // Total length without the delay; infinite loops count as one inside a sequence.
  double TotalDuration() const {
    return static_cast<double>(LoopDuration()) * (loops < 0 ? 1 : loops);
  }
  void BindTarget(Object& object) {
    target = Ref<Object>(object);
    hasTarget = true;
  }
  // Its object or what it writes into is gone (for a sequence, any child's); it then ends silently.
  virtual bool TargetLost() const { return (hasLink && link.Expired()) || (hasTarget && target.Expired()); }

  // Moves to time t after the delay; true once the last loop is complete. A sequence that finds
  // a child's target gone ends there (targetGone, killed).
  bool Goto(double t);
  // Back to the start values, for a sequence that restarts.
  virtual void Rewind();
  // Called once it completes; a typed tween may answer without an onComplete function.
  virtual void Complete() {
    if (onComplete) onComplete();
  }

 protected:
  virtual void Begin() {}
  // p: eased progress of the current loop; loop: its index.
  virtual void Apply(float p, int loop) = 0;
  int _lastLoop = 0;
};

// A value tween: start is read when it begins (after its delay).
class FunctionTween : public TweenCore {
 public:
  std::function<void()> begin;               // reads the start value
  std::function<float()> distance;           // for speed-based duration
  std::function<void(float, int)> apply;     // eased progress, loop index

 protected:
  void Begin() override {
    if (begin) begin();
    if (speedBased) {
      const float speed = duration;
      const float dist = distance ? distance() : 0.0f;
      duration = speed > 0 ? dist / speed : 0.0f;
    }
  }
  void Apply(float p, int loop) override {
    if (apply) apply(p, loop);
  }
};

class SequenceCore : public TweenCore {
 public:
  struct Item {
    double at = 0;
    std::shared_ptr<TweenCore> tween;  // null for a callback
    std::function<void()> callback;
    bool completeFired = false;
  };
  std::vector<Item> items;
  double lastAppendAt = 0;  // where Join places the next tween
  double end = 0;           // where Append places the next tween

  SequenceCore() { ease = Ease::Linear; }
  float LoopDuration() const override;
  bool TargetLost() const override;
  void Rewind() override;

 protected:
  void Apply(float p, int loop) override;

 private:
  double _local = -1;  // last applied time in the current loop
  int _loop = -1;
};

}  // namespace kw

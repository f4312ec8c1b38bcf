#pragma once
// Tweens: values animated over time with easing, delays, loops and sequences.
//
//   Tweens::To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 0.5f)
//       .SetEase(Ease::Linear).SetDelay(0.2f).SetLoops(-1).SetLink(gameObject());
//   Sequence s = Tweens::NewSequence();
//   s.Append(TweenMove(transform(), {3, 0, 0}, 1)).AppendInterval(0.5f).Join(...);
//
// A tween advances once per frame after LateUpdate, in game time unless SetUpdate(true) makes it
// real-time. Its start value is read when it begins (after its delay). A tween linked to an object
// (the helpers link themselves) dies silently when the object is destroyed; a helper's tween also
// when the component it writes into is. A sequence whose tweens lose a target ends silently too.
// Lambdas given to Tweens::To must not outlive what they capture: hold what can die by Ref, as
// TweenOf (target_tween.h) does.
#include <functional>
#include <memory>

#include "platform/core/math.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_core.h"

namespace kw {

// A handle; all operations are no-ops once the tween has finished or been killed.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenCore> core) : _core(core) {}

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // loops: -1 for ever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // true: advance in real time, also while the game is paused.
  Tween& SetUpdate(bool unscaledTime);
  // The duration given was a speed in units per second.
  Tween& SetSpeedBased(bool speedBased = true);
  Tween& SetLink(GameObject& object);
  Tween& OnComplete(std::function<void()> fn);
  Tween& OnStepComplete(std::function<void()> fn);
  Tween& OnUpdate(std::function<void()> fn);
  Tween& Pause();
  Tween& Play();

  // Stops at once; with complete, jumps to the end and calls OnComplete first.
  void Kill(bool complete = false);
  bool IsActive() const;
  bool IsComplete() const;
  float Duration(bool includeLoops = true) const;
  float Elapsed() const;

  std::shared_ptr<TweenCore> Core() const { return _core.lock(); }

 protected:
  std::weak_ptr<TweenCore> _core;
};

class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<SequenceCore> core) : Tween(core) {}

  Sequence& Append(const Tween& tween);
  Sequence& Join(const Tween& tween);  // with the last appended one
  Sequence& Insert(float atSeconds, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float atSeconds, std::function<void()> fn);

 private:
  SequenceCore* SeqCore() const;
};

enum class RotateMode {
  Fast,           // the shortest way for each angle
  FastBeyond360,  // through the whole angle given
};

class Tweens {
 public:
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
  static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                  float duration);
  static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                  float duration);
  static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
  // Only the alpha of a colour.
  static Tween ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                       float duration);
  // Calls fn(progress 0..1) over the duration: for anything the helpers do not cover.
  static Tween Virtual(std::function<void(float)> fn, float duration);
  static Tween Delay(float seconds, std::function<void()> fn);
  static Sequence NewSequence();
  // Runs a tween made by hand (a typed one, see target_tween.h) from the next frame on.
  static Tween Start(std::shared_ptr<TweenCore> tween, float duration);

  // Kills every tween linked to the object.
  static int KillLinked(GameObject& object, bool complete = false);
  static int ActiveCount();
};

}  // namespace kw

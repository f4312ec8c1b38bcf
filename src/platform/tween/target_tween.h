#pragma once
// The one way the tween helpers reach what they animate: the target (a component, or a game
// object for its transform) is held by Ref and checked at every step, the tween is linked to the
// target's object, and it ends silently once either is gone, inside a sequence too.
//
//   TweenOf(renderer, renderer.gameObject(), 0.0f, 0.5f,
//           [](SpriteRenderer& r) { return r.Alpha(); }, [](SpriteRenderer& r, float a) { r.SetAlpha(a); });
#include <cmath>
#include <memory>
#include <type_traits>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/tween/tween.h"

namespace kw {

namespace detail {

// What Tweens::To does for each kind of value, written out so a typed tween lands on the same
// values bit for bit.
inline float TweenDistance(float a, float b) { return std::fabs(b - a); }
inline float TweenDistance(Vector2 a, Vector2 b) { return Vector2::Distance(a, b); }
inline float TweenDistance(Vector3 a, Vector3 b) { return Vector3::Distance(a, b); }
inline float TweenDistance(Color a, Color b) {
  return std::fabs(b.a - a.a) + std::fabs(b.r - a.r) + std::fabs(b.g - a.g) + std::fabs(b.b - a.b);
}
template <class V>
V TweenValue(const V& start, const V& end, float p, int loop, LoopType loopType) {
  if constexpr (std::is_same_v<V, Color>) {
    return Color::LerpUnclamped(start, end, p);  // colours never add up over loops
  } else {
    V base = start;
    if (loopType == LoopType::Incremental && loop > 0) base = base + (end - start) * static_cast<float>(loop);
    if constexpr (std::is_same_v<V, float>) return base + ((base + (end - start)) - base) * p;
    else return V::LerpUnclamped(base, base + (end - start), p);
  }
}

// A helper's tween with its getter and setter inline: one allocation a tween, no std::function,
// as bullet traces and fading craters start many a second.
template <class V, class T, class Get, class Set>
class TargetTween final : public TweenCore {
 public:
  TargetTween(T& target, V end, Get get, Set set) : _end(end), _get(get), _set(set) { BindTarget(target); }

 protected:
  void Begin() override {
    T* t = Target();
    _start = t ? _get(*t) : V{};
    if (speedBased) {
      const float speed = duration;
      duration = speed > 0 ? TweenDistance(_start, _end) / speed : 0.0f;
    }
  }
  void Apply(float p, int loop) override {
    const V v = TweenValue(_start, _end, p, loop, loopType);
    if (T* t = Target()) _set(*t, v);
  }

 private:
  T* Target() const { return static_cast<T*>(target.Get()); }
  V _start{};
  V _end;
  Get _get;
  Set _set;
};

}  // namespace detail

// Links a tween to the object and binds it to what it writes into.
inline void BindTarget(Tween& t, Object& target, GameObject& object) {
  t.SetLink(object);
  if (auto core = t.Core()) core->BindTarget(target);
}

template <class V, class T, class Get, class Set>
Tween TweenOf(T& target, GameObject& object, V end, float duration, Get get, Set set) {
  Tween t = Tweens::Start(std::make_shared<detail::TargetTween<V, T, Get, Set>>(target, end, get, set), duration);
  t.SetLink(object);
  return t;
}

}  // namespace kw

#pragma once
// The one way the tween helpers reach what they animate: the target (a component, or a game
// object for its transform) is held by Ref and checked at every step, the tween is linked to the
// target's object, and it ends silently once either is gone, inside a sequence too.
//
//   TweenOf(renderer, renderer.gameObject(), 0.0f, 0.5f,
//           [](SpriteRenderer& r) { return r.Alpha(); }, [](SpriteRenderer& r, float a) { r.SetAlpha(a); });
#include <functional>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/tween/tween.h"

namespace kw {

// Links a tween to the object and binds it to what it writes into.
inline void BindTarget(Tween& t, Object& target, GameObject& object) {
  t.SetLink(object);
  if (auto core = t.Core()) core->BindTarget(target);
}

template <class V, class T, class Get, class Set>
Tween TweenOf(T& target, GameObject& object, V end, float duration, Get get, Set set) {
  Ref<T> ref(target);
  Tween t = Tweens::To(std::function<V()>([ref, get]() -> V {
                         T* p = ref.Get();
                         return p ? get(*p) : V{};
                       }),
                       std::function<void(V)>([ref, set](V v) {
                         if (T* p = ref.Get()) set(*p, v);
                       }),
                       end, duration);
  BindTarget(t, target, object);
  return t;
}

}  // namespace kw

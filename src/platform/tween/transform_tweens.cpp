/*
 * Builds tweens that move, scale, rotate or jump a Transform, in world or local space. Moves and
 * scales go through Of, which hands TweenOf a getter and a setter; Rotate and Jump build on
 * Tweens::Virtual and set the core's begin hook, so the start value is read when the tween begins.
 * The transform is reached through a Ref to its game object, so a step after the object has gone
 * writes nothing.
 */
#include "platform/tween/transform_tweens.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/tween/target_tween.h"

namespace kw {

namespace {
// A transform lives and dies with its object, so the tweens hold the object.
template <class V, class Get, class Set>
Tween Of(Transform& t, V end, float duration, Get get, Set set) {
  // The game object is both target and link; its transform is looked up anew on each access.
  return TweenOf(
      t.gameObject(), t.gameObject(), end, duration, [get](GameObject& o) { return get(o.transform()); },
      [set](GameObject& o, V v) { set(o.transform(), v); });
}

// Reads or writes the transform only while its object lives.
struct TransformRef {
  Ref<GameObject> object;
  Transform* Get() const {
    GameObject* o = object.Get();
    return o ? &o->transform() : nullptr;
  }
};

// Gives the angle equal to end modulo 360 that lies at most half a turn from start. fmod keeps the
// sign of the difference, so both directions need correcting: from 350 to 10 it gives -340, then
// 20, and the result is 370.
float ShortestEnd(float start, float end) {
  float d = std::fmod(end - start, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return start + d;
}

Tween Rotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode, bool local) {
  const TransformRef ref{t.gameObject()};
  auto get = [ref, local] {
    Transform* tr = ref.Get();
    return !tr ? Vector3{} : local ? tr->LocalEulerAngles() : tr->EulerAngles();
  };
  auto set = [ref, local](Vector3 e) {
    if (Transform* tr = ref.Get()) local ? tr->SetLocalEulerAngles(e) : tr->SetEulerAngles(e);
  };
  auto start = std::make_shared<Vector3>();
  auto target = std::make_shared<Vector3>(endEuler);
  Tween tw = Tweens::Virtual(
      [start, target, set](float p) { set(Vector3::LerpUnclamped(*start, *target, p)); }, duration);
  // The cast holds because Virtual creates a FunctionTween. Virtual also sets linear easing, so
  // the usual OutQuad is put back here.
  auto core = std::static_pointer_cast<FunctionTween>(tw.Core());
  core->ease = Ease::OutQuad;
  core->begin = [start, target, get, endEuler, mode] {
    *start = get();
    *target = endEuler;
    // The shortest way depends on the angles at the start, so it is worked out here and not at
    // creation. FastBeyond360 keeps the target as given: 0 to 720 makes two full turns.
    if (mode == RotateMode::Fast) {
      *target = {ShortestEnd(start->x, endEuler.x), ShortestEnd(start->y, endEuler.y),
                 ShortestEnd(start->z, endEuler.z)};
    }
  };
  auto applyBase = core->apply;
  // Fast may aim at 370 where 10 was asked for; the last step then writes 10.
  core->apply = [applyBase, target, endEuler, set](float p, int loop) {
    if (p >= 1.0f) {
      set(endEuler);  // land exactly on the angles asked for
      return;
    }
    applyBase(p, loop);
  };
  BindTarget(tw, t.gameObject(), t.gameObject());
  return tw;
}

Tween Jump(Transform& t, Vector3 end, float power, int jumps, float duration, bool local) {
  const TransformRef ref{t.gameObject()};
  auto get = [ref, local] {
    Transform* tr = ref.Get();
    return !tr ? Vector3{} : local ? tr->LocalPosition() : tr->Position();
  };
  auto set = [ref, local](Vector3 v) {
    if (Transform* tr = ref.Get()) local ? tr->SetLocalPosition(v) : tr->SetPosition(v);
  };
  auto start = std::make_shared<Vector3>();
  jumps = jumps < 1 ? 1 : jumps;
  Tween tw = Tweens::Virtual(
      [start, end, power, jumps, set](float p) {
        Vector3 v = Vector3::LerpUnclamped(*start, end, p);
        // Each hop is the parabola 4f(1 - f), 0 at both ends and 1 in the middle, added to the
        // straight line to end. With 2 jumps, p = 0.25 gives f = 0.5 and the full power; p = 0.5
        // gives f = 0, a landing.
        float f = p * static_cast<float>(jumps);
        f -= std::floor(f);
        // An easing that overshoots past 1 adds no further hop.
        if (p >= 1.0f) f = 0;
        v.y += power * 4.0f * f * (1.0f - f);
        set(v);
      },
      duration);
  auto core = std::static_pointer_cast<FunctionTween>(tw.Core());
  core->ease = Ease::OutQuad;
  core->begin = [start, get] { *start = get(); };
  BindTarget(tw, t.gameObject(), t.gameObject());
  return tw;
}
}  // namespace

Tween TweenMove(Transform& t, Vector3 end, float d) {
  return Of(t, end, d, [](Transform& tr) { return tr.Position(); }, [](Transform& tr, Vector3 v) { tr.SetPosition(v); });
}
// Only x changes, on top of the position read at that step, so a tween of y can run on the same
// transform.
Tween TweenMoveX(Transform& t, float x, float d) {
  return Of(t, x, d, [](Transform& tr) { return tr.Position().x; }, [](Transform& tr, float v) {
    Vector3 p = tr.Position();
    p.x = v;
    tr.SetPosition(p);
  });
}
Tween TweenMoveY(Transform& t, float y, float d) {
  return Of(t, y, d, [](Transform& tr) { return tr.Position().y; }, [](Transform& tr, float v) {
    Vector3 p = tr.Position();
    p.y = v;
    tr.SetPosition(p);
  });
}
Tween TweenLocalMove(Transform& t, Vector3 end, float d) {
  return Of(t, end, d, [](Transform& tr) { return tr.LocalPosition(); },
            [](Transform& tr, Vector3 v) { tr.SetLocalPosition(v); });
}
Tween TweenLocalMoveX(Transform& t, float x, float d) {
  return Of(t, x, d, [](Transform& tr) { return tr.LocalPosition().x; }, [](Transform& tr, float v) {
    Vector3 p = tr.LocalPosition();
    p.x = v;
    tr.SetLocalPosition(p);
  });
}
Tween TweenLocalMoveY(Transform& t, float y, float d) {
  return Of(t, y, d, [](Transform& tr) { return tr.LocalPosition().y; }, [](Transform& tr, float v) {
    Vector3 p = tr.LocalPosition();
    p.y = v;
    tr.SetLocalPosition(p);
  });
}
Tween TweenScale(Transform& t, Vector3 end, float d) {
  return Of(t, end, d, [](Transform& tr) { return tr.LocalScale(); },
            [](Transform& tr, Vector3 v) { tr.SetLocalScale(v); });
}
Tween TweenScale(Transform& t, float end, float d) { return TweenScale(t, Vector3{end, end, end}, d); }
Tween TweenRotate(Transform& t, Vector3 e, float d, RotateMode m) { return Rotate(t, e, d, m, false); }
Tween TweenLocalRotate(Transform& t, Vector3 e, float d, RotateMode m) { return Rotate(t, e, d, m, true); }
Tween TweenJump(Transform& t, Vector3 end, float power, int jumps, float d) {
  return Jump(t, end, power, jumps, d, false);
}
Tween TweenLocalJump(Transform& t, Vector3 end, float power, int jumps, float d) {
  return Jump(t, end, power, jumps, d, true);
}

}  // namespace kw

#include "platform/tween/transform_tweens.h"

#include <cmath>

#include "platform/core/game_object.h"

namespace kw {

namespace {
Tween Linked(Tween t, Transform& tr) { return t.SetLink(tr.gameObject()); }

float ShortestEnd(float start, float end) {
  float d = std::fmod(end - start, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return start + d;
}

Tween Rotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode, bool local) {
  auto get = [&t, local] { return local ? t.LocalEulerAngles() : t.EulerAngles(); };
  auto set = [&t, local](Vector3 e) { local ? t.SetLocalEulerAngles(e) : t.SetEulerAngles(e); };
  auto start = std::make_shared<Vector3>();
  auto target = std::make_shared<Vector3>(endEuler);
  Tween tw = Tweens::Virtual(
      [start, target, set](float p) { set(Vector3::LerpUnclamped(*start, *target, p)); }, duration);
  auto core = std::static_pointer_cast<FunctionTween>(tw.Core());
  core->ease = Ease::OutQuad;
  core->begin = [start, target, get, endEuler, mode] {
    *start = get();
    *target = endEuler;
    if (mode == RotateMode::Fast) {
      *target = {ShortestEnd(start->x, endEuler.x), ShortestEnd(start->y, endEuler.y),
                 ShortestEnd(start->z, endEuler.z)};
    }
  };
  auto applyBase = core->apply;
  core->apply = [applyBase, target, endEuler, set](float p, int loop) {
    if (p >= 1.0f) {
      set(endEuler);  // land exactly on the angles asked for
      return;
    }
    applyBase(p, loop);
  };
  return Linked(tw, t);
}

Tween Jump(Transform& t, Vector3 end, float power, int jumps, float duration, bool local) {
  auto get = [&t, local] { return local ? t.LocalPosition() : t.Position(); };
  auto set = [&t, local](Vector3 v) { local ? t.SetLocalPosition(v) : t.SetPosition(v); };
  auto start = std::make_shared<Vector3>();
  jumps = jumps < 1 ? 1 : jumps;
  Tween tw = Tweens::Virtual(
      [start, end, power, jumps, set](float p) {
        Vector3 v = Vector3::LerpUnclamped(*start, end, p);
        float f = p * static_cast<float>(jumps);
        f -= std::floor(f);
        if (p >= 1.0f) f = 0;
        v.y += power * 4.0f * f * (1.0f - f);
        set(v);
      },
      duration);
  auto core = std::static_pointer_cast<FunctionTween>(tw.Core());
  core->ease = Ease::OutQuad;
  core->begin = [start, get] { *start = get(); };
  return Linked(tw, t);
}
}  // namespace

Tween TweenMove(Transform& t, Vector3 end, float d) {
  return Linked(Tweens::To([&t] { return t.Position(); }, [&t](Vector3 v) { t.SetPosition(v); }, end, d), t);
}
Tween TweenMoveX(Transform& t, float x, float d) {
  return Linked(Tweens::To([&t] { return t.Position().x; },
                           [&t](float v) { Vector3 p = t.Position(); p.x = v; t.SetPosition(p); }, x, d), t);
}
Tween TweenMoveY(Transform& t, float y, float d) {
  return Linked(Tweens::To([&t] { return t.Position().y; },
                           [&t](float v) { Vector3 p = t.Position(); p.y = v; t.SetPosition(p); }, y, d), t);
}
Tween TweenLocalMove(Transform& t, Vector3 end, float d) {
  return Linked(
      Tweens::To([&t] { return t.LocalPosition(); }, [&t](Vector3 v) { t.SetLocalPosition(v); }, end, d), t);
}
Tween TweenLocalMoveX(Transform& t, float x, float d) {
  return Linked(Tweens::To([&t] { return t.LocalPosition().x; },
                           [&t](float v) { Vector3 p = t.LocalPosition(); p.x = v; t.SetLocalPosition(p); }, x,
                           d), t);
}
Tween TweenLocalMoveY(Transform& t, float y, float d) {
  return Linked(Tweens::To([&t] { return t.LocalPosition().y; },
                           [&t](float v) { Vector3 p = t.LocalPosition(); p.y = v; t.SetLocalPosition(p); }, y,
                           d), t);
}
Tween TweenScale(Transform& t, Vector3 end, float d) {
  return Linked(Tweens::To([&t] { return t.LocalScale(); }, [&t](Vector3 v) { t.SetLocalScale(v); }, end, d), t);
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

#pragma once
// Tweens of a Transform. Each is linked to the transform's object.
#include "platform/core/transform.h"
#include "platform/tween/tween.h"

namespace kw {

Tween TweenMove(Transform& t, Vector3 end, float duration);
Tween TweenMoveX(Transform& t, float endX, float duration);
Tween TweenMoveY(Transform& t, float endY, float duration);
Tween TweenLocalMove(Transform& t, Vector3 end, float duration);
Tween TweenLocalMoveX(Transform& t, float endX, float duration);
Tween TweenLocalMoveY(Transform& t, float endY, float duration);
Tween TweenScale(Transform& t, Vector3 end, float duration);
Tween TweenScale(Transform& t, float end, float duration);
Tween TweenRotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween TweenLocalRotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
// Moves to end in hops of the given height (world units), landing on end.
Tween TweenJump(Transform& t, Vector3 end, float jumpPower, int numJumps, float duration);
Tween TweenLocalJump(Transform& t, Vector3 end, float jumpPower, int numJumps, float duration);

}  // namespace kw

/*
 * Runs a barrage as one coroutine over pairs of an explosion and an optional shell. StartAttack
 * launches Attack, which merges two timelines, shells starting to fall and blasts, and hands each
 * event to Aim or GoOff. Aim moves the explosion to its landing point, so it has to run before
 * GoOff switches that explosion on.
 */
#include "support/artillery_strike.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/random/random.h"
#include "platform/time/time.h"
#include "platform/tween/transform_tweens.h"
#include "util/my_extensions.h"
#include "world/camera_shake.h"

namespace kw {

void ArtilleryStrike::AddExplosion(GameObject& explosion, GameObject* shell) {
  _explosions.push_back({Ref<GameObject>(explosion), Ref<GameObject>(shell)});
}

std::vector<GameObject*> ArtilleryStrike::Explosions() const {
  std::vector<GameObject*> out;
  for (const Shell& s : _explosions) out.push_back(s.explosion.Get());
  return out;
}

void ArtilleryStrike::StartAttack() { StartRoutine(Attack()); }

Routine ArtilleryStrike::Attack() {
  // Whole pairs are shuffled, so a shell stays with its explosion.
  if (_randomizeExplodeOrder) MyExtensions::Shuffle(_explosions, LogicRandom());
  const double start = Time::Now();
  const size_t count = _explosions.size();
  auto impactAt = [&](size_t i) { return _timeBeforeAttackStarts + static_cast<double>(i) * _timeBetweenExplosions; };
  auto aimAt = [&](size_t i) {
    return _explosions[i].shell ? std::max(0.0, impactAt(i) - ShellFallSeconds) : impactAt(i);
  };
  // Two lines of events, both in order: shells starting to fall and blasts. A shell starts no
  // later than its own blast, so each explosion is aimed before it goes off.
  size_t aimed = 0;
  size_t exploded = 0;
  while (exploded < count) {
    // With blasts at 1.0, 1.3 and 1.6 s, falls start at 0.55, 0.85 and 1.15 s: two aims, blast,
    // aim, blast, blast. A pair without a shell has both times equal, and <= puts its aim first.
    const bool aimNext = aimed < count && aimAt(aimed) <= impactAt(exploded);
    const double at = start + (aimNext ? aimAt(aimed) : impactAt(exploded));
    // After a long frame, events already due run at once without another wait.
    if (Time::Now() < at) co_await Wait(at - Time::Now());
    if (aimNext) {
      Aim(_explosions[aimed], static_cast<float>(impactAt(aimed) - aimAt(aimed)));
      ++aimed;
    } else {
      GoOff(_explosions[exploded]);
      ++exploded;
    }
  }
}

void ArtilleryStrike::Aim(Shell& s, float fallSeconds) {
  GameObject* explosion = s.explosion.Get();
  if (!explosion) return;
  Transform& t = explosion->transform();
  const Vector3 p = t.Position();
  const Vector3 target{LogicRandom().Range(p.x - _offset.x, p.x + _offset.x), LogicRandom().Range(p.y - _offset.y, p.y + _offset.y), 0};
  t.SetPosition(target);
  GameObject* shell = s.shell.Get();
  // The explosion has already moved, so a pair without a shell still scatters.
  if (!shell || fallSeconds <= 0) return;
  // The shell comes in from behind the strike's own side: the offset is in the strike's frame.
  const Vector3 from = target + transform().TransformDirection({ShellStartOffset.x, ShellStartOffset.y, 0});
  shell->transform().SetPosition(from);
  shell->SetActive(true);
  // The tween may outlast the shell, so its callback looks the shell up again.
  Ref<GameObject> shellRef(shell);
  TweenMove(shell->transform(), target, fallSeconds).SetEase(Ease::Linear).OnComplete([shellRef] {
    if (GameObject* o = shellRef.Get()) o->SetActive(false);
  });
}

void ArtilleryStrike::GoOff(Shell& s) {
  ++_exploded;
  // The blast can come before the tween's last step, so the shell is hidden here too.
  if (GameObject* shell = s.shell.Get()) shell->SetActive(false);
  GameObject* explosion = s.explosion.Get();
  if (!explosion) return;
  explosion->SetActive(true);
  if (CameraShake::Instance && _shakeIntensity > 0) CameraShake::Instance->ShakeCamera(_shakeIntensity, _shakeSeconds);
}

}  // namespace kw

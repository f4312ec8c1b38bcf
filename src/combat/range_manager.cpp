/*
 * Keeps a list of raw target pointers for each side and caches the front-most target of each.
 * LateUpdate rescans both lists, and GetNewTarget then reads only the cache and checks reach, so a
 * shooter's query costs the same however many targets there are. Remove leaves the cache as it is
 * until the next scan, while Forget clears it at once.
 */
#include "combat/range_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/singleton.h"
#include "combat/range.h"
#include "combat/range_target.h"
#include "platform/core/game_object.h"

namespace kw {

namespace {

void RemoveFirst(std::vector<RangeTarget*>& list, RangeTarget* target) {
  auto it = std::find(list.begin(), list.end(), target);
  // Erasing in place keeps the others in registration order, which decides ties in the scan.
  if (it != list.end()) list.erase(it);
}

}  // namespace

void RangeManager::Awake() { ClaimInstance(Instance, *this); }

void RangeManager::OnDestroy() { ReleaseInstance(Instance, *this); }

void RangeManager::Add(RangeTarget& rangeTarget, bool IsPlayer) {
  (IsPlayer ? _players : _enemies).push_back(&rangeTarget);
}

void RangeManager::Remove(RangeTarget& rangeTarget, bool IsPlayer) {
  RemoveFirst(IsPlayer ? _players : _enemies, &rangeTarget);
}

void RangeManager::Forget(RangeTarget& rangeTarget) {
  RemoveFirst(_players, &rangeTarget);
  RemoveFirst(_enemies, &rangeTarget);
  // The cached pointer must go with the object, or GetNewTarget could read a destroyed target
  // before the next scan.
  if (_closestPlayer == &rangeTarget) _closestPlayer = nullptr;
  if (_closestEnemy == &rangeTarget) _closestEnemy = nullptr;
}

void RangeManager::LateUpdate() { FindClosestTargets(); }

void RangeManager::FindClosestTargets() {
  // Thousands of targets all over the heap, every frame: the target some way ahead is asked
  // for, and the position of the one nearer still, whose target has come by then.
  auto ahead = [](const std::vector<RangeTarget*>& list, size_t i) {
    if (i + 8 < list.size()) __builtin_prefetch(list[i + 8]);
    if (i + 4 < list.size()) __builtin_prefetch(&list[i + 4]->transform());
  };
  _closestEnemy = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < _enemies.size(); ++i) {
    ahead(_enemies, i);
    RangeTarget* t = _enemies[i];
    const float x = t->transform().Position().x;
    // Strictly less, so enemies at x 7, 4 and 4 yield the second one.
    if (x < best) {
      best = x;
      _closestEnemy = t;
    }
  }
  _closestPlayer = nullptr;
  best = -std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < _players.size(); ++i) {
    ahead(_players, i);
    RangeTarget* t = _players[i];
    const float x = t->transform().Position().x;
    if (x > best) {
      best = x;
      _closestPlayer = t;
    }
  }
}

RangeTarget* RangeManager::GetNewTarget(const Range& range, bool IsPlayer) const {
  RangeTarget* candidate = IsPlayer ? _closestEnemy : _closestPlayer;
  if (!candidate) return nullptr;
  const float gap = std::fabs(range.transform().Position().x - candidate->transform().Position().x);
  // A shooter at -3 with Distance 5 reaches a target at 2, the gap being exactly 5. When the
  // front-most is out of reach, no other target is tried.
  return gap <= range.Distance ? candidate : nullptr;
}

}  // namespace kw

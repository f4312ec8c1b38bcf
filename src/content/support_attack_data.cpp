/*
 * Answers whether the unlock threshold is reached, which can be false while Unlocked stays true.
 */
#include "content/support_attack_data.h"

namespace kw {

bool SupportAttackData::ShouldUnlock(int levelsCompleted) {
  bool reached = levelsCompleted >= _completeLevelToUnlock;
  if (reached) Unlocked = true;
  return reached;
}

}  // namespace kw

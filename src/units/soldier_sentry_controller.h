#pragma once
// The sentry fires on the move: with a target in reach he keeps walking and firing
// (STATE_SHOOT_AND_MOVE, the "ShootAndMove" clip) until the target is within his inner reach,
// half his reach at the start, then stands and fires ("Shoot"); in a trench he always stands.
// Both clips' OnShoot frames are the Shooting component's; the gunfire loops on the soldier's own
// audio source from the first firing state to the last, so switching between the two neither
// restarts it nor widens the reach twice.
#include "units/soldier_controller.h"

namespace kw {

struct SoldierParts;

class AudioSource;

class SoldierSentryController : public SoldierController {
 public:
  // His own parts of a soldier's template (soldier_template_parts.h): aimed fire, the inner reach
  // and this controller.
  static void BuildTemplate(GameObject& root, const SoldierParts& parts);

  static constexpr int STATE_SHOOT_AND_MOVE = 6;
  static constexpr int STATE_SHOOT_AND_STAND_STILL = 7;
  static constexpr const char* ShootAndMoveAnimation = "ShootAndMove";
  static constexpr const char* ShootAndStandStillAnimation = "Shoot";

  bool IsShooting() const { return _isShooting; }
  // The inner reach; a second Range on a child of the template, set from the main one at the
  // first frame and never again.
  const Range& ShootAndStandStillRange() const { return *_shootAndStandStillRange; }

 protected:
  void Awake() override;
  void Start() override;
  int ChooseAttackState() override;
  void EnterAttackState(int state) override;
  void ExitState(int oldState, int newState) override;
  bool MovesInState(int state) const override { return state == STATE_MOVE || state == STATE_SHOOT_AND_MOVE; }

 private:
  static bool IsAttackState(int state) { return state == STATE_SHOOT_AND_MOVE || state == STATE_SHOOT_AND_STAND_STILL; }

  bool _isShooting = false;
  Range* _shootAndStandStillRange = nullptr;
  AudioSource* _shootAudioSource = nullptr;
};

}  // namespace kw

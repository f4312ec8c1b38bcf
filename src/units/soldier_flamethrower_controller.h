#pragma once
// The flamethrower burns instead of aiming. With a target in reach he first walks straight up or
// down until he stands level with it (STATE_MOVE_TO_TARGET, the "Move" clip, burning as he
// walks; each OnMoveN frame of the clip carries the flame to where the nozzle is), then stands
// and burns (STATE_SHOOT, "Shoot"). Once a second, on a hit roll, everything of the opposing
// side inside the flame takes the unit's damage as fire; the first burn comes a second after the
// flame lights. The flame's sound loops on the soldier's own audio source while it burns. His
// reach is never widened, and whatever kills him, he dies burning.
#include <array>

#include "platform/routine/routine.h"
#include "units/soldier_controller.h"

namespace kw {

struct SoldierParts;

class AreaDamage;
class AudioSource;

class SoldierFlamethrowerController : public SoldierController {
 public:
  // His own parts of a soldier's template (soldier_template_parts.h): the flame with its damage
  // area, the nozzle's points and this controller.
  static void BuildTemplate(GameObject& root, const SoldierParts& parts);

  static constexpr int STATE_SHOOT = 6;
  static constexpr int STATE_MOVE_TO_TARGET = 7;
  static constexpr const char* ShootAnimation = "Shoot";
  static constexpr int MovePositionCount = 10;

  // Content of the template: the flame (an inactive child carrying the AreaDamage), the nozzle
  // at each OnMoveN frame and while standing.
  void SetFireEffect(GameObject& effect) { _fireEffect = &effect; }
  void SetFireEffectMovePositions(const std::array<Transform*, MovePositionCount>& positions) {
    _fireEffectMovePositions = positions;
  }
  void SetFireEffectShootPosition(Transform& position) { _fireEffectShootPosition = &position; }
  float CloseToTargetOffsetY() const { return _closeToTargetOffsetY; }

  GameObject* FireEffect() const { return _fireEffect; }
  bool IsBurning() const { return static_cast<bool>(_fireAttackCoroutine); }
  // Level with the current target, a little below it; false without one.
  bool IsLinedUp() const;
  // The height he lines up at for that target.
  float LineUpY(const RangeTarget& target) const;

  // Clip events of "Move": the N-th (1-based) carries the flame to its nozzle position.
  void OnMove(int n);

 protected:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  int ChooseAttackState() override { return IsLinedUp() ? STATE_SHOOT : STATE_MOVE_TO_TARGET; }
  void EnterAttackState(int state) override;
  void ExitState(int oldState, int newState) override;
  void UpdateAttackState(int state) override;
  void PlayDeathAnimation(Damage::Type damageType) override;

 private:
  static bool IsAttackState(int state) { return state == STATE_SHOOT || state == STATE_MOVE_TO_TARGET; }
  bool HasTargetObject() const;
  Vector2 Position() const;
  void LightFlame();
  Routine FireAttack();

  RoutineHandle _fireAttackCoroutine;
  AreaDamage* _fireAreaDamage = nullptr;
  GameObject* _fireEffect = nullptr;
  std::array<Transform*, MovePositionCount> _fireEffectMovePositions{};
  Transform* _fireEffectShootPosition = nullptr;
  float _closeToTargetOffsetY = 0.05f;
  AudioSource* _flamethrowerAudioSource = nullptr;
  std::array<ScopedConnection, MovePositionCount> _onMove;
};

}  // namespace kw

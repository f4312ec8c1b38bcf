#pragma once
// The base of every infantry type: the numbered state machine, walking into and out of
// trenches with the in-trench bonuses, retreating, and the death animation chosen by the kind of
// the killing hit.
//
// The decision template every type follows:
//  - the re-decision (CheckIfShouldChangeState) asks the range first; with no target in reach,
//    or while retreating, it wants STATE_IDLE in a trench and STATE_MOVE outside; otherwise the
//    type's ChooseAttackState picks one of its attack states (numbered from 6 up);
//  - each frame, by state: none and idle re-decide, move re-decides unless retreating, attack
//    states ask the type (UpdateAttackState), the rest do nothing;
//  - ChangeState runs the type's ExitState for the state left, then enters the new one: idle and
//    move play their clips (unless already playing, from a random point), attack states call the
//    type's EnterAttackState;
//  - each physics step: the trench transit, then a step along the facing in STATE_MOVE (and in
//    the attack states where MovesInState says so).
// A soldier type overrides ChooseAttackState, EnterAttackState, ExitState and UpdateAttackState,
// and may extend the rest, calling the base first.
#include "audio/audio_manager.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/event/event.h"
#include "platform/tween/tween.h"
#include "units/unit_controller.h"

namespace kw {

class SoldierData;
class Trench;

class SoldierController : public UnitController {
 public:
  static constexpr int STATE_NONE = 0;
  static constexpr int STATE_DEAD = 1;
  static constexpr int STATE_ENTER_TRENCH = 2;
  static constexpr int STATE_EXIT_TRENCH = 3;
  static constexpr int STATE_IDLE = 4;
  static constexpr int STATE_MOVE = 5;

  static constexpr const char* DeathAnimationDefault = "Death";
  static constexpr const char* DeathAnimationRetreat = "DeathRetreat";
  static constexpr const char* DeathAnimationGas = "DeathGas";
  static constexpr const char* DeathAnimationFire = "DeathFire";
  static constexpr const char* IdleAnimation = "Idle";
  static constexpr const char* MoveAnimation = "Move";

  // A soldier within this horizontal distance of a trench's centre settles without walking in.
  static constexpr float TrenchCentreBand = 0.18f;

  // The weapon's sound; the template's choice.
  AudioManager::SoundFX::Sound shootSound = AudioManager::SoundFX::Sound::StandardRifle;
  // Flames shown at a fire death; an inactive child set by the template.
  GameObject* fireDeathEffect = nullptr;

  int CurrentState() const { return currentState; }
  bool IsRetreating() const { return isRetreating; }
  // Sets the flag; setting it true drops the target. The sprite is mirrored exactly while
  // retreating, and both directions are negated on every assignment.
  void SetIsRetreating(bool retreating);
  bool IsInTrench = false;
  // The trench the soldier is entering, sits in, or has just left to attack from.
  kw::Trench* Trench() const;
  void SetTrench(kw::Trench* trench);
  // Raised when a trench transit ends; each type subscribes its re-decision.
  Event<> OnTrenchEnterExitFinishedChangeState;
  // The entry of the trench panel's attack menu that sends this soldier's type out.
  int TrenchAttackMenuIndex = -1;

  const SoldierData* soldierData() const { return _soldierData; }

  // Called by a trench whose trigger the body entered more than the band away from its centre.
  void StartEnterTrench();
  // Where the trench transit walks to; while walking in, the trench may move the spot along the
  // band (to one his neighbours leave free).
  Vector3 TrenchEnterExitEndPosition() const { return trenchEnterExitEndPosition; }
  void SetTrenchSpotX(float x) { trenchEnterExitEndPosition.x = x; }
  // Called by the trench when the soldier settles in it: the in-trench bonuses, then idle.
  void EnteredTrench();
  // Called for an attack or retreat order, a locked trench, and by the enemy's orders.
  void StartExitTrench();

  virtual void ChangeState(int newState);
  void CheckIfShouldChangeState();
  // The death clip by the kind of the killing hit; the flamethrower always burns.
  virtual void PlayDeathAnimation(Damage::Type damageType);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;
  void _health_OnDeath(Damage::Type damageType) override;

  // The type's attack state for a target in reach (re-decision).
  virtual int ChooseAttackState() = 0;
  virtual void EnterAttackState(int /*state*/) {}
  // The exit step of the state left (any state), before currentState changes.
  virtual void ExitState(int /*oldState*/, int /*newState*/) {}
  virtual void UpdateAttackState(int /*state*/) { CheckIfShouldChangeState(); }
  virtual bool MovesInState(int state) const { return state == STATE_MOVE; }
  // Plays the clip unless it is already playing, from a random point of it.
  void PlayLooping(const char* state);

  int currentState = STATE_NONE;
  bool isRetreating = false;
  Vector3 trenchEnterExitEndPosition;
  Tween scorchFireEffectTween;

 private:
  void TrenchTransit();
  // The in-trench bonuses of health, reach and accuracy: multiplied in on settling in a trench,
  // divided out again on leaving it.
  void ScaleTrenchBonuses(bool entering);
  // Leaves SoldiersInTrench or SoldiersInBattlefield of the trench, whichever holds him.
  void LeaveTrenchCollections();

  const SoldierData* _soldierData = nullptr;
  Ref<kw::Trench> _trench;
  ScopedConnection _reDecision;
};

}  // namespace kw

/*
 * Drives an infantry soldier through a numbered state machine: the per-frame step decides, the
 * physics step moves, and ChangeState leaves the old state before it enters the new one. A trench
 * trip sets an end point and a transit state, is walked by TrenchTransit, and ends with an event
 * whose subscription, made in Start, runs the re-decision. Death takes the soldier off the
 * trench's lists, enters the dead state and then drops that subscription, so the event can no
 * longer pull him out of it.
 */
#include "units/soldier_controller.h"

#include <cmath>

#include "combat/health.h"
#include "combat/movement.h"
#include "combat/range.h"
#include "core/game_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/random/random.h"
#include "platform/sprite/sprite_renderer.h"
#include "platform/sprite/sprite_tweens.h"
#include "units/soldier_trench.h"
#include "util/my_extensions.h"

namespace kw {

void SoldierController::Awake() {
  UnitController::Awake();
  // Null when the unit's data is of another type; ScaleTrenchBonuses then changes nothing.
  _soldierData = dynamic_cast<const SoldierData*>(unitData);
}

void SoldierController::Start() {
  UnitController::Start();
  _reDecision = OnTrenchEnterExitFinishedChangeState.Subscribe([this] { CheckIfShouldChangeState(); });
}

void SoldierController::OnDestroy() {
  // The tween may still be recolouring a sprite that goes away with the soldier.
  scorchFireEffectTween.Kill();
  // Only a soldier removed without dying (a test, a scene change) is still listed.
  if (!IsDead()) LeaveTrenchCollections();
  UnitController::OnDestroy();
}

SoldierTrench* SoldierController::Trench() const { return _trench.Get(); }
void SoldierController::SetTrench(SoldierTrench* trench) { _trench = trench; }

void SoldierController::SetIsRetreating(bool retreating) {
  isRetreating = retreating;
  if (retreating) range->CurrentTarget = nullptr;
  if (spriteRenderer) spriteRenderer->SetFlipX(retreating);
  movement->Direction = -movement->Direction;
  range->Direction = -range->Direction;
}

void SoldierController::CheckIfShouldChangeState() {
  int wanted;
  if (!range->IsTargetInRange() || isRetreating) wanted = IsInTrench ? STATE_IDLE : STATE_MOVE;
  else wanted = ChooseAttackState();
  ChangeState(wanted);
}

void SoldierController::Update() {
  switch (currentState) {
    case STATE_NONE:
    case STATE_IDLE: CheckIfShouldChangeState(); break;
    case STATE_MOVE:
      // Saves asking the range: outside a trench, a retreating soldier would only be told to move
      // again.
      if (!isRetreating) CheckIfShouldChangeState();
      break;
    case STATE_DEAD:
    case STATE_ENTER_TRENCH:
    case STATE_EXIT_TRENCH: break;
    default: UpdateAttackState(currentState); break;
  }
}

void SoldierController::FixedUpdate() {
  TrenchTransit();
  if (MovesInState(currentState)) movement->Move();
}

void SoldierController::ChangeState(int newState) {
  // An attack state that picks itself again is therefore not re-entered, and its clip is not
  // restarted.
  if (newState == currentState) return;
  ExitState(currentState, newState);
  currentState = newState;
  if (newState == STATE_IDLE) PlayLooping(IdleAnimation);
  else if (newState == STATE_MOVE) PlayLooping(MoveAnimation);
  else if (newState > STATE_MOVE) EnterAttackState(newState);
}

void SoldierController::PlayLooping(const char* state) {
  // The state's name rather than its clip's: the same test whatever the art calls its clips.
  if (!animator || animator->CurrentStateName() == state) return;
  // Where a walk starts is only seen, unless its clip times events (the flamethrower's flame
  // follows his steps): then it is part of the fight.
  const AnimatorController* clips = animator->Controller().get();
  const AnimatorController::State* found = clips ? clips->FindState(state) : nullptr;
  const bool timesEvents = found && found->clip && !found->clip->events.empty();
  animator->Play(state, 0, (timesEvents ? LogicRandom() : CosmeticRandom()).Range(0.0f, 1.0f));
}

void SoldierController::TrenchTransit() {
  if (currentState != STATE_ENTER_TRENCH && currentState != STATE_EXIT_TRENCH) return;
  const Vector2 p = myRigidbody->Position();
  // Arrival is judged by x alone; the height need not match the end point exactly.
  if (!Mathf::Approximately(p.x, trenchEnterExitEndPosition.x)) {
    movement->MoveTowards(trenchEnterExitEndPosition);
    return;
  }
  SoldierTrench* trench = Trench();
  if (currentState == STATE_ENTER_TRENCH) {
    if (trench) trench->TrenchEntered(*this);
    // In a locked trench the event is held back, so this arrival sets off no re-decision.
    if (!trench || !trench->IsLocked()) OnTrenchEnterExitFinishedChangeState.Invoke();
  } else {
    if (trench) trench->TrenchExited(*this);
    OnTrenchEnterExitFinishedChangeState.Invoke();
  }
}

void SoldierController::StartEnterTrench() {
  const Vector3 p = transform().Position();
  const float c = Trench() ? Trench()->Collider()->Bounds().center.x : p.x;
  // A random spot within the band about the centre line, whichever side he comes from.
  const float endX = LogicRandom().Range(c - TrenchCentreBand, c + TrenchCentreBand);
  // With the trench's centre at x = 10 the end lies between 9.82 and 10.18, half a unit below the
  // present height; StartExitTrench adds that half unit back.
  trenchEnterExitEndPosition = {endX, p.y - 0.5f, 0};
  ChangeState(STATE_ENTER_TRENCH);
  PlayLooping(MoveAnimation);
}

void SoldierController::EnteredTrench() {
  IsInTrench = true;
  ScaleTrenchBonuses(true);
  ChangeState(STATE_IDLE);
}

// Maximum and current health take the same factor, so their ratio holds: with a multiplier of 2,
// 50 of 100 becomes 100 of 200, and if wounds bring that to 60, he leaves with 30 of 100. Calls
// must alternate between entering and leaving or the bonuses pile up, and a multiplier of zero
// could not be divided out again.
void SoldierController::ScaleTrenchBonuses(bool entering) {
  if (!_soldierData) return;
  const auto scale = [entering](float& value, float multiplier) {
    value = entering ? value * multiplier : value / multiplier;
  };
  scale(Health->MaxHealth, _soldierData->HealthInTrenchMultiplier());
  scale(Health->CurrentHealth, _soldierData->HealthInTrenchMultiplier());
  scale(range->Distance, _soldierData->RangeDistanceInTrenchMultiplier());
  scale(range->Accuracy, _soldierData->AccuracyInTrenchMultiplier());
}

void SoldierController::StartExitTrench() {
  const Vector3 p = transform().Position();
  // With no trench these values stand: the edge is his own x, and the walk covers only his half
  // width plus 0.1.
  float c = p.x, e = 0;
  if (SoldierTrench* trench = Trench()) {
    const Bounds b = trench->Collider()->Bounds();
    c = b.center.x;
    e = b.extents.x;
  }
  const float h = myCollider->Bounds().extents.x;
  // Walks to the trench's edge and then his own half width plus 0.1 further, so that his collider
  // clears it. With the centre at 10, the trench's half width 2, his x 10.1 and his half width
  // 0.3, an attacking player soldier ends at 10.1 + 1.9 + 0.4 = 12.4. An enemy or a retreating
  // soldier goes left past the other edge.
  const float endX = IsPlayer && !isRetreating ? p.x + std::fabs(p.x - (c + e)) + h + 0.1f
                                               : p.x - (std::fabs(p.x - (c - e)) + h + 0.1f);
  trenchEnterExitEndPosition = {endX, p.y + 0.5f, 0};
  // A soldier sent out before he settled has no bonuses to divide out.
  if (IsInTrench) {
    IsInTrench = false;
    ScaleTrenchBonuses(false);
  }
  // With the link dropped, the end of this transit does not call TrenchExited; an attacking
  // soldier keeps the link and does.
  if (isRetreating) SetTrench(nullptr);
  ChangeState(STATE_EXIT_TRENCH);
  PlayLooping(MoveAnimation);
}

void SoldierController::LeaveTrenchCollections() {
  SoldierTrench* trench = Trench();
  if (!trench) return;
  trench->ForgetSoldier(*this);
}

void SoldierController::_health_OnDeath(Damage::Type damageType) {
  UnitController::_health_OnDeath(damageType);
  LeaveTrenchCollections();
  ChangeState(STATE_DEAD);
  _reDecision.Disconnect();
  PlayDeathAnimation(damageType);
}

void SoldierController::PlayDeathAnimation(Damage::Type damageType) {
  switch (damageType) {
    case Damage::Type::Normal:
      if (animator) animator->Play(isRetreating ? DeathAnimationRetreat : DeathAnimationDefault);
      if (AudioManager::Instance) AudioManager::Instance->PlayOneShotSoundManaged(AudioManager::SoundFX::Sound::SoldierDeath);
      break;
    case Damage::Type::Gas:
      if (animator) animator->Play(DeathAnimationGas);
      break;
    case Damage::Type::Fire:
      if (animator) animator->Play(DeathAnimationFire);
      if (fireDeathEffect) fireDeathEffect->SetActive(true);
      // The sprite darkens over the length of the burning clip, so both finish together.
      if (spriteRenderer && animator)
        scorchFireEffectTween = TweenColor(*spriteRenderer, Color(0.2f, 0.2f, 0.2f, 1),
                                           MyExtensions::GetAnimationLength(DeathAnimationFire, *animator));
      break;
  }
}

}  // namespace kw

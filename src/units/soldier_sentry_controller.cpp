/*
 * Chooses between two firing states, walking and standing, by whether a target is inside a second,
 * shorter range. That range is found on a child object at Awake and filled from the main one at
 * Start. Sound and widened reach belong to the firing as a whole, so one flag guards them across
 * both states.
 */
#include "units/soldier_sentry_controller.h"

#include "combat/range.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "units/soldier_template_parts.h"

namespace kw {

void SoldierSentryController::BuildTemplate(GameObject& root, const SoldierParts& parts) {
  AddAimedFire(root, parts, 20);
  root.AddComponent<AudioSource>();
  // The inner reach: set from the main range at the first frame.
  CreateObject("ShootAndStandStillRange", &root.transform()).AddComponent<Range>();
  AddSoldierController<SoldierSentryController>(root, parts);
}

void SoldierSentryController::Awake() {
  SoldierController::Awake();
  _shootAudioSource = GetComponent<AudioSource>();
  // The main range turns up in this search too and must be skipped, so the base Awake has to run
  // first. Passing true includes inactive children.
  for (Range* r : gameObject().GetComponentsInChildren<Range>(true))
    if (r != range) _shootAndStandStillRange = r;
}

void SoldierSentryController::Start() {
  SoldierController::Start();
  if (!_shootAndStandStillRange) return;
  Range& inner = *_shootAndStandStillRange;
  // A main reach of 10 gives an inner reach of 5. It is a copy, so later changes to the main reach
  // do not carry over.
  inner.Distance = 0.5f * range->Distance;
  inner.Direction = range->Direction;
  inner.IsPlayer = range->IsPlayer;
  inner.Accuracy = range->Accuracy;
}

// Without an inner range he keeps walking as he fires, unless he is in a trench.
int SoldierSentryController::ChooseAttackState() {
  // The inner reach is asked only outside a trench.
  if (IsInTrench || (_shootAndStandStillRange && _shootAndStandStillRange->IsTargetInRange()))
    return STATE_SHOOT_AND_STAND_STILL;
  return STATE_SHOOT_AND_MOVE;
}

void SoldierSentryController::EnterAttackState(int state) {
  if (!_isShooting) {
    _isShooting = true;
    ApplyRangeDistanceIncrease();
    if (AudioManager::Instance && _shootAudioSource)
      AudioManager::Instance->PlayLoopingSoundManaged(shootSound, *_shootAudioSource);
  }
  if (animator) animator->Play(state == STATE_SHOOT_AND_MOVE ? ShootAndMoveAnimation : ShootAndStandStillAnimation);
}

void SoldierSentryController::ExitState(int oldState, int newState) {
  // A switch between walking and standing fire returns here, leaving sound, reach and flag for the
  // next state.
  if (!IsAttackState(oldState) || IsAttackState(newState)) return;
  RemoveRangeDistanceIncrease();
  if (AudioManager::Instance && _shootAudioSource) AudioManager::Instance->StopLoopingSoundManaged(*_shootAudioSource);
  _isShooting = false;
}

}  // namespace kw

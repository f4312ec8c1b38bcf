/*
 * Walks a soldier up or down until he is level with his target and burns it with a child flame
 * object that stays lit across both attack states. UpdateAttackState and FixedUpdate share the
 * line-up test: the first holds the walking state until it is met, the second takes the steps.
 * Lighting the flame starts a routine that rolls for damage once a second, and ExitState ends
 * routine, flame and sound together. During the walk, clip events shift the flame from one marked
 * position to the next.
 */
#include "units/soldier_flamethrower_controller.h"

#include <string>

#include "combat/area_damage.h"
#include "combat/art/effects_art.h"
#include "combat/movement.h"
#include "combat/range.h"
#include "combat/range_target.h"
#include "core/game_manager.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/sprite/sprite_renderer.h"
#include "util/my_extensions.h"
#include "units/soldier_template_parts.h"

namespace kw {

namespace {

// The flame's reach from the nozzle and its height, as the painted jet shows it.
constexpr Vector2 FlameAreaSize{2.4f, 0.5f};

}  // namespace

void SoldierFlamethrowerController::BuildTemplate(GameObject& root, const SoldierParts& parts) {
  root.AddComponent<AudioSource>();
  const SoldierArtPoints& points = *parts.points;
  Transform& shootPosition = AddSoldierPoint(root, "FireEffectShootPosition", points.flameShoot);
  std::array<Transform*, MovePositionCount> movePositions{};
  for (size_t i = 0; i < movePositions.size(); ++i)
    movePositions[i] = &AddSoldierPoint(root, "FireEffectMovePosition" + std::to_string(i + 1), points.flameMove[i]);

  // The jet starts at its pivot, the nozzle; the damage area covers it.
  GameObject& flame = CreateObject("FireEffect", &root.transform());
  flame.transform().SetLocalPosition(points.flameShoot);
  flame.AddComponent<SpriteRenderer>().SetSortingOrder(1);
  flame.AddComponent<Animator>().SetController(FlameJetAnimations());
  flame.SetLayer(GameManager::DamageAreaLayer);
  // The box is 2.4 wide and centred 1.2 ahead of the flame's origin, so it covers 0 to 2.4 in
  // front of the nozzle and 0.25 above and below it.
  flame.AddComponent<BoxCollider2D>(FlameAreaSize, Vector2{FlameAreaSize.x / 2, 0}, true);
  flame.AddComponent<AreaDamage>().DamageType = Damage::Type::Fire;
  // Has to start inactive: LightFlame takes an active flame for one already burning and would
  // start no routine.
  flame.SetActive(false);

  auto& controller = AddSoldierController<SoldierFlamethrowerController>(root, parts);
  controller.SetFireEffect(flame);
  controller.SetFireEffectShootPosition(shootPosition);
  controller.SetFireEffectMovePositions(movePositions);
}

void SoldierFlamethrowerController::Awake() {
  SoldierController::Awake();
  // The flame is inactive at this point, so the search has to include inactive children.
  _fireAreaDamage = gameObject().GetComponentInChildren<AreaDamage>(true);
  _flamethrowerAudioSource = GetComponent<AudioSource>();
  if (!animator) return;
  // Events count from 1 and the arrays from 0, so OnMove1 uses slot 0. The number is captured by
  // value, which gives each handler its own.
  for (int n = 1; n <= MovePositionCount; ++n)
    _onMove[static_cast<size_t>(n - 1)] = animator->AddEventHandler("OnMove" + std::to_string(n), [this, n] { OnMove(n); });
}

void SoldierFlamethrowerController::Start() {
  SoldierController::Start();
  if (!_fireAreaDamage) return;
  // Copied once here, so a later change to the soldier's damage does not reach the flame.
  _fireAreaDamage->CurrentDamage = damage->CurrentDamage;
  // The opposing side only: the flame spares mines, barrels and wire.
  _fireAreaDamage->LayerMasks = LayerMask::Layer(IsPlayer ? GameManager::EnemyLayer : GameManager::PlayerLayer);
}

Vector2 SoldierFlamethrowerController::Position() const {
  if (myRigidbody) return myRigidbody->Position();
  const Vector3 p = transform().Position();
  return {p.x, p.y};
}

bool SoldierFlamethrowerController::HasTargetObject() const { return range->CurrentTarget.Get() != nullptr; }

// The height at which he stands level with the target: with an offset of 0.3 and a target at y = 1
// it is 0.7 before clamping. IsLinedUp and the walking step both use it, so the walk heads for the
// very height the test accepts.
float SoldierFlamethrowerController::LineUpY(const RangeTarget& target) const {
  // Kept inside the soldiers' band: two flamethrowers lining up on each other would otherwise
  // walk each other down off the field for ever.
  return MyExtensions::ClampIntoSoldierBand(target.transform().Position().y - _closeToTargetOffsetY);
}

// Also false when there is no target, so UpdateAttackState and FixedUpdate each check for one
// themselves.
bool SoldierFlamethrowerController::IsLinedUp() const {
  RangeTarget* target = range->CurrentTarget.Get();
  if (!target) return false;
  return Mathf::Approximately(Position().y, LineUpY(*target));
}

void SoldierFlamethrowerController::UpdateAttackState(int state) {
  // A target whose object is gone leaves nothing to walk to: look again.
  if (state == STATE_MOVE_TO_TARGET && !isRetreating && !IsLinedUp() && HasTargetObject()) return;
  CheckIfShouldChangeState();
}

void SoldierFlamethrowerController::FixedUpdate() {
  SoldierController::FixedUpdate();
  if (currentState != STATE_MOVE_TO_TARGET || isRetreating || IsLinedUp()) return;
  RangeTarget* target = range->CurrentTarget.Get();
  if (!target) return;
  // Giving his own x as the goal keeps the walk vertical.
  movement->MoveTowards({Position().x, LineUpY(*target)});
}

// Called on entering either attack state. An active flame means the routine is already running, so
// a switch between the two restarts neither the one-second count nor the sound.
void SoldierFlamethrowerController::LightFlame() {
  if (!_fireEffect || _fireEffect->ActiveSelf()) return;
  _fireAttackCoroutine = StartRoutine(FireAttack());
  _fireEffect->SetActive(true);
}

void SoldierFlamethrowerController::EnterAttackState(int state) {
  if (state == STATE_SHOOT) {
    LightFlame();
    // The walk's events may have left the flame at one of the move positions.
    if (_fireEffect && _fireEffectShootPosition) _fireEffect->transform().SetPosition(_fireEffectShootPosition->Position());
    if (animator) animator->Play(ShootAnimation);
  } else if (state == STATE_MOVE_TO_TARGET) {
    PlayLooping(MoveAnimation);
    LightFlame();
  }
}

void SoldierFlamethrowerController::ExitState(int oldState, int newState) {
  // A change between the attack states keeps the flame burning. Death puts it out as well, since
  // the change to STATE_DEAD passes through here.
  if (!IsAttackState(oldState) || IsAttackState(newState)) return;
  if (_fireAttackCoroutine) StopRoutine(_fireAttackCoroutine);
  _fireAttackCoroutine = {};
  if (_fireEffect) _fireEffect->SetActive(false);
  if (AudioManager::Instance && _flamethrowerAudioSource)
    AudioManager::Instance->StopLoopingSoundManaged(*_flamethrowerAudioSource);
}

Routine SoldierFlamethrowerController::FireAttack() {
  if (AudioManager::Instance && _flamethrowerAudioSource)
    AudioManager::Instance->PlayLoopingSoundManaged(AudioManager::SoundFX::Sound::Flamethrower, *_flamethrowerAudioSource);
  for (;;) {
    // The wait comes before the roll, so the first damage falls a second after lighting, and an
    // attack broken off sooner deals none.
    co_await Wait(1.0);
    // The roll first, as every shot rolls whether or not its target is still there.
    if (range->ShouldHitTarget() && range->CurrentTarget.Get() && _fireAreaDamage) _fireAreaDamage->DealDamage();
  }
}

void SoldierFlamethrowerController::OnMove(int n) {
  // The ordinary walk plays the same clip and raises the same events, which must not move the
  // flame.
  if (currentState != STATE_MOVE_TO_TARGET || !_fireEffect || n < 1 || n > MovePositionCount) return;
  if (Transform* position = _fireEffectMovePositions[static_cast<size_t>(n - 1)])
    _fireEffect->transform().SetPosition(position->Position());
}

void SoldierFlamethrowerController::PlayDeathAnimation(Damage::Type) {
  SoldierController::PlayDeathAnimation(Damage::Type::Fire);
  // The base plays this sound only for a normal death, and the fire case passed to it above leaves
  // it out.
  if (AudioManager::Instance) AudioManager::Instance->PlayOneShotSoundManaged(AudioManager::SoundFX::Sound::SoldierDeath);
}

}  // namespace kw

#pragma once
// The field-gun crew: the "Shoot" clip lays the gun (OnAim, where the clip freezes for about the
// aim duration) and fires it (OnShoot). A shell lands after its flight time near where the range
// last saw the target, read when it lands, so it follows a target the crew keeps in sight. There
// is no hit roll: accuracy only narrows the scatter, fixed at the first frame from the accuracy
// of that moment. Shells in flight and an aim pause run on after the crew dies.
#include <string>

#include "platform/routine/routine.h"
#include "units/soldier_aiming_controller.h"

namespace kw {

struct SoldierParts;

class SoldierArtilleryController : public SoldierAimingController {
 public:
  // His own parts of a soldier's template (soldier_template_parts.h): this controller and the
  // shell it fires.
  static void BuildTemplate(GameObject& root, const SoldierParts& parts);

  static constexpr int STATE_SHOOT = 6;
  static constexpr const char* ShootAnimation = "Shoot";
  static constexpr const char* ShootEvent = "OnShoot";
  // The scatter at accuracy 0, each way from the aimed point.
  static constexpr Vector2 MaxExplosionOffset{2.0f, 1.5f};

  float WaitBeforeExplodeDuration() const { return _waitBeforeExplodeDuration; }
  void SetWaitBeforeExplodeDuration(float seconds) { _waitBeforeExplodeDuration = seconds; }
  // An explosion template whose root carries the shell's AreaDamage.
  void SetCannonExplosionPrefab(std::string templateName) { _cannonExplosionPrefab = std::move(templateName); }
  // Largest scatter of a shell each way, set at the first frame.
  Vector2 ExplosionOffset() const { return {_explosionOffsetX, _explosionOffsetY}; }

  // Clip event (with OnAim).
  void OnShoot();

 protected:
  void Awake() override;
  void Start() override;
  int ChooseAttackState() override { return STATE_SHOOT; }
  void EnterAttackState(int state) override;
  void ExitState(int oldState, int newState) override;

 private:
  Routine Shell();

  float _waitBeforeExplodeDuration = 1;
  std::string _cannonExplosionPrefab;
  float _explosionOffsetX = 0;
  float _explosionOffsetY = 0;
  ScopedConnection _onShoot;
};

// The largest scatter of a shell each way at an accuracy in percent.
Vector2 ShellScatter(float accuracy);

}  // namespace kw

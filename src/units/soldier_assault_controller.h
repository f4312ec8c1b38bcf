#pragma once
// The assault trooper: a grenade first, then the sub-machine gun. Each engagement opens with a
// throw when a grenade is ready ("Throw", its OnThrow frame lets the grenade go at the hand);
// the next is ready 10 to 15 s after the start of that throw. Between throws he fires bursts from
// a magazine of 20 to 30 rounds ("Shoot", an OnShoot frame per round, resolved by the Shooting
// component beside this controller) and reloads when it is empty ("Reload", refilled from its
// first frame). He looks again every frame while shooting, and after a throw or a reload only
// once its clip is over (at once on a retreat). The gunfire loops on his own audio source.
#include <string>

#include "platform/routine/routine.h"
#include "units/soldier_magazine_controller.h"
#include "util/timer.h"

namespace kw {

struct SoldierParts;

class SoldierAssaultController : public SoldierMagazineController {
 public:
  // His own parts of a soldier's template (soldier_template_parts.h): aimed fire, the throwing
  // hand and this controller.
  static void BuildTemplate(GameObject& root, const SoldierParts& parts);

  static constexpr int STATE_THROW = 7;
  static constexpr const char* ThrowAnimation = "Throw";
  static constexpr const char* ThrowEvent = "OnThrow";
  // The grenade lands within this much of the target's last known point, each way.
  static constexpr Vector2 GrenadeScatter{0.75f, 0.5f};
  static constexpr float MinGrenadeCooldown = 10;
  static constexpr float MaxGrenadeCooldown = 15;

  // Content of the template: the grenade template and the hand it leaves from.
  void SetGrenadePrefab(std::string templateName) { _grenadePrefab = std::move(templateName); }
  void SetGrenadeSpawnPoint(Transform& point) { _grenadeSpawnPoint = &point; }

  bool CanThrowGrenade() const { return _canThrowGrenade; }

  // Clip event.
  void OnThrow();

 protected:
  void Awake() override;
  int ChooseAttackState() override;
  void EnterAttackState(int state) override;
  void UpdateAttackState(int state) override;

 private:
  Routine GrenadeCooldown();

  std::string _grenadePrefab;
  Transform* _grenadeSpawnPoint = nullptr;
  bool _canThrowGrenade = true;
  Timer _throwAnimationTimer;
  ScopedConnection _onThrow;
};

}  // namespace kw

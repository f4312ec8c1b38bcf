#pragma once
// The common base of the fixed weapons that stand on the field from the start: the field gun
// (ArtilleryCannon), the machine-gun nest (BuildingMachinegunner), the rifleman's post
// (BuildingRifle) and the armoured train (ArmoredTrain). None is bought, moves, enters a trench
// or has upgrade levels: health, damage, accuracy and reach are the template's.
//
// Whoever places one sets IsPlayer before its first frame (a campaign battlefield from its
// "flipped" mark). At that first frame (Start) it takes its side: in a sandbox battle a placement
// turned 180 degrees about the vertical axis fights for the enemy whatever IsPlayer says; the
// range, the collider's layer and the facing follow the side; it listens for its death and
// registers as a target, so the other side's soldiers and blasts fight it like a unit. Its death
// (Health.OnDeath, once) takes it out of the targets and switches its per-frame step off; each
// kind then shows its own end. Destroyed emplacements count for neither side's losses.
#include "combat/damage.h"
#include "platform/core/component.h"
#include "platform/event/event.h"
#include "platform/sprite/sprite.h"

namespace kw {

class Animator;
class Collider2D;
class Health;
class Range;
class RangeTarget;
class SpriteRenderer;

class Emplacement : public Component {
 public:
  // Whether the battle being played is a sandbox one; the level manager installs it, so this
  // folder need not know the battle. None: not a sandbox battle.
  using SandboxLevelSource = bool (*)();
  static inline SandboxLevelSource IsSandboxLevel = nullptr;

  // The side; written by whoever places it, before the first frame.
  bool IsPlayer = true;

  // The idle picture, shown whenever it stops firing.
  void SetDefaultSprite(Sprite sprite) { _defaultSprite = sprite; }
  kw::Health& Health() const { return *_health; }
  kw::Range& Range() const { return *_range; }
  bool IsDead() const { return _dead; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // The common start of every death; subclasses call it first.
  virtual void _Health_OnDeath(Damage::Type damageType);
  void ShowDefaultSprite();

  SpriteRenderer* _spriteRenderer = nullptr;
  Animator* _animator = nullptr;
  Collider2D* _myCollider = nullptr;
  kw::Health* _health = nullptr;
  kw::Range* _range = nullptr;
  RangeTarget* _rangeTarget = nullptr;
  Sprite _defaultSprite;

 private:
  ScopedConnection _onDeath;
  bool _dead = false;
};

}  // namespace kw

#pragma once
// The on-field look of a support attack's marker: the outline of where it will land, the
// attack's icon and, on the enemy's markers, a warning sign. When the marker is placed they fade
// out over 2 s and the interface plays the Morse sound.
//
// Parts are set by the template; at creation the warning sign is hidden (the enemy AI shows it
// on the markers it places).
#include "platform/core/component.h"
#include "platform/event/event.h"
#include "platform/tween/tween.h"

namespace kw {

class Draggable;
class GameObject;
class SpriteRenderer;

class SupportAttackUI : public Component {
 public:
  static constexpr float FadeSeconds = 2;

  void SetParts(SpriteRenderer& impactArea, SpriteRenderer& icon, SpriteRenderer& enemyWarningIcon) {
    _impactAreaImage = &impactArea;
    _icon = &icon;
    _enemySupportAttackWarningIcon = &enemyWarningIcon;
  }

  SpriteRenderer* ImpactAreaImage() const { return _impactAreaImage; }
  SpriteRenderer* Icon() const { return _icon; }
  // Its object is what the enemy AI activates.
  SpriteRenderer* EnemySupportAttackWarningIcon() const { return _enemySupportAttackWarningIcon; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void _draggable_OnPlaced();

  Draggable* _draggable = nullptr;
  SpriteRenderer* _impactAreaImage = nullptr;
  SpriteRenderer* _icon = nullptr;
  SpriteRenderer* _enemySupportAttackWarningIcon = nullptr;
  Tween _impactAreaFadeTween;
  Tween _iconFadeTween;
  Tween _enemySupportAttackWarningIconFadeTween;
  ScopedConnection _onPlaced;
};

}  // namespace kw

/*
 * Finds the marker's Draggable on waking, subscribes to its placement on enabling, and then fades
 * the parts to zero. The three tweens are kept as members so that OnDestroy can end any still
 * running.
 */
#include "support/support_attack_ui.h"

#include "audio/audio_manager.h"
#include "platform/core/game_object.h"
#include "platform/sprite/sprite_renderer.h"
#include "platform/sprite/sprite_tweens.h"
#include "support/draggable.h"

namespace kw {

void SupportAttackUI::Awake() {
  _draggable = GetComponent<Draggable>();
  if (_enemySupportAttackWarningIcon) _enemySupportAttackWarningIcon->gameObject().SetActive(false);
}

void SupportAttackUI::OnEnable() {
  if (_draggable) _onPlaced = _draggable->OnPlaced.Subscribe([this] { _draggable_OnPlaced(); });
}

void SupportAttackUI::_draggable_OnPlaced() {
  if (_impactAreaImage) _impactAreaFadeTween = TweenFade(*_impactAreaImage, 0, FadeSeconds);
  if (_icon) _iconFadeTween = TweenFade(*_icon, 0, FadeSeconds);
  // Awake hid the sign, and only the enemy AI's markers show it again, so the fade is skipped when
  // it isn't on view.
  if (_enemySupportAttackWarningIcon && _enemySupportAttackWarningIcon->gameObject().ActiveInHierarchy())
    _enemySupportAttackWarningIconFadeTween = TweenFade(*_enemySupportAttackWarningIcon, 0, FadeSeconds);
  if (AudioManager::Instance) AudioManager::Instance->PlayOneShotSoundManaged(AudioManager::SoundUI::Sound::Morse);
}

void SupportAttackUI::OnDestroy() {
  _impactAreaFadeTween.Kill();
  _iconFadeTween.Kill();
  _enemySupportAttackWarningIconFadeTween.Kill();
}

}  // namespace kw

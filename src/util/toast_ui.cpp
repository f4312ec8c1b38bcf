/*
 * Plays a notice as one sequence of overlapping tweens on the toast's scale, position and colours,
 * and builds such a toast from a panel and a text. The object is inactive between runs: starting
 * activates it and resets what the last run changed, and the sequence's completion deactivates it
 * again.
 */
#include "util/toast_ui.h"

#include <algorithm>

#include "audio/audio_manager.h"
#include "platform/core/game_object.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_tweens.h"

namespace kw {

void ToastUI::Awake() {
  _rectTransform = GetComponent<ui::RectTransform>();
  _background = GetComponent<ui::Image>();
  _textErrorMessage = gameObject().GetComponentInChildren<ui::Text>();
}

void ToastUI::OnDestroy() { _sequence.Kill(); }

float ToastUI::Length() const {
  // The pulse and the slide start at 0 and the fade after its delay, so the latest end counts: by
  // default max(0.15, 0.6, 1.6 + 0.5) = 2.1 seconds.
  return std::max({_pulseDuration, _moveDuration, _fadeStartDelay + _fadeDuration});
}

void ToastUI::SetMessage(const std::string& message) {
  // Awake may not have run yet: the toast waits hidden until its first start.
  if (auto* text = gameObject().GetComponentInChildren<ui::Text>(true)) text->SetText(message);
}

void ToastUI::StartToast() {
  // Activation comes first because Awake may run only now, and it fills the pointers tested below.
  gameObject().SetActive(true);
  // A sequence still running would otherwise keep moving the toast, and its completion would hide
  // the restarted one.
  _sequence.Kill();
  transform().SetLocalScale({_defaultSize, _defaultSize, 1});
  if (_rectTransform) _rectTransform->SetAnchoredPosition(_startPosition);
  // The previous run left both alphas at 0; this one matches the panel colour in CreateToast.
  if (_background) _background->SetColor(Color(0, 0, 0, 0.75f));
  if (_textErrorMessage) _textErrorMessage->SetColor(Color::white());

  _sequence = Tweens::NewSequence();
  _sequence.Insert(0, TweenScale(transform(), Vector3{_newSize, _newSize, 1}, _pulseDuration));
  if (_rectTransform) _sequence.Insert(0, ui::TweenAnchorPos(*_rectTransform, _endPosition, _moveDuration));
  if (_background) _sequence.Insert(_fadeStartDelay, ui::TweenFade(*_background, 0, _fadeDuration));
  if (_textErrorMessage) _sequence.Insert(_fadeStartDelay, ui::TweenFade(*_textErrorMessage, 0, _fadeDuration));
  // Held by handle: the toast may be gone before its sequence ends.
  Ref<GameObject> self = gameObject();
  _sequence.OnComplete([self] {
    if (self) self->SetActive(false);
  });
  _sequence.SetUpdate(true).SetLink(gameObject());

  if (AudioManager::Instance) AudioManager::Instance->PlayOneShotSoundManaged(AudioManager::SoundUI::Sound::Error);
}

ToastUI& CreateToast(const std::string& name, Transform& parent, const std::string& message, Vector2 size,
                     float bottom, float rise) {
  ui::Image& box = ui::CreatePanel(name, parent, Color(0, 0, 0, 0.75f), size);
  box.SetRaycastTarget(false);  // a notice, not a wall: touches go through to what is under it
  box.rectTransform().Place({0.5f, 0}, size, {0, bottom});
  ui::Text& text = ui::CreateText("Message", box.transform(), message, 40, Color::white(),
                                  ui::TextAnchor::MiddleCenter, size - Vector2{48, 16});
  text.SetBold(true);
  text.SetWrap(true);
  GameObject& go = box.gameObject();
  auto& toast = go.AddComponent<ToastUI>();
  toast.SetStartPosition({0, bottom});
  toast.SetEndPosition({0, bottom + rise});
  // Both sizes default to 1, which would show no pulse; the toast grows by 6% and keeps that scale
  // until the next start.
  toast.SetNewSize(1.06f);
  go.SetActive(false);
  return toast;
}

}  // namespace kw

/*
 * Builds a message plate and plays its animation as one sequence of scale, move and fade tweens.
 * BuildToastUI fills in the references and positions and leaves the object inactive; StartToast
 * switches it on, resets the look and starts the sequence, which switches the object off again at
 * its end.
 */
#include "battle/toast_ui.h"

#include "audio/audio_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_tweens.h"

namespace kw {

void ToastUI::StartToast() {
  gameObject().SetActive(true);
  // An earlier run may be halfway through, so its tweens must stop before the scale, position and
  // colours they write are reset.
  _sequence.Kill();
  transform().SetLocalScale({DefaultSize, DefaultSize, 1});
  if (Rect) Rect->SetAnchoredPosition(StartPosition);
  if (Background) Background->SetColor(Color(0, 0, 0, 0.75f));
  if (TextErrorMessage) TextErrorMessage->SetColor(Color::white());

  _sequence = Tweens::NewSequence();
  _sequence.Insert(0, TweenScale(transform(), NewSize, PulseDuration));
  if (Rect) _sequence.Insert(0, ui::TweenAnchorPos(*Rect, EndPosition, MoveDuration));
  // With the default timings the fade starts at 1.1 s and lasts 0.5 s, so it ends at 1.6 s
  // together with the move.
  if (Background) _sequence.Insert(FadeStartDelay, ui::TweenFade(*Background, 0, FadeDuration));
  if (TextErrorMessage) _sequence.Insert(FadeStartDelay, ui::TweenFade(*TextErrorMessage, 0, FadeDuration));
  // The callback checks this reference first, since the object may be gone by then.
  Ref<GameObject> self(gameObject());
  _sequence.OnComplete([self] {
    if (self) self->SetActive(false);
  });
  _sequence.SetUpdate(true);
  if (AudioManager::Instance) AudioManager::Instance->PlayOneShotSoundManaged(AudioManager::SoundUI::Sound::Error);
}

void ToastUI::OnDestroy() { _sequence.Kill(); }

}  // namespace kw

namespace kw {

ToastUI& BuildToastUI(const std::string& name, Transform& parent, const std::string& message, Vector2 size,
                      Vector2 anchor, Vector2 start, Vector2 end) {
  ui::Image& plate = ui::CreatePanel(name, parent, Color(0, 0, 0, 0.75f), size);
  plate.rectTransform().Place(anchor, size, start);
  // A notice never takes the finger from what lies under it.
  plate.SetRaycastTarget(false);
  // The text box is smaller than the plate: a 600 by 80 plate leaves 560 by 64 for the message.
  ui::Text& text = ui::CreateText("Message", plate.transform(), message, 40, Color::white(), ui::TextAnchor::MiddleCenter,
                                  {size.x - 40, size.y - 16});
  text.SetWrap(true);
  text.SetBold(true);
  auto& toast = plate.gameObject().AddComponent<ToastUI>();
  toast.Rect = &plate.rectTransform();
  toast.Background = &plate;
  toast.TextErrorMessage = &text;
  toast.DefaultSize = 1;
  toast.NewSize = 1.08f;
  toast.StartPosition = start;
  toast.EndPosition = end;
  plate.gameObject().SetActive(false);
  return toast;
}

}  // namespace kw

#pragma once
// A short notice that pulses, drifts and fades away by itself, with the error sound: refusals and
// hints in the battle, the sandbox and the advert screens. It runs on real time, so it plays out
// while the game is paused; starting it again while it runs restarts it from the beginning.
//
// Its builder sets the references and the look; the message text is the builder's too.
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/tween/tween.h"

namespace kw {

namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui

class ToastUI : public Component {
 public:
  // Set by the builder.
  ui::RectTransform* Rect = nullptr;
  ui::Image* Background = nullptr;
  ui::Text* TextErrorMessage = nullptr;
  float DefaultSize = 1;
  float NewSize = 1;
  float PulseDuration = 0.15f;
  Vector2 StartPosition;
  Vector2 EndPosition;
  float MoveDuration = 1.6f;
  float FadeStartDelay = 1.1f;
  float FadeDuration = 0.5f;

  void StartToast();
  bool IsRunning() const { return _sequence.IsActive(); }

 protected:
  void OnDestroy() override;

 private:
  Sequence _sequence;
};

}  // namespace kw

namespace kw {

class Transform;

// A toast under parent: a dark rounded plate of the given size with the message in white,
// anchored at anchor and drifting from start to end (anchored positions). Built inactive.
ToastUI& BuildToastUI(const std::string& name, Transform& parent, const std::string& message, Vector2 size,
                      Vector2 anchor, Vector2 start, Vector2 end);

}  // namespace kw

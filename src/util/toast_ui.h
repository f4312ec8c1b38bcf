#pragma once
// The short animated notice of refusals and hints ("No ad available", "Drag onto the field"),
// with the error sound. On the toast's own object, a user-interface element with a background
// image and a text child; the message is authored on the text.
//
// StartToast shows it from the beginning, also while it is running: it pulses from
// DefaultSize to NewSize, slides from StartPosition to EndPosition and, after FadeStartDelay,
// fades background and text out, all in real time so it plays while the game is paused; then
// the object deactivates itself.
//
// Shared by the battle, the sandbox and the advert manager, which is why it lives here.
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/tween/tween.h"

namespace kw {

class Transform;
namespace ui {
class RectTransform;
class Image;
class Text;
}  // namespace ui

class ToastUI : public Component {
 public:
  void StartToast();
  // Changes the message, for a notice that names what it is about (an address, a file).
  void SetMessage(const std::string& message);

  float DefaultSize() const { return _defaultSize; }
  void SetDefaultSize(float size) { _defaultSize = size; }
  float NewSize() const { return _newSize; }
  void SetNewSize(float size) { _newSize = size; }
  float PulseDuration() const { return _pulseDuration; }
  void SetPulseDuration(float seconds) { _pulseDuration = seconds; }
  Vector2 StartPosition() const { return _startPosition; }
  void SetStartPosition(Vector2 position) { _startPosition = position; }
  Vector2 EndPosition() const { return _endPosition; }
  void SetEndPosition(Vector2 position) { _endPosition = position; }
  float MoveDuration() const { return _moveDuration; }
  void SetMoveDuration(float seconds) { _moveDuration = seconds; }
  float FadeStartDelay() const { return _fadeStartDelay; }
  void SetFadeStartDelay(float seconds) { _fadeStartDelay = seconds; }
  float FadeDuration() const { return _fadeDuration; }
  void SetFadeDuration(float seconds) { _fadeDuration = seconds; }

  // Seconds from the start to the hiding.
  float Length() const;
  bool IsRunning() const { return _sequence.IsActive(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  ui::RectTransform* _rectTransform = nullptr;  // on this object
  ui::Image* _background = nullptr;             // on this object
  ui::Text* _textErrorMessage = nullptr;        // among the children
  float _defaultSize = 1;
  float _newSize = 1;
  float _pulseDuration = 0.15f;
  Vector2 _startPosition;
  Vector2 _endPosition;
  float _moveDuration = 0.6f;
  float _fadeStartDelay = 1.6f;
  float _fadeDuration = 0.5f;
  Sequence _sequence;
};

// A toast under parent (a screen canvas), hidden until started: a dark rounded box of the given
// size with the message in white, anchored at the bottom centre and rising by `rise`.
ToastUI& CreateToast(const std::string& name, Transform& parent, const std::string& message, Vector2 size,
                     float bottom, float rise = 60);

}  // namespace kw

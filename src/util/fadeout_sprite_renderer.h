#pragma once
// Fades the sprite on its object out and then destroys the object (dead units, wrecks, short
// effects): after DurationBeforeFadeout seconds the alpha falls to 0 over FadeoutDuration, in game
// time. With FadeoutOnStart it begins at its first frame; otherwise whoever owns it calls Fadeout.
#include "platform/core/component.h"
#include "platform/tween/tween.h"

namespace kw {

class SpriteRenderer;

class FadeoutSpriteRenderer : public Component {
 public:
  bool FadeoutOnStart() const { return _fadeoutOnStart; }
  void SetFadeoutOnStart(bool on) { _fadeoutOnStart = on; }
  float DurationBeforeFadeout() const { return _durationBeforeFadeout; }
  void SetDurationBeforeFadeout(float seconds) { _durationBeforeFadeout = seconds; }
  float FadeoutDuration() const { return _fadeoutDuration; }
  void SetFadeoutDuration(float seconds) { _fadeoutDuration = seconds; }

  // A second call starts the fade again from the alpha it has reached.
  void Fadeout();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  SpriteRenderer* _spriteRenderer = nullptr;  // on this object
  bool _fadeoutOnStart = false;
  float _durationBeforeFadeout = 0;
  float _fadeoutDuration = 1;
  Tween _fadeoutTween;
};

}  // namespace kw

#pragma once
// The red glow over the unit bar while a support attack is dragged: dropping it there cancels.
// It pulses by itself while its object is active and rests at its start alpha when hidden.
#include "platform/core/component.h"
#include "platform/tween/tween.h"

namespace kw {

namespace ui {
class Image;
}

class BarCancelEffect : public Component {
 public:
  // The red image; set by the builder.
  ui::Image* Background = nullptr;
  float BackgroundStartColorAlpha = 80.0f / 255.0f;
  float BackgroundEndColorAlpha = 130.0f / 255.0f;

  bool IsFlashing() const { return _flashRedSequence.IsActive(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Sequence _flashRedSequence;
};

}  // namespace kw

/*
 * Runs an endless fade between two alphas while enabled; disabling stops it and restores the start
 * alpha.
 */
#include "battle/bar_cancel_effect.h"

#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"

namespace kw {

void BarCancelEffect::OnEnable() {
  if (!Background) return;
  // Ends any earlier pulse first, so two never drive the same alpha.
  _flashRedSequence.Kill();
  _flashRedSequence = Tweens::NewSequence();
  _flashRedSequence.Append(ui::TweenFade(*Background, BackgroundEndColorAlpha, 1));
  _flashRedSequence.Append(ui::TweenFade(*Background, BackgroundStartColorAlpha, 1));
  _flashRedSequence.SetLoops(-1);
}

void BarCancelEffect::OnDisable() {
  _flashRedSequence.Kill();
  if (Background) Background->SetAlpha(BackgroundStartColorAlpha);
}

}  // namespace kw

#pragma once
// Easing curves, as the common tweening libraries name them. The default is OutQuad.

namespace kw {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// t in [0, 1] -> eased progress; 0 and 1 map to themselves.
float EvaluateEase(Ease ease, float t);

}  // namespace kw

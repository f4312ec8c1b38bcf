#pragma once
// Shakes the view for a while through the camera's noise (a CameraNoise beside it, added if
// missing). The last one created is Instance.
#include "platform/core/component.h"

namespace kw {

class CameraNoise;

class CameraShake final : public Component {
 public:
  static CameraShake* Instance;

  // Noise amplitude gain `intensity` for `time` seconds of game time, then still.
  void ShakeCamera(float intensity, float time);
  float ShakeTimer() const { return shakeTimer; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  CameraNoise* _virtualCamera = nullptr;
  float shakeTimer = 0;
};

}  // namespace kw

/*
 * Drives the camera's noise from a countdown: ShakeCamera sets the gain and the timer, and Update
 * returns the gain to 0 when the timer runs out.
 */
#include "world/camera_shake.h"

#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"

namespace kw {

CameraShake* CameraShake::Instance = nullptr;

void CameraShake::Awake() {
  Instance = this;
  _virtualCamera = GetComponent<CameraNoise>();
  if (!_virtualCamera) _virtualCamera = &gameObject().AddComponent<CameraNoise>();
}

void CameraShake::OnDestroy() {
  // Awake overwrites Instance, so an older shaker destroyed later must not clear the newer one.
  if (Instance == this) Instance = nullptr;
}

void CameraShake::ShakeCamera(float intensity, float time) {
  _virtualCamera->SetAmplitudeGain(intensity);
  shakeTimer = time;
}

void CameraShake::Update() {
  if (shakeTimer <= 0) return;
  shakeTimer -= Time::DeltaTime();
  if (shakeTimer <= 0) _virtualCamera->SetAmplitudeGain(0);
}

}  // namespace kw

/*
 * Turns the scene's camera into an OrthoView and maps points through it. View adds the offset of
 * an enabled CameraNoise, so both conversions follow the shaken picture. CameraNoise advances its
 * phase in Update, and Offset only reads it, so repeated calls between updates agree.
 */
#include "platform/render/camera.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/render_system.h"
#include "platform/render/value_noise.h"
#include "platform/time/time.h"

namespace kw {

Camera* Camera::Main() { return Engine::HasCurrent() ? Renderer().MainCamera() : nullptr; }

void Camera::OnEnable() { gameObject().engine().System<RenderSystem>().RegisterCamera(*this); }
void Camera::OnDisable() { gameObject().engine().System<RenderSystem>().UnregisterCamera(*this); }

PixelSize Camera::OutputSize() const { return gameObject().engine().System<RenderSystem>().OutputSize(); }

OrthoView Camera::View() const {
  OrthoView view;
  Vector3 p = transform().Position();
  view.position = {p.x, p.y};
  if (auto* noise = GetComponent<CameraNoise>(); noise && noise->IsActiveAndEnabled()) view.position += noise->Offset();
  view.orthographicSize = _orthographicSize;
  view.output = OutputSize();
  return view;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  Vector2 w = View().ScreenToWorld({screen.x, screen.y});
  return {w.x, w.y, 0};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector2 s = View().WorldToScreen({world.x, world.y});
  // z is the distance in front of the camera, as the engines we know report it.
  return {s.x, s.y, world.z - transform().Position().z};
}

Vector2 CameraNoise::Offset() const {
  if (_amplitudeGain == 0) return {};
  float a = _amplitude * _amplitudeGain;
  auto t = static_cast<float>(_phase);
  // Both axes share the phase but use different seeds, so the shake does not run along one
  // diagonal.
  return {ValueNoise1D(t, 0xC0FFEEu) * a, ValueNoise1D(t, 0xBEEF01u) * a};
}

void CameraNoise::Update() {
  _phase += static_cast<double>(Time::DeltaTime()) * _frequency * _frequencyGain;
  // Offset narrows the phase to float, whose steps near 1e6 are already 1/16 of a noise cycle, so
  // it starts over there.
  if (_phase > 1e6) _phase = 0;
}

}  // namespace kw

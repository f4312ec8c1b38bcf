#pragma once
// The orthographic camera. Screen points are output pixels with the origin at the top-left and y
// down, the same as the pointer's. Each scene has one main camera (Camera::Main()).
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/ortho_view.h"

namespace kw {

class Camera final : public Component {
 public:
  static Camera* Main();

  float OrthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float size) { _orthographicSize = size; }
  Color BackgroundColor() const { return _background; }
  void SetBackgroundColor(Color c) { _background = c; }
  // Width over height of what the camera draws into (the window or the screenshot surface).
  float Aspect() const { return View().Aspect(); }
  PixelSize OutputSize() const;

  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // The mapping in force: the camera's position plus any shake from a CameraNoise beside it.
  OrthoView View() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float _orthographicSize = 5;
  Color _background = Color::Hex(0x6E8AA0);
};

// Shake for the camera it sits beside: an offset from smooth noise, scaled by the amplitude gain
// (0: still). Frequency is in noise cycles per second of game time.
class CameraNoise final : public Component {
 public:
  float AmplitudeGain() const { return _amplitudeGain; }
  void SetAmplitudeGain(float gain) { _amplitudeGain = gain; }
  float FrequencyGain() const { return _frequencyGain; }
  void SetFrequencyGain(float gain) { _frequencyGain = gain; }
  // World units of shake at a gain of 1.
  float Amplitude() const { return _amplitude; }
  void SetAmplitude(float a) { _amplitude = a; }
  float Frequency() const { return _frequency; }
  void SetFrequency(float f) { _frequency = f; }

  Vector2 Offset() const;

 protected:
  void Update() override;

 private:
  float _amplitudeGain = 0, _frequencyGain = 1;
  float _amplitude = 0.1f, _frequency = 8;
  double _phase = 0;
};

}  // namespace kw

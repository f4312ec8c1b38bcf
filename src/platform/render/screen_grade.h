#pragma once
// Screen grades stand in for post-processing profiles: a whole-picture look laid over the
// world after it is drawn (the UI stays untouched). Desaturation is applied while the world's
// sprites are drawn (see SpriteBatch); the tints and the vignette are full-screen passes.
#include <memory>
#include <string>
#include <vector>

#include "platform/render/render_device.h"

namespace kw {

struct ScreenGrade {
  std::string name;
  Color multiply = Color::white();        // the picture times this (white: unchanged)
  Color add = Color(0, 0, 0, 0);          // added light; rgb scaled by a
  float desaturation = 0;                 // 0 as painted, 1 fully gray
  Color vignetteColor = Color::black();
  float vignette = 0;                     // darkening at the corners, 0..1
  float vignetteRadius = 0.55f;           // where it starts, as a fraction of the half diagonal

  bool IsIdentity() const {
    return multiply == Color::white() && add.a * (add.r + add.g + add.b) <= 0 && desaturation <= 0 && vignette <= 0;
  }
};

// Draws the full-screen passes of a grade: in one pass where the device can (the software
// surface), else as a multiply, an add and a vignette quad. Keeps the vignette per device.
class ScreenGradePainter {
 public:
  void Draw(RenderDevice& device, const ScreenGrade& grade);

 private:
  const uint8_t* ShadeMap(PixelSize size, float radius);

  uint64_t _deviceSerial = 0;
  TextureId _vignette = kNoTexture;
  float _vignetteRadius = -1;
  std::vector<uint8_t> _shade;  // the vignette at output size, for the one-pass grade
  PixelSize _shadeSize;
  float _shadeRadius = -1;
};

}  // namespace kw

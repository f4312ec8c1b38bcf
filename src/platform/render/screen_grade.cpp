/*
 * Lays a grade's multiply, add and vignette over the finished picture. Draw first offers all three
 * to the device as a single pass, and only if that is refused draws them as blended full-screen
 * quads. Both routes take the vignette's shape from the same function, cached as a byte map at
 * output size or as a small stretched texture.
 */
#include "platform/render/screen_grade.h"

#include <cmath>

#include "platform/render/draw_helpers.h"

namespace kw {
namespace {

// Rises from 0 at radius to 1 at the corners, smoothly; (u, v) from 0 to 1 across the output.
uint8_t Vignette(float u, float v, float radius) {
  // Distance is scaled so that a corner gives 1. With radius 0.55 the middle of a side lies at
  // 0.707, which gives t = 0.35, eased to 0.28 and stored as 72.
  float dx = u * 2 - 1, dy = v * 2 - 1;
  float d = std::sqrt(dx * dx + dy * dy) / std::sqrt(2.0f);
  // The floor of 0.01 keeps a radius of 1 from dividing by zero.
  float t = Mathf::Clamp01((d - radius) / std::max(0.01f, 1 - radius));
  t = t * t * (3 - 2 * t);
  return static_cast<uint8_t>(std::lround(t * 255));
}

Image VignetteImage(float radius) {
  const int w = 256, h = 144;
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      img.SetPixel(x, y, Color32(255, 255, 255, Vignette((x + 0.5f) / w, (y + 0.5f) / h, radius)));
  return img;
}

}  // namespace

const uint8_t* ScreenGradePainter::ShadeMap(PixelSize size, float radius) {
  if (_shadeSize != size || _shadeRadius != radius) {
    _shade.resize(static_cast<size_t>(size.width) * size.height);
    for (int y = 0; y < size.height; ++y)
      for (int x = 0; x < size.width; ++x)
        _shade[static_cast<size_t>(y) * size.width + x] =
            Vignette((x + 0.5f) / size.width, (y + 0.5f) / size.height, radius);
    _shadeSize = size;
    _shadeRadius = radius;
  }
  return _shade.data();
}

void ScreenGradePainter::Draw(RenderDevice& device, const ScreenGrade& grade) {
  PixelSize size = device.OutputSize();
  if (size.width <= 0 || size.height <= 0) return;
  RenderDevice::GradePass pass;
  pass.multiply = grade.multiply.WithAlpha(1);
  if (grade.add.a > 0) pass.add = Color(grade.add.r * grade.add.a, grade.add.g * grade.add.a, grade.add.b * grade.add.a, 1);
  if (grade.vignette > 0) {
    pass.shadeColor = grade.vignetteColor;
    pass.shadeAmount = Mathf::Clamp01(grade.vignette);
    pass.shade = ShadeMap(size, grade.vignetteRadius);
  }
  if (device.ApplyGrade(pass)) return;

  Rect screen{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
  if (grade.multiply != Color::white()) FillRect(device, screen, grade.multiply.WithAlpha(1), BlendMode::Multiply);
  // Goes in unscaled, unlike pass.add, because additive blending multiplies by alpha itself.
  if (grade.add.a > 0 && grade.add.r + grade.add.g + grade.add.b > 0) FillRect(device, screen, grade.add, BlendMode::Additive);
  if (grade.vignette > 0) {
    if (_deviceSerial != device.Serial() || _vignetteRadius != grade.vignetteRadius) {
      // Destroy the old texture only on the device that made it; under another serial the id means
      // nothing.
      if (_deviceSerial == device.Serial() && _vignette != kNoTexture) device.DestroyTexture(_vignette);
      _vignette = device.CreateTexture(VignetteImage(grade.vignetteRadius));
      _deviceSerial = device.Serial();
      _vignetteRadius = grade.vignetteRadius;
    }
    const Vector2 corners[4] = {{0, 0}, {screen.width, 0}, {screen.width, screen.height}, {0, screen.height}};
    DrawQuad(device, _vignette, corners, {0, 0, 1, 1}, grade.vignetteColor.WithAlpha(Mathf::Clamp01(grade.vignette)));
  }
}

}  // namespace kw

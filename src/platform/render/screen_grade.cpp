#include "platform/render/screen_grade.h"

#include <cmath>

#include "platform/render/draw_helpers.h"

namespace kw {
namespace {

// Alpha rises from 0 at radius to 1 at the corners, smoothly.
Image VignetteImage(float radius) {
  const int w = 256, h = 144;
  Image img(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
      float d = std::sqrt(dx * dx + dy * dy) / std::sqrt(2.0f);
      float t = Mathf::Clamp01((d - radius) / std::max(0.01f, 1 - radius));
      t = t * t * (3 - 2 * t);
      img.SetPixel(x, y, Color32(255, 255, 255, static_cast<uint8_t>(std::lround(t * 255))));
    }
  }
  return img;
}

}  // namespace

void ScreenGradePainter::Draw(RenderDevice& device, const ScreenGrade& grade) {
  PixelSize size = device.OutputSize();
  Rect screen{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
  if (grade.multiply != Color::white()) FillRect(device, screen, grade.multiply.WithAlpha(1), BlendMode::Multiply);
  if (grade.add.a > 0 && grade.add.r + grade.add.g + grade.add.b > 0) FillRect(device, screen, grade.add, BlendMode::Additive);
  if (grade.vignette > 0) {
    if (_deviceSerial != device.Serial() || _vignetteRadius != grade.vignetteRadius) {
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

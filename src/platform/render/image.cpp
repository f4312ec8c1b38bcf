/*
 * Stores pixels as tightly packed rows of four bytes and copies or recolours them. Copying goes
 * through the clipped Blit, which Crop also uses. The colour filters work on a copy, so the source
 * image stays as it was and alpha carries over.
 */
#include "platform/render/image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kw {

Image::Image(int width, int height, Color32 fill)
    : _width(std::max(0, width)), _height(std::max(0, height)), _pixels(static_cast<size_t>(_width) * _height * 4) {
  Fill(fill);
}

Color32 Image::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return {0, 0, 0, 0};
  const uint8_t* p = &_pixels[(static_cast<size_t>(y) * _width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Image::SetPixel(int x, int y, Color32 c) {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return;
  uint8_t* p = &_pixels[(static_cast<size_t>(y) * _width + x) * 4];
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

void Image::Fill(Color32 c) {
  for (size_t i = 0; i < _pixels.size(); i += 4) {
    _pixels[i] = c.r;
    _pixels[i + 1] = c.g;
    _pixels[i + 2] = c.b;
    _pixels[i + 3] = c.a;
  }
}

void Image::Blit(const Image& src, int x, int y) { Blit(src, {0, 0, src.Width(), src.Height()}, x, y); }

void Image::Blit(const Image& src, PixelRect from, int x, int y) {
  // Clip the source region to the source, then the destination to this image.
  int sx0 = std::max(0, from.x), sy0 = std::max(0, from.y);
  int sx1 = std::min(src.Width(), from.xMax()), sy1 = std::min(src.Height(), from.yMax());
  // What was clipped off the source's left or top shifts the target too: from.x = -2 starts at
  // source column 0 and lands two pixels further right.
  x += sx0 - from.x;
  y += sy0 - from.y;
  // x is negative here, so the subtraction moves the source start forward: x = -3 skips three
  // columns.
  if (x < 0) { sx0 -= x; x = 0; }
  if (y < 0) { sy0 -= y; y = 0; }
  sx1 = std::min(sx1, sx0 + (_width - x));
  sy1 = std::min(sy1, sy0 + (_height - y));
  // With no overlap it must stop here, before the row offsets below are formed from an empty
  // region.
  if (sx1 <= sx0 || sy1 <= sy0) return;
  size_t rowBytes = static_cast<size_t>(sx1 - sx0) * 4;
  for (int row = sy0; row < sy1; ++row) {
    std::memcpy(&_pixels[(static_cast<size_t>(y + row - sy0) * _width + x) * 4],
                &src._pixels[(static_cast<size_t>(row) * src._width + sx0) * 4], rowBytes);
  }
}

// The result has the size of r even where r reaches past this image; those pixels stay transparent
// black.
Image Image::Crop(PixelRect r) const {
  Image out(r.width, r.height);
  out.Blit(*this, r, 0, 0);
  return out;
}

Image Image::Grayscale() const {
  Image out = *this;
  for (size_t i = 0; i < out._pixels.size(); i += 4) {
    // The weights add up to 1000, so white stays 255, and the 500 rounds to the nearest value.
    int l = (299 * out._pixels[i] + 587 * out._pixels[i + 1] + 114 * out._pixels[i + 2] + 500) / 1000;
    out._pixels[i] = out._pixels[i + 1] = out._pixels[i + 2] = static_cast<uint8_t>(l);
  }
  return out;
}

Image Image::Desaturated(float amount) const {
  Image out = *this;
  // A scale of 0 to 256 makes both ends exact. At 0.5, t is 128, so a channel of 200 with
  // luminance 100 becomes 150.
  int t = static_cast<int>(std::lround(Mathf::Clamp01(amount) * 256));
  for (size_t i = 0; i < out._pixels.size(); i += 4) {
    int l = (299 * out._pixels[i] + 587 * out._pixels[i + 1] + 114 * out._pixels[i + 2] + 500) / 1000;
    for (int c = 0; c < 3; ++c) out._pixels[i + c] = static_cast<uint8_t>(out._pixels[i + c] + ((l - out._pixels[i + c]) * t) / 256);
  }
  return out;
}

Image Image::Silhouette() const {
  Image out = *this;
  for (size_t i = 0; i < out._pixels.size(); i += 4) out._pixels[i] = out._pixels[i + 1] = out._pixels[i + 2] = 255;
  return out;
}

}  // namespace kw

#pragma once
// An RGBA image in memory: straight (not premultiplied) alpha, 8 bits per channel, rows top to
// bottom, bytes in R, G, B, A order. Painted art, atlases and render snapshots all use it.
#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace kw {

// An 8-bit colour, the form pixels and vertices carry.
struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr Color32() = default;
  constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
  Color32(const Color& c) : r(c.R8()), g(c.G8()), b(c.B8()), a(c.A8()) {}  // NOLINT: a colour is a colour
  constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  constexpr bool operator==(const Color32&) const = default;
};

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  constexpr int xMax() const { return x + width; }
  constexpr int yMax() const { return y + height; }
  constexpr bool operator==(const PixelRect&) const = default;
};

struct PixelSize {
  int width = 0, height = 0;
  constexpr bool operator==(const PixelSize&) const = default;
};

class Image {
 public:
  Image() = default;
  Image(int width, int height, Color32 fill = Color32(0, 0, 0, 0));

  int Width() const { return _width; }
  int Height() const { return _height; }
  PixelSize Size() const { return {_width, _height}; }
  bool Empty() const { return _width == 0 || _height == 0; }
  int Pitch() const { return _width * 4; }
  uint8_t* Data() { return _pixels.data(); }
  const uint8_t* Data() const { return _pixels.data(); }

  // Out-of-range reads give transparent black; out-of-range writes are ignored.
  Color32 Pixel(int x, int y) const;
  void SetPixel(int x, int y, Color32 c);
  void Fill(Color32 c);

  // Copies src into this image with its top-left corner at (x, y), clipped; no blending.
  void Blit(const Image& src, int x, int y);
  // Copies a region of src; the region is clipped to src.
  void Blit(const Image& src, PixelRect from, int x, int y);
  Image Crop(PixelRect r) const;

  // Same alpha, colour replaced by its luminance (Rec. 601 weights).
  Image Grayscale() const;
  // Colour moved toward its luminance by amount in [0, 1].
  Image Desaturated(float amount) const;
  // Same alpha, colour white: the shape alone, for flashes and tinted overlays.
  Image Silhouette() const;

 private:
  int _width = 0, _height = 0;
  std::vector<uint8_t> _pixels;
};

}  // namespace kw

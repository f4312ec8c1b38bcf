#pragma once
// Which pairs of the 32 physics layers may touch. Symmetric; everything touches by default.
#include <array>
#include <cstdint>

namespace kw {

class LayerCollisionMatrix {
 public:
  static constexpr int LayerCount = 32;

  LayerCollisionMatrix() { _rows.fill(~0u); }

  // Out-of-range layers are ignored, never written past the table.
  void SetIgnore(int a, int b, bool ignore) {
    if (!Valid(a) || !Valid(b)) return;
    if (ignore) {
      _rows[a] &= ~(1u << b);
      _rows[b] &= ~(1u << a);
    } else {
      _rows[a] |= 1u << b;
      _rows[b] |= 1u << a;
    }
  }
  bool Collides(int a, int b) const { return Valid(a) && Valid(b) && (_rows[a] >> b) & 1u; }
  // The layers that layer a touches, as a mask.
  uint32_t Mask(int a) const { return Valid(a) ? _rows[a] : 0u; }
  void Reset() { _rows.fill(~0u); }

 private:
  static constexpr bool Valid(int l) { return l >= 0 && l < LayerCount; }
  std::array<uint32_t, LayerCount> _rows{};
};

}  // namespace kw

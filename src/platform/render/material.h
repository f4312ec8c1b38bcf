#pragma once
// How a sprite or UI image is shaded. Default shows the sprite as painted; Grayscale shows its
// luminance; Flash blends it toward a colour by an amount: lerp(sprite, colour, amount), with the
// sprite's own alpha.
#include <string_view>

#include "platform/core/math.h"

namespace kw {

class Material {
 public:
  enum class Kind { Default, Grayscale, Flash };

  static Material Default() { return Material(Kind::Default); }
  static Material Grayscale() { return Material(Kind::Grayscale); }
  static Material Flash(Color color = Color::white(), float amount = 0) {
    Material m(Kind::Flash);
    m._flashColor = color;
    m.SetFlashAmount(amount);
    return m;
  }

  Material() = default;
  Kind GetKind() const { return _kind; }
  Color FlashColor() const { return _flashColor; }
  void SetFlashColor(Color c) { _flashColor = c; }
  float FlashAmount() const { return _flashAmount; }
  void SetFlashAmount(float amount) { _flashAmount = Mathf::Clamp01(amount); }

  // Named properties, for tweens that animate a material float. Unknown names read 0 and
  // ignore writes.
  static constexpr std::string_view FlashAmountProperty = "_FlashAmount";
  float GetFloat(std::string_view name) const { return name == FlashAmountProperty ? _flashAmount : 0.0f; }
  void SetFloat(std::string_view name, float value) {
    if (name == FlashAmountProperty) SetFlashAmount(value);
  }

  bool operator==(const Material&) const = default;

 private:
  explicit Material(Kind kind) : _kind(kind) {}
  Kind _kind = Kind::Default;
  Color _flashColor = Color::white();
  float _flashAmount = 0;
};

}  // namespace kw

#pragma once
// Named layers 0..31. "Default" (0) and "UI" (5) always exist; the game registers its own.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kw {

class Layers {
 public:
  static constexpr int Count = 32;
  static void Register(int index, std::string name);
};

struct LayerMask {
  uint32_t value = 0;
  constexpr LayerMask() = default;
  constexpr explicit LayerMask(uint32_t v) : value(v) {}
  constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
  constexpr LayerMask operator|(LayerMask o) const { return LayerMask(value | o.value); }
  constexpr bool operator==(const LayerMask&) const = default;
  static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }
  static constexpr LayerMask Layer(int layer) { return LayerMask(1u << layer); }

  // -1 for an unknown name.
  static int NameToLayer(std::string_view name);
  // "" for an unnamed layer.
  static std::string LayerToName(int layer);
  // Unknown names are left out.
  static LayerMask GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace kw

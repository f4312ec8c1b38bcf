/*
 * Keeps one process-wide table of 32 layer names and turns names into indices, indices into names
 * and lists of names into bit masks. Lookups read the table as it stands, so a layer must be
 * registered before its name is used.
 */
#include "platform/core/layers.h"

#include <array>

namespace kw {

namespace {
std::array<std::string, Layers::Count>& Names() {
  static std::array<std::string, Layers::Count> names = [] {
    std::array<std::string, Layers::Count> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}
}  // namespace

void Layers::Register(int index, std::string name) {
  if (index < 0 || index >= Count) return;
  Names()[static_cast<size_t>(index)] = std::move(name);
}

int LayerMask::NameToLayer(std::string_view name) {
  auto& names = Names();
  for (int i = 0; i < Layers::Count; ++i) {
    // Unnamed slots are skipped, so an empty name gives -1 and not the first free slot.
    if (!names[static_cast<size_t>(i)].empty() && names[static_cast<size_t>(i)] == name) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= Layers::Count) return "";
  return Names()[static_cast<size_t>(layer)];
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (auto n : names) {
    int l = NameToLayer(n);
    // "Water" and "UI" give (1u << 4) | (1u << 5) = 48.
    if (l >= 0) mask.value |= 1u << l;
  }
  return mask;
}

}  // namespace kw

/*
 * Keeps the live Registries as a chain linked through _previous: construction makes the new one
 * current and destroying the current one restores its predecessor, so their lifetimes must nest.
 */
#include "platform/core/registries.h"

#include <spdlog/spdlog.h>

#include <cstdlib>

namespace kw {

Registries* Registries::s_current = nullptr;

Registries::Registries() : _previous(s_current) { s_current = this; }

Registries::~Registries() {
  if (s_current == this) s_current = _previous;
}

Registries* Registries::Current() { return s_current; }

Registries& Registries::Required(std::string_view what) {
  if (!s_current) {
    spdlog::critical("'{}' registered with no Registries alive", what);
    std::abort();
  }
  return *s_current;
}

}  // namespace kw

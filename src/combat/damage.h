#pragma once
// What a hit does: how much health it removes and of which kind. A Damage is only a record; the
// shooter (Shooting) or an AreaDamage applies it to a Health.
#include <cstdint>

#include "platform/core/component.h"

namespace kw {

class Damage : public Component {
 public:
  // Stored as a 32-bit integer; the kind of the killing hit picks the death animation.
  enum class Type : std::int32_t { Normal = 0, Gas = 1, Fire = 2 };

  Type DamageType = Type::Normal;
  // Health removed per hit.
  float CurrentDamage = 0;
};

const char* ToString(Damage::Type type);

}  // namespace kw

/*
 * Gives each damage type a fixed name, and "?" for a value outside the enum.
 */
#include "combat/damage.h"

namespace kw {

const char* ToString(Damage::Type type) {
  switch (type) {
    case Damage::Type::Normal: return "Normal";
    case Damage::Type::Gas: return "Gas";
    case Damage::Type::Fire: return "Fire";
  }
  return "?";
}

}  // namespace kw

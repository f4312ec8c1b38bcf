/*
 * Holds the fixed table that ties each sound's name to its family, settings and the function that
 * synthesises it. SoundRecipes exposes the whole table for walking, and FindSoundRecipe looks up
 * one row by name. Nothing is synthesised here: a row only stores a function pointer, to be called
 * with a random generator and a variant number. The table is constant and never changes, so the
 * span and the pointers handed out stay valid for the whole run.
 */
#include "audio/sound_recipes.h"

#include <array>

namespace kw {
namespace {
using F = SoundFamily;
// The array's size is deduced from its rows, so adding a sound takes one row here and a function
// declared in the header. Row position matters, since callers may rely on the documented order;
// put a new row where its number belongs. Names are lookup keys compared letter by letter, so
// "RewardRecieved" has to keep this spelling wherever it is used.
constexpr std::array kRecipes = {
    SoundRecipe{"StandardRifle", F::Effect, false, 3, recipes::StandardRifle},
    SoundRecipe{"AssaultRifle", F::Effect, false, 3, recipes::AssaultRifle},
    SoundRecipe{"Machinegun", F::Effect, true, 3, recipes::Machinegun},
    SoundRecipe{"SniperRifle", F::Effect, false, 3, recipes::SniperRifle},
    SoundRecipe{"SoldierDeath", F::Effect, false, 3, recipes::SoldierDeath},
    SoundRecipe{"SmallExplosion", F::Effect, false, 3, recipes::SmallExplosion},
    SoundRecipe{"StandardExplosion", F::Effect, false, 3, recipes::StandardExplosion},
    SoundRecipe{"VehicleExplosion", F::Effect, false, 2, recipes::VehicleExplosion},
    SoundRecipe{"Gas", F::Effect, true, 2, recipes::Gas},
    SoundRecipe{"Flamethrower", F::Effect, true, 2, recipes::Flamethrower},
    SoundRecipe{"VehicleEngine", F::Effect, true, 2, recipes::VehicleEngine},
    SoundRecipe{"Sandstorm", F::Effect, true, 2, recipes::Sandstorm},
    SoundRecipe{"Snowstorm", F::Effect, true, 2, recipes::Snowstorm},
    SoundRecipe{"Rain", F::Effect, true, 2, recipes::Rain},
    SoundRecipe{"Thunder", F::Effect, false, 3, recipes::Thunder},
    SoundRecipe{"StandardClick", F::Interface, false, 2, recipes::StandardClick},
    SoundRecipe{"BackClick", F::Interface, false, 2, recipes::BackClick},
    SoundRecipe{"ShopClick", F::Interface, false, 2, recipes::ShopClick},
    SoundRecipe{"UpgradeClick", F::Interface, false, 2, recipes::UpgradeClick},
    SoundRecipe{"ArmyClick", F::Interface, false, 2, recipes::ArmyClick},
    SoundRecipe{"ArmyUnitClick", F::Interface, false, 2, recipes::ArmyUnitClick},
    SoundRecipe{"RewardRecieved", F::Interface, false, 2, recipes::RewardRecieved},
    SoundRecipe{"LevelVictory", F::Interface, false, 2, recipes::LevelVictory},
    SoundRecipe{"LevelDefeat", F::Interface, false, 2, recipes::LevelDefeat},
    SoundRecipe{"SpawnUnitClick", F::Interface, false, 2, recipes::SpawnUnitClick},
    SoundRecipe{"TrenchAttackClick", F::Interface, false, 2, recipes::TrenchAttackClick},
    SoundRecipe{"TrenchAttackUnitClick", F::Interface, false, 2, recipes::TrenchAttackUnitClick},
    SoundRecipe{"TrenchRetreatClick", F::Interface, false, 2, recipes::TrenchRetreatClick},
    SoundRecipe{"TrenchToggleLockClick", F::Interface, false, 2, recipes::TrenchToggleLockClick},
    SoundRecipe{"TrenchToggleAttackMenuClick", F::Interface, false, 2,
                recipes::TrenchToggleAttackMenuClick},
    SoundRecipe{"Error", F::Interface, false, 2, recipes::Error},
    SoundRecipe{"Morse", F::Interface, false, 3, recipes::Morse},
    SoundRecipe{"PlaceItem", F::Interface, false, 2, recipes::PlaceItem},
    SoundRecipe{"SelectItem", F::Interface, false, 2, recipes::SelectItem},
};
}  // namespace

std::span<const SoundRecipe> SoundRecipes() { return kRecipes; }

// Linear search by exact, case-sensitive name; the first match wins. An unknown name gives null,
// which callers must check. The result points into the table and is not the caller's to free.
const SoundRecipe* FindSoundRecipe(std::string_view name) {
  for (const SoundRecipe& r : kRecipes)
    if (r.name == name) return &r;
  return nullptr;
}

}  // namespace kw

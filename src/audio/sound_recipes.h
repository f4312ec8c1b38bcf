#pragma once
// Recipes for every sound the game names. Variants of one sound differ in detail (pitch, timing, noise), never in kind.
#include <span>
#include <string_view>

#include "platform/audio/sound_recipe.h"

namespace kw {

// Battle effects first, then interface sounds, each in the order the game numbers them.
std::span<const SoundRecipe> SoundRecipes();
const SoundRecipe* FindSoundRecipe(std::string_view name);

namespace recipes {
// Battle effects (effect_recipes.cpp).
synth::Samples StandardRifle(synth::Rng& rng, int variant);
synth::Samples AssaultRifle(synth::Rng& rng, int variant);
synth::Samples Machinegun(synth::Rng& rng, int variant);
synth::Samples SniperRifle(synth::Rng& rng, int variant);
synth::Samples SoldierDeath(synth::Rng& rng, int variant);
synth::Samples SmallExplosion(synth::Rng& rng, int variant);
synth::Samples StandardExplosion(synth::Rng& rng, int variant);
synth::Samples VehicleExplosion(synth::Rng& rng, int variant);
synth::Samples Thunder(synth::Rng& rng, int variant);
// Looping battle effects (loop_recipes.cpp).
synth::Samples Gas(synth::Rng& rng, int variant);
synth::Samples Flamethrower(synth::Rng& rng, int variant);
synth::Samples VehicleEngine(synth::Rng& rng, int variant);
synth::Samples Sandstorm(synth::Rng& rng, int variant);
synth::Samples Snowstorm(synth::Rng& rng, int variant);
synth::Samples Rain(synth::Rng& rng, int variant);
// Interface sounds (interface_recipes.cpp).
synth::Samples StandardClick(synth::Rng& rng, int variant);
synth::Samples BackClick(synth::Rng& rng, int variant);
synth::Samples ShopClick(synth::Rng& rng, int variant);
synth::Samples UpgradeClick(synth::Rng& rng, int variant);
synth::Samples ArmyClick(synth::Rng& rng, int variant);
synth::Samples ArmyUnitClick(synth::Rng& rng, int variant);
synth::Samples RewardRecieved(synth::Rng& rng, int variant);
synth::Samples LevelVictory(synth::Rng& rng, int variant);
synth::Samples LevelDefeat(synth::Rng& rng, int variant);
synth::Samples SpawnUnitClick(synth::Rng& rng, int variant);
synth::Samples TrenchAttackClick(synth::Rng& rng, int variant);
synth::Samples TrenchAttackUnitClick(synth::Rng& rng, int variant);
synth::Samples TrenchRetreatClick(synth::Rng& rng, int variant);
synth::Samples TrenchToggleLockClick(synth::Rng& rng, int variant);
synth::Samples TrenchToggleAttackMenuClick(synth::Rng& rng, int variant);
synth::Samples Error(synth::Rng& rng, int variant);
synth::Samples Morse(synth::Rng& rng, int variant);
synth::Samples PlaceItem(synth::Rng& rng, int variant);
synth::Samples SelectItem(synth::Rng& rng, int variant);
}  // namespace recipes

}  // namespace kw

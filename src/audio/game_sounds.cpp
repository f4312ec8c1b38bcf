#include "audio/game_sounds.h"

#include "audio/sound_recipes.h"

namespace kw {

const SoundBank& GameSounds() {
  static const SoundBank bank(SoundRecipes());
  return bank;
}

}  // namespace kw

#include "audio/game_sounds.h"

#include <map>
#include <memory>
#include <string>

#include "audio/sound_recipes.h"

namespace kw {

const SoundBank& GameSounds() {
  static const SoundBank bank(SoundRecipes());
  return bank;
}

std::span<const AudioClipPtr> GameSoundVariants(std::string_view sound) {
  // One small bank per sound: making all of them at once costs about a tenth of a second, which
  // start-up must not pay for sounds a run may never play.
  static std::map<std::string, std::unique_ptr<SoundBank>, std::less<>> banks;
  auto it = banks.find(sound);
  if (it == banks.end()) {
    const SoundRecipe* recipe = FindSoundRecipe(sound);
    if (!recipe) return {};
    it = banks.emplace(std::string(sound), std::make_unique<SoundBank>(std::span(recipe, 1))).first;
  }
  return it->second->Variants(sound);
}

}  // namespace kw

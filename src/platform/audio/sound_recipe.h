#pragma once
// A recipe turns a seeded generator and a variant number into samples. The game owns its
// recipes; the engine only builds banks from them.
#include <string_view>

#include "platform/audio/synth.h"

namespace kw {

enum class SoundFamily { Effect, Interface };

struct SoundRecipe {
  std::string_view name;
  SoundFamily family;
  bool loop;
  int variants;
  synth::Samples (*make)(synth::Rng& rng, int variant);
};

}  // namespace kw

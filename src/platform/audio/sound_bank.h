#pragma once
// Sounds synthesised once from a list of recipes. Variant clips are named
// "<Sound>_<n>" (n from 1), which is also their file name when exported.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/sound_recipe.h"

namespace kw {

class SoundBank {
 public:
  static constexpr uint64_t kDefaultSeed = 1917;

  explicit SoundBank(std::span<const SoundRecipe> recipes, uint64_t seed = kDefaultSeed);

  // The variants of a sound, empty for a name the bank does not know.
  std::span<const AudioClipPtr> Variants(std::string_view sound) const;
  // One variant by index (0-based), or null.
  AudioClipPtr Variant(std::string_view sound, int index) const;
  // A clip by its own name ("Rain_2"), or null.
  AudioClipPtr FindClip(std::string_view clipName) const;
  const std::vector<AudioClipPtr>& AllClips() const { return _clips; }
  size_t SoundCount() const { return _sounds.size(); }

 private:
  struct Entry {
    std::string_view name;
    size_t first = 0;
    size_t count = 0;
  };
  std::vector<Entry> _sounds;
  std::vector<AudioClipPtr> _clips;
};

// Clip name of a variant: VariantName("Rain", 0) == "Rain_1".
std::string VariantName(std::string_view sound, int index);

}  // namespace kw

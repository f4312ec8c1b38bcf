/*
 * Makes the clips in the constructor and afterwards only looks them up. They lie in one list,
 * recipe by recipe, and each sound's entry holds its start and count there; the spans handed out
 * point into that list. Entries only view the recipe names, whose text must outlive the bank.
 */
#include "platform/audio/sound_bank.h"

#include <algorithm>

namespace kw {
namespace {
// Each variant gets its own stream, so adding a sound never changes the others.
uint64_t VariantSeed(uint64_t bankSeed, std::string_view sound, int index) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (char c : sound) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  // The index, counted from 1, goes into the top 16 bits, so variants of one sound differ: index 0
  // flips bit 48, index 1 bit 49.
  return h ^ (bankSeed * 0x9E3779B97F4A7C15ull) ^ (static_cast<uint64_t>(index + 1) << 48);
}
}  // namespace

std::string VariantName(std::string_view sound, int index) {
  return std::string(sound) + "_" + std::to_string(index + 1);
}

SoundBank::SoundBank(std::span<const SoundRecipe> recipes, uint64_t seed) {
  for (const SoundRecipe& recipe : recipes) {
    // After a recipe with 3 variants, the next entry starts at 3.
    Entry entry{recipe.name, _clips.size(), static_cast<size_t>(recipe.variants)};
    for (int v = 0; v < recipe.variants; ++v) {
      synth::Rng rng(VariantSeed(seed, recipe.name, v));
      _clips.push_back(
          std::make_shared<const AudioClip>(VariantName(recipe.name, v), recipe.make(rng, v), recipe.loop));
    }
    _sounds.push_back(entry);
  }
}

std::span<const AudioClipPtr> SoundBank::Variants(std::string_view sound) const {
  // If a name occurs twice, the first entry wins.
  for (const Entry& e : _sounds)
    if (e.name == sound) return std::span<const AudioClipPtr>(_clips).subspan(e.first, e.count);
  return {};
}

AudioClipPtr SoundBank::Variant(std::string_view sound, int index) const {
  auto variants = Variants(sound);
  if (index < 0 || static_cast<size_t>(index) >= variants.size()) return nullptr;
  return variants[index];
}

AudioClipPtr SoundBank::FindClip(std::string_view clipName) const {
  auto it = std::find_if(_clips.begin(), _clips.end(),
                         [&](const AudioClipPtr& c) { return c->Name() == clipName; });
  return it == _clips.end() ? nullptr : *it;
}

}  // namespace kw

#pragma once
// The bank every sound of the game plays from.
#include <span>
#include <string_view>

#include "platform/audio/sound_bank.h"

namespace kw {

// The whole bank, built from the game's recipes on first use (for export and tools).
const SoundBank& GameSounds();

// The variants of one sound, synthesised the first time that sound is asked for; empty for a
// name no recipe has. The clips are the same as the whole bank's (each variant has its own seed).
std::span<const AudioClipPtr> GameSoundVariants(std::string_view sound);

}  // namespace kw

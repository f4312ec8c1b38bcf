#pragma once
// The sounds of the game, synthesised from its recipes: one small bank per sound, made the first
// time that sound is asked for or, ahead of that, on a background thread behind the loading
// screen. Synthesis draws only from each variant's own seed, never from the game's random source.
#include <span>
#include <string_view>

#include "platform/audio/sound_bank.h"

namespace kw {

// The whole bank in one, built on its first call (for export and tools; the game never asks).
const SoundBank& GameSounds();

// The variants of one sound, made now unless they were already; empty for a name no recipe has.
// The clips are the same as the whole bank's (each variant has its own seed). Any thread.
std::span<const AudioClipPtr> GameSoundVariants(std::string_view sound);

// Starts making every sound not yet made on a thread of its own, interface sounds first (the
// title's clicks), then the battle's; once only. A sound asked for meanwhile is made at once by
// whoever asks, so nothing waits for the thread. The program's end stops it between sounds.
void MakeGameSoundsAhead();
// Every sound made (ahead or on first use).
bool GameSoundsMade();

}  // namespace kw

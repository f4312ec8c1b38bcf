#pragma once
// The bank every sound of the game plays from.
#include "platform/audio/sound_bank.h"

namespace kw {

// Built from the game's recipes on first use.
const SoundBank& GameSounds();

}  // namespace kw

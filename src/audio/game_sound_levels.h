#pragma once
// The game's own sound content for the audio manager: each sound's variants from the
// synthesised bank at the level the mix wants them.
#include <string_view>
#include <vector>

#include "audio/audio_manager.h"

namespace kw {

std::vector<SoundVariant> LoadGameSound(std::string_view soundName);

}  // namespace kw

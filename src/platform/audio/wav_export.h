#pragma once
// 16-bit PCM WAV files, so people and tools can listen to and measure our sounds.
#include <filesystem>

#include "platform/audio/audio_clip.h"
#include "platform/audio/sound_bank.h"

namespace kw {

bool WriteWav(const std::filesystem::path& file, const AudioClip& clip);
// Writes every variant of every sound of bank as <clip name>.wav into `dir`, creating it when
// needed. Logs how many were written.
bool ExportSounds(const SoundBank& bank, const std::filesystem::path& dir);

}  // namespace kw

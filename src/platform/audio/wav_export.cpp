/*
 * Turns clips into WAV files by writing the header field by field and then the samples, all
 * through the two little-endian helpers. ExportSounds walks the bank and gives up at the first
 * failure, leaving files already written in place.
 */
#include "platform/audio/wav_export.h"

#include <spdlog/spdlog.h>

#include <cstdint>
#include <fstream>
#include <system_error>

#include "platform/audio/sound_bank.h"

namespace kw {
namespace {
// Splits the value by shifts, so the file is little-endian on any host: 0x1234 is written as 34
// 12.
void Put16(std::ofstream& out, uint16_t v) {
  const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
  out.write(b, 2);
}
void Put32(std::ofstream& out, uint32_t v) {
  const char b[4] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff),
                     static_cast<char>((v >> 16) & 0xff), static_cast<char>(v >> 24)};
  out.write(b, 4);
}
}  // namespace

bool WriteWav(const std::filesystem::path& file, const AudioClip& clip) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  const std::vector<int16_t> pcm = clip.ToPcm16();
  const uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
  const uint32_t rate = static_cast<uint32_t>(clip.SampleRate());
  out.write("RIFF", 4);
  // Counts the bytes after this field: 4 for WAVE, 24 for the fmt chunk and 8 for the data header.
  // 44100 samples make 88200 data bytes and 88236 here.
  Put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);        // fmt chunk size
  Put16(out, 1);         // PCM
  Put16(out, 1);         // mono
  Put32(out, rate);
  Put32(out, rate * 2);  // bytes per second
  Put16(out, 2);         // block align
  Put16(out, 16);        // bits per sample
  out.write("data", 4);
  Put32(out, dataBytes);
  for (int16_t v : pcm) Put16(out, static_cast<uint16_t>(v));
  // A failed write leaves the stream in a failed state, so this one check covers all of them.
  return static_cast<bool>(out.flush());
}

bool ExportSounds(const SoundBank& bank, const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    spdlog::error("export-sounds: cannot create {}: {}", dir.string(), ec.message());
    return false;
  }
  size_t written = 0;
  for (const AudioClipPtr& clip : bank.AllClips()) {
    // The clip name becomes the file name, so names must be unique within the bank.
    const auto file = dir / (clip->Name() + ".wav");
    if (!WriteWav(file, *clip)) {
      spdlog::error("export-sounds: cannot write {}", file.string());
      return false;
    }
    ++written;
  }
  spdlog::info("export-sounds: wrote {} clips of {} sounds to {}", written, bank.SoundCount(), dir.string());
  return true;
}

}  // namespace kw

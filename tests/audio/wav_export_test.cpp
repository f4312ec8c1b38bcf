/*
 * Writes clips to a temporary folder and reads the files back as raw bytes, so the header and
 * samples are checked without any WAV reader. One test goes through a tiny clip byte by byte, the
 * next relies on file count, names and sizes for the whole bank, and the last makes the export
 * fail.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "audio/game_sounds.h"
#include "audio/sound_recipes.h"
#include "platform/audio/sound_bank.h"
#include "platform/audio/wav_export.h"

namespace kw {
namespace {

std::vector<uint8_t> ReadBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}
// Reads a little-endian value without checking bounds, so the size must be asserted first. The top
// byte is widened to unsigned before the shift because a value of 128 or more would otherwise
// reach the sign bit of an int.
uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t Le16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }

class WavExport : public ::testing::Test {
 protected:
  void SetUp() override {
    _dir = std::filesystem::temp_directory_path() /
           ("kw_wav_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left. The folder itself is not created here; each
    // test does so or leaves it to the export.
    std::filesystem::remove_all(_dir);
  }
  void TearDown() override { std::filesystem::remove_all(_dir); }
  std::filesystem::path _dir;
};

TEST_F(WavExport, WritesAPlayableMonoPcmFile) {
  AudioClip clip("Probe", {0.0f, 0.5f, -1.0f, 2.0f});
  std::filesystem::create_directories(_dir);
  ASSERT_TRUE(WriteWav(_dir / "probe.wav", clip));
  const auto b = ReadBytes(_dir / "probe.wav");
  // A 44-byte header, then four samples of two bytes each.
  ASSERT_EQ(b.size(), 44u + 8u);
  EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
  // The RIFF size leaves out the first eight bytes: 52 - 8 = 44.
  EXPECT_EQ(Le32(b, 4), 36u + 8u);
  EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(Le16(b, 20), 1);       // PCM
  EXPECT_EQ(Le16(b, 22), 1);       // mono
  EXPECT_EQ(Le32(b, 24), 44100u);
  EXPECT_EQ(Le16(b, 34), 16);
  EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
  EXPECT_EQ(Le32(b, 40), 8u);
  // 0.5 * 32767 is 16383.5, which rounds up. Samples begin at byte 44, so this is the second one.
  EXPECT_EQ(static_cast<int16_t>(Le16(b, 46)), 16384);   // 0.5 rounds to half scale
  EXPECT_EQ(static_cast<int16_t>(Le16(b, 48)), -32767);
  EXPECT_EQ(static_cast<int16_t>(Le16(b, 50)), 32767);   // beyond full scale is clamped
}

TEST_F(WavExport, ExportsEveryVariantOfTheBank) {
  // Neither folder level exists yet, so the export has to create both.
  ASSERT_TRUE(ExportSounds(GameSounds(), _dir / "nested" / "sounds"));
  const SoundBank& bank = GameSounds();
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(_dir / "nested" / "sounds")) {
    (void)entry;
    ++files;
  }
  // Comparing the count as well catches stray files, which the search by name below would miss.
  EXPECT_EQ(files, bank.AllClips().size());
  for (const AudioClipPtr& clip : bank.AllClips()) {
    const auto file = _dir / "nested" / "sounds" / (clip->Name() + ".wav");
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    EXPECT_EQ(std::filesystem::file_size(file), 44u + 2u * clip->SampleCount());
  }
}

TEST_F(WavExport, FailsCleanlyWhereItCannotWrite) {
  // A file standing where the directory should go.
  std::filesystem::create_directories(_dir);
  std::ofstream(_dir / "blocker") << "x";
  EXPECT_FALSE(ExportSounds(GameSounds(), _dir / "blocker" / "sounds"));
}

}  // namespace
}  // namespace kw

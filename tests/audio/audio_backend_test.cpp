/*
 * Checks two audio back ends through the same calls: Play hands out a voice id, and the other
 * calls address the voice by it. The null back end is tested as a recorder whose voices can be
 * looked up even after they stop. The SDL one runs in real time on its own thread, so its tests
 * either use voices that cannot end by themselves or poll with a limit.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "platform/audio/null_audio_backend.h"
#include "platform/audio/sdl_audio_backend.h"
#include "audio/game_sounds.h"
#include "audio/sound_recipes.h"
#include "platform/audio/sound_bank.h"

namespace kw {
namespace {

// The length is given as a sample count at 44100 a second, so 0.2 seconds makes 8820 samples.
AudioClipPtr Tone(const char* name, float seconds) {
  return std::make_shared<const AudioClip>(name, std::vector<float>(static_cast<size_t>(seconds * 44100), 0.1f));
}

TEST(NullAudioBackend, RecordsWhatItWasAskedToPlay) {
  NullAudioBackend backend;
  auto clip = Tone("Beep", 0.2f);
  // The settings are volume, pitch, loop and paused, in that order.
  const VoiceId a = backend.Play(clip, {0.5f, 1.2f, true, false});
  const VoiceId b = backend.Play(clip, {1.0f, 1.0f, false, true});
  ASSERT_NE(a, kNoVoice);
  ASSERT_NE(b, a);
  EXPECT_EQ(backend.Play(nullptr, {}), kNoVoice);

  const auto* va = backend.Find(a);
  ASSERT_NE(va, nullptr);
  EXPECT_EQ(va->clipName, "Beep");
  EXPECT_FLOAT_EQ(va->volume, 0.5f);
  EXPECT_FLOAT_EQ(va->pitch, 1.2f);
  EXPECT_TRUE(va->loop);
  EXPECT_TRUE(backend.Find(b)->paused);

  backend.SetVolume(a, 0.25f);
  backend.SetPaused(b, false);
  backend.Stop(a);
  // A stopped voice can still be looked up with its last settings; it has merely ceased to be
  // active.
  EXPECT_FLOAT_EQ(backend.Find(a)->volume, 0.25f);
  EXPECT_FALSE(backend.Find(b)->paused);
  EXPECT_FALSE(backend.IsActive(a));
  EXPECT_TRUE(backend.IsActive(b));
  ASSERT_EQ(backend.ActiveVoices().size(), 1u);
  EXPECT_EQ(backend.ActiveVoices()[0].id, b);
  // Two entries, not three: the refused null clip left no record.
  EXPECT_EQ(backend.History().size(), 2u);

  backend.StopAll();
  EXPECT_TRUE(backend.ActiveVoices().empty());
  // Unknown voices are ignored.
  backend.Stop(999);
  backend.SetVolume(999, 1.0f);
  EXPECT_FALSE(backend.IsActive(999));
}

TEST(NullAudioBackend, ALongRunForgetsFinishedVoicesButKeepsLiveOnes) {
  NullAudioBackend backend;
  auto clip = Tone("Shot", 0.01f);
  const VoiceId loop = backend.Play(clip, {1.0f, 1.0f, true, false});
  // The loop is older than all 10000 stopped voices, so dropping the oldest records without
  // looking at their state would lose it.
  for (int i = 0; i < 10000; ++i) backend.Stop(backend.Play(clip, {}));
  EXPECT_LT(backend.History().size(), 5000u);
  EXPECT_TRUE(backend.IsActive(loop));
  EXPECT_NE(backend.Find(loop), nullptr);
}

// The real mixer on SDL's dummy driver: no sound card needed, the mixing thread still runs.
class SdlAudioBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL reads this variable when audio is opened, so it is set before Open; the 1 replaces a
    // driver already named in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!_backend.Open()) GTEST_SKIP() << "no SDL audio: " << SDL_GetError();
  }
  SdlAudioBackend _backend;
};

TEST_F(SdlAudioBackendTest, PlaysPausesAndStopsVoices) {
  auto rifle = GameSounds().Variant("StandardRifle", 0);
  auto rain = GameSounds().Variant("Rain", 0);
  const VoiceId shot = _backend.Play(rifle, {0.8f, 1.0f, false, false});
  const VoiceId loop = _backend.Play(rain, {0.5f, 0.9f, true, true});
  ASSERT_NE(shot, kNoVoice);
  ASSERT_NE(loop, kNoVoice);
  EXPECT_TRUE(_backend.IsActive(shot));
  EXPECT_TRUE(_backend.IsActive(loop));
  _backend.SetPaused(loop, false);
  _backend.SetVolume(loop, 0.2f);
  _backend.Stop(shot);
  EXPECT_FALSE(_backend.IsActive(shot));
  EXPECT_TRUE(_backend.IsActive(loop));
  _backend.StopAll();
  EXPECT_FALSE(_backend.IsActive(loop));
}

TEST_F(SdlAudioBackendTest, AOneShotEndsByItselfAndItsChannelIsReused) {
  auto blip = Tone("Blip", 0.02f);
  const VoiceId v = _backend.Play(blip, {});
  ASSERT_NE(v, kNoVoice);
  // Up to 100 waits of 10 ms give a 20 ms clip about a second to end, and a voice that never ends
  // fails the test instead of hanging it.
  for (int i = 0; i < 100 && _backend.IsActive(v); ++i) SDL_Delay(10);
  EXPECT_FALSE(_backend.IsActive(v));
  // Every channel can be taken; one more is refused rather than cutting a voice off.
  std::vector<VoiceId> voices;
  auto held = Tone("Held", 1.0f);
  // Looped and paused, these voices cannot run out and free a channel while the test still needs
  // them all taken.
  for (int i = 0; i < SdlAudioBackend::kChannels; ++i) voices.push_back(_backend.Play(held, {1.0f, 1.0f, true, true}));
  for (VoiceId id : voices) EXPECT_NE(id, kNoVoice);
  EXPECT_EQ(_backend.Play(held, {}), kNoVoice);
  // Stopping an old voice whose channel went to someone else leaves the new one alone.
  _backend.Stop(v);
  for (VoiceId id : voices) EXPECT_TRUE(_backend.IsActive(id));
}

}  // namespace
}  // namespace kw

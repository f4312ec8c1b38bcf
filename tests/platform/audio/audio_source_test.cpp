/*
 * Tests audio sources against a back end whose active voices can be read back. A test makes
 * sources in the fixture's engine, drives them with Play, PlayOneShot or the listener's static
 * pause and volume, then checks what the device holds. The harness moves time on in set spans, so
 * the end of a sound is found by running just past its length.
 */
#include <gtest/gtest.h>

#include "harness/game_harness.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/core/game_object.h"
#include "platform/time/time.h"

namespace kw {
namespace {

// The samples are all zero because only the length matters here: 0.5 s gives 22050 of them, and
// the cast drops any fraction.
AudioClipPtr Clip(const char* name, float seconds) {
  return std::make_shared<const AudioClip>(name, std::vector<float>(static_cast<size_t>(seconds * 44100), 0.0f));
}

class AudioSourceTest : public ::testing::Test {
 protected:
  NullAudioBackend& Device() {
    // The cast is unchecked, so it holds only while the engine's back end really is a
    // NullAudioBackend.
    return static_cast<NullAudioBackend&>(_harness.engine().System<AudioSystem>().Backend());
  }
  // Returns a reference to _last, which the next call overwrites, so read the fields before
  // calling again. A wrong count fails the test without stopping it, and an empty list yields a
  // default voice so the caller's reads stay valid.
  const NullAudioBackend::Voice& Only() {
    auto voices = Device().ActiveVoices();
    EXPECT_EQ(voices.size(), 1u);
    _last = voices.empty() ? NullAudioBackend::Voice{} : voices[0];
    return _last;
  }
  AudioSource& MakeSource(const char* name) { return CreateObject(name).AddComponent<AudioSource>(); }

  GameHarness _harness;
  NullAudioBackend::Voice _last;
  // The RunFor spans below are chosen around this half second, so a new length needs new spans.
  AudioClipPtr _shot = Clip("Shot", 0.5f);
  AudioClipPtr _rain = Clip("Rain", 2.0f);
};

TEST_F(AudioSourceTest, PlayHandsTheDeviceTheClipWithItsSettings) {
  AudioSource& s = MakeSource("Weather");
  s.SetClip(_rain);
  s.SetLoop(true);
  s.SetVolume(0.5f);
  s.SetPitch(1.25f);
  s.Play();
  const auto& v = Only();
  EXPECT_EQ(v.clipName, "Rain");
  EXPECT_TRUE(v.loop);
  EXPECT_FLOAT_EQ(v.volume, 0.5f);
  EXPECT_FLOAT_EQ(v.pitch, 1.25f);
  EXPECT_FALSE(v.paused);
  EXPECT_TRUE(s.IsPlaying());

  // Play again restarts: still one voice. A loop never runs out.
  s.Play();
  Only();
  // Ten seconds is five times the clip's two, so a voice that did not loop would have ended.
  _harness.RunFor(10.0);
  EXPECT_TRUE(s.IsPlaying());
  s.SetVolume(0.2f);
  EXPECT_FLOAT_EQ(Only().volume, 0.2f);
}

TEST_F(AudioSourceTest, AOneShotEndsWhenItsLengthHasPassedInUnscaledTime) {
  AudioSource& s = MakeSource("Effects");
  s.SetVolume(0.8f);
  Time::SetTimeScale(0.0f);  // a paused game clock does not hold sounds back
  s.PlayOneShot(_shot, 0.5f);
  // The source's volume and the shot's own scale multiply: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(Only().volume, 0.4f);
  EXPECT_FALSE(Only().loop);
  _harness.RunFor(0.4);
  EXPECT_TRUE(s.IsPlaying());
  // This brings the total to 0.55 s, just past the clip's 0.5 s.
  _harness.RunFor(0.15);
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_TRUE(Device().ActiveVoices().empty());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndPitchSetsTheirSpeed) {
  AudioSource& s = MakeSource("Effects");
  s.PlayOneShot(_shot);
  s.PlayOneShot(_shot, 2.0f);  // the level is capped at full
  ASSERT_EQ(Device().ActiveVoices().size(), 2u);
  EXPECT_FLOAT_EQ(Device().ActiveVoices()[1].volume, 1.0f);
  // Stop ends one-shots too, not just the clip started by Play.
  s.Stop();
  EXPECT_TRUE(Device().ActiveVoices().empty());

  s.SetPitch(2.0f);
  s.PlayOneShot(_shot);
  // At pitch 2 the clip lasts 0.5 / 2 = 0.25 s, so 0.3 s is enough.
  _harness.RunFor(0.3);  // half a second of clip at double speed
  EXPECT_FALSE(s.IsPlaying());
}

TEST_F(AudioSourceTest, ListenerPauseHoldsEverySourceExceptThoseThatIgnoreIt) {
  AudioSource& fx = MakeSource("Effects");
  AudioSource& ui = MakeSource("Interface");
  ui.SetIgnoreListenerPause(true);
  fx.PlayOneShot(_shot);
  _harness.RunFor(0.25);

  AudioListener::SetPause(true);
  EXPECT_TRUE(AudioListener::Pause());
  ui.PlayOneShot(_shot);
  fx.SetClip(_rain);
  fx.SetLoop(true);
  fx.Play();  // started during the pause: held from the start
  // Voice 1 is the shot fx started first. It and the rain must be held, while the shot from ui,
  // which has the same clip name, must not be; hence the check by id.
  for (const auto& v : Device().ActiveVoices()) EXPECT_EQ(v.paused, v.clipName == "Rain" || v.id == 1) << v.clipName;

  // The click plays out on time while the held shot keeps its remaining quarter second.
  _harness.RunFor(1.0);
  EXPECT_FALSE(ui.IsPlaying());
  // A source held by the listener still counts as playing, whereas its own Pause makes IsPlaying
  // false.
  EXPECT_TRUE(fx.IsPlaying());
  ASSERT_EQ(Device().ActiveVoices().size(), 2u);

  AudioListener::SetPause(false);
  for (const auto& v : Device().ActiveVoices()) EXPECT_FALSE(v.paused);
  // The held shot had 0.25 s left, so it ends within this span and only the loop remains.
  _harness.RunFor(0.3);
  auto left = Device().ActiveVoices();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].clipName, "Rain");
}

TEST_F(AudioSourceTest, ChangingIgnorePauseTakesEffectAtOnce) {
  AudioSource& s = MakeSource("Music");
  s.SetClip(_rain);
  s.SetLoop(true);
  s.Play();
  AudioListener::SetPause(true);
  EXPECT_TRUE(Only().paused);
  s.SetIgnoreListenerPause(true);
  EXPECT_FALSE(Only().paused);
  s.SetIgnoreListenerPause(false);
  EXPECT_TRUE(Only().paused);
  // The source's own pause holds it even when it ignores the listener's.
  AudioListener::SetPause(false);
  s.SetIgnoreListenerPause(true);
  s.Pause();
  EXPECT_TRUE(Only().paused);
  EXPECT_FALSE(s.IsPlaying());
  s.UnPause();
  EXPECT_FALSE(Only().paused);
}

TEST_F(AudioSourceTest, ListenerVolumeScalesEverySourceIncludingTheInterface) {
  AudioSource& fx = MakeSource("Effects");
  AudioSource& ui = MakeSource("Interface");
  ui.SetIgnoreListenerPause(true);
  fx.SetVolume(0.5f);
  fx.SetClip(_rain);
  fx.SetLoop(true);
  fx.Play();
  AudioListener::SetVolume(0.0f);
  ui.PlayOneShot(_shot);
  // Covers both a voice already sounding when the volume changed and one started afterwards.
  for (const auto& v : Device().ActiveVoices()) EXPECT_EQ(v.volume, 0.0f) << v.clipName;
  AudioListener::SetVolume(1.0f);
  for (const auto& v : Device().ActiveVoices()) EXPECT_FLOAT_EQ(v.volume, v.clipName == "Rain" ? 0.5f : 1.0f);
  AudioListener::SetVolume(3.0f);
  EXPECT_FLOAT_EQ(AudioListener::Volume(), 1.0f);
}

TEST_F(AudioSourceTest, ClearingTheClipSilencesTheLoopButNotOneShots) {
  AudioSource& s = MakeSource("Gunner");
  s.SetClip(_rain);
  s.SetLoop(true);
  s.Play();
  s.PlayOneShot(_shot);
  s.SetClip(nullptr);
  EXPECT_EQ(Only().clipName, "Shot");
  s.Play();  // no clip: nothing
  EXPECT_EQ(Device().ActiveVoices().size(), 1u);
}

TEST_F(AudioSourceTest, DisabledInactiveOrDestroyedSourcesFallSilent) {
  AudioSource& s = MakeSource("Tank");
  s.SetClip(_rain);
  s.SetLoop(true);
  s.SetEnabled(false);
  s.Play();
  s.PlayOneShot(_shot);
  EXPECT_TRUE(Device().ActiveVoices().empty());

  s.SetEnabled(true);
  s.Play();
  s.SetEnabled(false);
  EXPECT_TRUE(Device().ActiveVoices().empty());
  EXPECT_FALSE(s.IsPlaying());

  s.SetEnabled(true);
  s.Play();
  s.gameObject().SetActive(false);
  EXPECT_TRUE(Device().ActiveVoices().empty());

  s.gameObject().SetActive(true);
  s.Play();
  Destroy(s.gameObject());
  // Destroy waits for the end of the frame, so a step has to run before the voice is gone.
  _harness.Step();
  EXPECT_TRUE(Device().ActiveVoices().empty());
  // The system's own count must drop as well, not just the device's list.
  EXPECT_EQ(_harness.engine().System<AudioSystem>().VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, ANewBackEndTakesOverWhatIsSounding) {
  AudioSource& s = MakeSource("Weather");
  s.SetClip(_rain);
  s.SetLoop(true);
  s.SetVolume(0.3f);
  s.Play();
  auto fresh = std::make_unique<NullAudioBackend>();
  // Taken before the move: ownership passes to the system, but the object stays where it is, so
  // the reference remains good.
  NullAudioBackend& next = *fresh;
  _harness.engine().System<AudioSystem>().SetBackend(std::move(fresh));
  ASSERT_EQ(next.ActiveVoices().size(), 1u);
  EXPECT_FLOAT_EQ(next.ActiveVoices()[0].volume, 0.3f);
  EXPECT_TRUE(next.ActiveVoices()[0].loop);
  // Stop has to reach the new device, so the source must not hold on to the old one's voice.
  s.Stop();
  EXPECT_TRUE(next.ActiveVoices().empty());
}

}  // namespace
}  // namespace kw

/*
 * Exercises the audio manager's limits on copies of one clip, its pausing, its stored on/off
 * switch and its sound bank. Most tests use a fixture that puts a manager with short silent clips
 * into a headless engine, ask for sounds and then compare two views: ClipsPlaying, the manager's
 * own count, and Sounding, the voices on the null device. The harness moves time forward by hand,
 * so releases happen at chosen moments. The tests of start-up and of the real bank build their own
 * manager without the replaced loader.
 */
#include "audio/audio_manager.h"

#include <gtest/gtest.h>

#include "audio/button_on_click_sound_ui.h"
#include "audio/sound_recipes.h"
#include "audio/play_sound_on_enable_ui.h"
#include "harness/game_harness.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/core/engine.h"
#include "platform/core/ref.h"
#include "platform/core/scene_manager.h"
#include "platform/storage/player_prefs.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"

namespace kw {
namespace {

using FX = AudioManager::SoundFX::Sound;
using UI = AudioManager::SoundUI::Sound;

// Silence is enough, as the tests look at names, counts and settings. Half a second is 22050
// samples.
AudioClipPtr Clip(const std::string& name, float seconds) {
  return std::make_shared<const AudioClip>(name, std::vector<float>(static_cast<size_t>(seconds * 44100), 0.0f));
}

// A manager whose every sound is one half-second clip named "<Sound>_1", so identical requests
// hit one count.
class AudioManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { MakeManager(); }

  void MakeManager() {
    GameObject& object = CreateObject("Managers");
    // Keeps the manager alive through the scene change that one of the tests makes.
    DontDestroyOnLoad(object);
    manager = &object.AddComponent<AudioManager>();
    // Replaces the real recipes. Volume 0.7 and pitch 1.2 differ from the default of 1, so a test
    // can see whether a variant's settings reached the source.
    manager->SetSoundLoader([](std::string_view sound) {
      return std::vector<SoundVariant>{{Clip(std::string(sound) + "_1", 0.5f), 0.7f, 1.2f}};
    });
    harness.Step();  // first frame: the manager starts
  }

  // The cast holds only while the harness runs the engine on the null backend.
  NullAudioBackend& Device() { return static_cast<NullAudioBackend&>(harness.engine().System<AudioSystem>().Backend()); }
  // Counts device voices by clip name, so a request the manager counted but never played, or the
  // reverse, shows up as a difference from ClipsPlaying.
  int Sounding(const std::string& clip) {
    int n = 0;
    for (const auto& v : Device().ActiveVoices()) n += v.clipName == clip;
    return n;
  }
  AudioSource& UnitSource(const char* name) { return CreateObject(name).AddComponent<AudioSource>(); }

  GameHarness harness;
  AudioManager* manager = nullptr;
};

TEST_F(AudioManagerTest, OneShotsOfAClipStopAtFourUntilTheFirstHasEnded) {
  // One request more than the limit of four; the fifth is dropped, not queued.
  for (int i = 0; i < 5; ++i) manager->PlayOneShotSoundManaged(FX::StandardRifle);
  EXPECT_EQ(manager->ClipsPlaying("StandardRifle_1"), 4);
  EXPECT_EQ(Sounding("StandardRifle_1"), 4);
  // Another clip has its own count.
  manager->PlayOneShotSoundManaged(FX::SoldierDeath);
  EXPECT_EQ(manager->ClipsPlaying("SoldierDeath_1"), 1);

  // Two extra frames give the release room to fall on a frame after the clip's end.
  harness.RunFor(0.5 + 2 * GameHarness::FrameTime);
  EXPECT_EQ(manager->ClipsPlaying("StandardRifle_1"), 0);  // released after the clip's length
  manager->PlayOneShotSoundManaged(FX::StandardRifle);
  EXPECT_EQ(manager->ClipsPlaying("StandardRifle_1"), 1);
  EXPECT_FLOAT_EQ(Device().ActiveVoices().back().volume, 0.7f);
}

// At 4x a clip's length passes four times over in game time while it sounds once: its copies
// count until it has ended, so a sped-up battle does not stack them.
TEST_F(AudioManagerTest, AtFourTimesACopyCountsUntilItsClipHasEnded) {
  manager->PlayOneShotSoundManaged(FX::StandardRifle);
  auto fourTimes = [&](double realSeconds) {
    // Each pass is one real frame of 1/60 second, split into four ticks that each advance game
    // time by 1/60 and real time by 1/240. For 0.25 seconds that makes 15 passes and 60 ticks: one
    // second of game time, twice the clip's length, in a quarter second of real time.
    for (int i = 0; i < static_cast<int>(realSeconds * 60); ++i)
      for (int k = 0; k < 4; ++k) harness.engine().Tick(FrameTimes{1.0 / 60, 1.0 / 240, k == 3});
  };
  fourTimes(0.25);  // a second of game time
  EXPECT_EQ(manager->ClipsPlaying("StandardRifle_1"), 1);
  // Brings the real time to 0.55 seconds, past the clip's half second.
  fourTimes(0.3);
  EXPECT_EQ(manager->ClipsPlaying("StandardRifle_1"), 0);
}

TEST_F(AudioManagerTest, CountsArePerClipNameSoEachVariantHasItsOwn) {
  // Writes two variants straight into the first entry, StandardRifle, in place of the one the
  // loader would supply.
  manager->SoundsFX[0].AudioSources = {{Clip("StandardRifle_1", 0.5f)}, {Clip("StandardRifle_2", 0.5f)}};
  // Forty requests are ten times the limit of one clip, so both variants fill up even if the picks
  // fall unevenly.
  for (int i = 0; i < 40; ++i) manager->PlayOneShotSoundManaged(FX::StandardRifle);
  EXPECT_EQ(manager->ClipsPlaying("StandardRifle_1"), 4);
  EXPECT_EQ(manager->ClipsPlaying("StandardRifle_2"), 4);
}

TEST_F(AudioManagerTest, TheThirdLoopOfAClipStaysSilentAndItsStopChangesNoCount) {
  AudioSource& first = UnitSource("Gunner1");
  AudioSource& second = UnitSource("Gunner2");
  AudioSource& third = UnitSource("Gunner3");
  // Loops are limited to two copies of a clip, so the third request is refused.
  for (AudioSource* s : {&first, &second, &third}) manager->PlayLoopingSoundManaged(FX::Machinegun, *s);
  EXPECT_EQ(manager->ClipsPlaying("Machinegun_1"), 2);
  EXPECT_EQ(Sounding("Machinegun_1"), 2);
  EXPECT_TRUE(first.IsPlaying());
  EXPECT_TRUE(first.Loop());
  EXPECT_FLOAT_EQ(first.Volume(), 0.7f);
  EXPECT_FLOAT_EQ(first.Pitch(), 1.2f);
  // The refused source was given no clip, so its stop below has nothing to release. If that stop
  // lowered the count all the same, a further loop could start over the two still sounding.
  EXPECT_FALSE(third.Clip());

  manager->StopLoopingSoundManaged(third);
  EXPECT_EQ(manager->ClipsPlaying("Machinegun_1"), 2);
  manager->StopLoopingSoundManaged(first);
  EXPECT_EQ(manager->ClipsPlaying("Machinegun_1"), 1);
  EXPECT_FALSE(first.Clip());
  // Stopping puts the source back to its defaults, so a later user does not inherit this sound's
  // loop, volume or pitch.
  EXPECT_FALSE(first.Loop());
  EXPECT_FLOAT_EQ(first.Volume(), 1.0f);
  EXPECT_FLOAT_EQ(first.Pitch(), 1.0f);
  EXPECT_EQ(Sounding("Machinegun_1"), 1);
  // Loops are released only by their stop, never by time.
  harness.RunFor(3.0);
  // Three seconds are six clip lengths, ample for a timed release to show itself.
  EXPECT_EQ(manager->ClipsPlaying("Machinegun_1"), 1);
}

TEST_F(AudioManagerTest, AOneShotAndALoopOfOneClipShareACount) {
  AudioSource& gunner = UnitSource("Gunner");
  manager->PlayOneShotSoundManaged(FX::Machinegun);
  manager->PlayLoopingSoundManaged(FX::Machinegun, gunner);
  EXPECT_EQ(manager->ClipsPlaying("Machinegun_1"), 2);
  AudioSource& late = UnitSource("Late");
  // The count is already two, one one-shot and one loop, which is the limit for starting a loop.
  manager->PlayLoopingSoundManaged(FX::Machinegun, late);  // the one-shot fills the second place
  EXPECT_FALSE(late.Clip());
  // Two of these three bring the count from two to four; the last is dropped.
  for (int i = 0; i < 3; ++i) manager->PlayOneShotSoundManaged(FX::Machinegun);
  EXPECT_EQ(manager->ClipsPlaying("Machinegun_1"), 4);  // one-shots may join up to four
}

TEST_F(AudioManagerTest, PausedCountsHoldAndInterfaceSoundsPlayWhileEffectsArePaused) {
  manager->PlayOneShotSoundManaged(FX::StandardRifle);
  Time::SetTimeScale(0);
  AudioManager::SetAudioPaused(true);
  harness.RunFor(2.0);
  // Two seconds of stopped game time, four times the clip's length, release nothing.
  EXPECT_EQ(manager->ClipsPlaying("StandardRifle_1"), 1);  // releases wait in game time
  manager->PlayOneShotSoundManaged(UI::StandardClick);

  // Both flags start false, so a voice missing from the device fails the test just as a wrongly
  // paused one does.
  bool clickHeard = false, shotHeld = false;
  for (const auto& v : Device().ActiveVoices()) {
    if (v.clipName == "StandardClick_1") clickHeard = !v.paused;
    if (v.clipName == "StandardRifle_1") shotHeld = v.paused;
  }
  EXPECT_TRUE(clickHeard);
  EXPECT_TRUE(shotHeld);
  EXPECT_TRUE(manager->AudioSourceUI()->IgnoreListenerPause());
  // Interface sounds are never counted or limited.
  for (int i = 0; i < 6; ++i) manager->PlayOneShotSoundManaged(UI::StandardClick);
  EXPECT_EQ(manager->ClipsPlaying("StandardClick_1"), 0);
  // One click from before and six from the loop; no frame has run in between, so none has ended.
  EXPECT_EQ(Sounding("StandardClick_1"), 7);
}

TEST_F(AudioManagerTest, ASceneChangeClearsCountsAndTheirPendingReleases) {
  // The scene builds nothing, so the test sees only what the change itself does to the manager.
  SceneManager::RegisterScene("AudioManagerTestScene", [] {});
  // Two loops fill the places for loops of this clip, so a later one can start only if the change
  // clears the count.
  manager->PlayLoopingSoundManaged(FX::Rain, UnitSource("Weather"));
  manager->PlayLoopingSoundManaged(FX::Rain, UnitSource("MoreWeather"));
  for (int i = 0; i < 4; ++i) manager->PlayOneShotSoundManaged(FX::Thunder);

  // The manager outlives the load, so its counts have to be reset and do not just vanish with it.
  harness.LoadScene("AudioManagerTestScene");
  EXPECT_EQ(manager->ClipsPlaying("Rain_1"), 0);
  AudioSource& fresh = UnitSource("Fresh");
  manager->PlayLoopingSoundManaged(FX::Rain, fresh);
  EXPECT_TRUE(fresh.Clip());  // the old loops no longer block it

  harness.RunFor(0.25);
  // The old thunders would be released about 0.5 seconds after they began. This one starts about
  // halfway there and is checked near 0.6, when it still has time to run: a leftover release would
  // already have lowered its count to 0.
  manager->PlayOneShotSoundManaged(FX::Thunder);
  harness.RunFor(0.35);  // past the old thunders' ends: their releases must not take the new one's
  EXPECT_EQ(manager->ClipsPlaying("Thunder_1"), 1);
}

TEST_F(AudioManagerTest, TheStoredSwitchSilencesTheListenerAndToggles) {
  EXPECT_TRUE(manager->IsAudioEnabled());
  EXPECT_FLOAT_EQ(AudioListener::Volume(), 1.0f);
  manager->ToggleAudio();
  EXPECT_FALSE(manager->IsAudioEnabled());
  EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.0f);
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(PlayerPrefs::GetInt("AudioEnabled", -1), 0);
  manager->ToggleAudio();
  EXPECT_EQ(PlayerPrefs::GetInt("AudioEnabled", -1), 1);
  EXPECT_FLOAT_EQ(AudioListener::Volume(), 1.0f);
}

TEST(AudioManagerStartTest, StoredOffStartsSilentAndAnyValueButOneCountsAsOff) {
  // A fresh harness for each value keeps the engine and its state apart. The 2 shows that only
  // exactly 1 means on, and that toggling from it stores 1.
  for (int stored : {0, 2}) {
    GameHarness harness;
    // Stored before the manager is added: the volume is checked without running a frame, so the
    // manager has to read the setting as it is created.
    PlayerPrefs::SetInt("AudioEnabled", stored);
    AudioManager& manager = CreateObject("Managers").AddComponent<AudioManager>();
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.0f);
    EXPECT_FALSE(manager.IsAudioEnabled());
    manager.ToggleAudio();
    EXPECT_EQ(PlayerPrefs::GetInt("AudioEnabled"), 1);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 1.0f);
  }
}

TEST_F(AudioManagerTest, ASecondManagerRemovesItselfAndTheFirstKeepsItsCounts) {
  manager->PlayOneShotSoundManaged(FX::StandardRifle);
  // Held by Ref, since the component is gone after the next frame and a plain reference would then
  // dangle.
  Ref<AudioManager> second = CreateObject("More").AddComponent<AudioManager>();
  EXPECT_FALSE(second->AudioSourceFX());  // it made no sources of its own
  harness.Step();
  EXPECT_FALSE(second);
  // The copy's removal must not clear the shared Instance, which still belongs to the first
  // manager.
  EXPECT_EQ(AudioManager::Instance, manager);
  EXPECT_EQ(manager->ClipsPlaying("StandardRifle_1"), 1);
}

TEST_F(AudioManagerTest, AMissingVariantPlaysNothing) {
  // The entry has a variant, but its clip is null, unlike an entry with no variants at all.
  manager->SoundsFX[0].AudioSources = {{nullptr}};
  manager->PlayOneShotSoundManaged(FX::StandardRifle);
  EXPECT_TRUE(Device().ActiveVoices().empty());
}

TEST(AudioManagerBankTest, TheGameBankGivesEverySoundItsVariantsOnFirstUse) {
  GameHarness harness;
  AudioManager& manager = CreateObject("Managers").AddComponent<AudioManager>();
  ASSERT_EQ(manager.SoundsFX.size(), static_cast<size_t>(AudioManager::SoundFX::Count));
  ASSERT_EQ(manager.SoundsUI.size(), static_cast<size_t>(AudioManager::SoundUI::Count));
  // The entries exist from the start, but their clips are made only when a sound is first asked
  // for.
  EXPECT_TRUE(manager.SoundsFX[0].AudioSources.empty());  // nothing made before it is heard
  manager.PlayOneShotSoundManaged(FX::Thunder);
  manager.PlayOneShotSoundManaged(UI::SelectItem);
  const auto& thunder = manager.SoundsFX[static_cast<int>(FX::Thunder)];
  EXPECT_EQ(thunder.SoundType, FX::Thunder);
  ASSERT_FALSE(thunder.AudioSources.empty());
  EXPECT_EQ(thunder.AudioSources[0].Clip->Name(), "Thunder_1");
  EXPECT_FALSE(manager.SoundsUI[static_cast<int>(UI::SelectItem)].AudioSources.empty());

  // Every member names a recipe of its own family, so no sound is silently missing.
  for (int i = 0; i < AudioManager::SoundFX::Count; ++i) {
    // Recipes are found by the enum member's name, so a renamed member without a matching recipe
    // fails here.
    const SoundRecipe* recipe = FindSoundRecipe(ToString(static_cast<FX>(i)));
    ASSERT_TRUE(recipe) << i;
    EXPECT_EQ(recipe->family, SoundFamily::Effect) << recipe->name;
    // Effects must also stand in the recipe table in the order of the enum, from its start. The
    // interface sounds below are checked by name and family only.
    EXPECT_EQ(SoundRecipes()[static_cast<size_t>(i)].name, recipe->name);
  }
  for (int i = 0; i < AudioManager::SoundUI::Count; ++i) {
    const SoundRecipe* recipe = FindSoundRecipe(ToString(static_cast<UI>(i)));
    ASSERT_TRUE(recipe) << i;
    EXPECT_EQ(recipe->family, SoundFamily::Interface) << recipe->name;
  }
}

TEST_F(AudioManagerTest, ButtonsAndPanelsPlayTheirInterfaceSounds) {
  GameObject& buttonObject = CreateObject("Upgrade");
  ui::Button& button = buttonObject.AddComponent<ui::Button>();
  buttonObject.AddComponent<ButtonOnClickSoundUI>().SetSound(UI::UpgradeClick);
  button.OnClick().Invoke();
  EXPECT_EQ(Sounding("UpgradeClick_1"), 1);
  // A disabled component ignores the click; the count stays at 1 because the first sound is still
  // on the device.
  buttonObject.GetComponent<ButtonOnClickSoundUI>()->SetEnabled(false);
  button.OnClick().Invoke();
  EXPECT_EQ(Sounding("UpgradeClick_1"), 1);

  GameObject& panel = CreateObject("Victory");
  // Switched off before the component is added, so that adding it does not count as being enabled
  // and play the sound.
  panel.SetActive(false);
  panel.AddComponent<PlaySoundOnEnableUI>().SetSound(UI::LevelVictory);
  EXPECT_EQ(Sounding("LevelVictory_1"), 0);
  panel.SetActive(true);
  panel.SetActive(false);
  panel.SetActive(true);
  // One sound for each of the two activations; switching off plays nothing.
  EXPECT_EQ(Sounding("LevelVictory_1"), 2);
}

}  // namespace
}  // namespace kw

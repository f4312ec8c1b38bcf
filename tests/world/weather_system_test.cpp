// Each weather switches on its grade, effects, sky and sound, and off again; the lightning keeps
// its rhythm; and the weather leaves the battle alone: it never draws from the game's random
// source, whose sequence decides hits, spawns and the AI.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "harness/game_harness.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/particles/particle_system.h"
#include "platform/random/random.h"
#include "platform/time/time.h"
#include "platform/render/screen_grade_volume.h"
#include "world/parallax_layers.h"
#include "world/weather_system.h"

namespace kw {
namespace {

using WEATHER = LevelData::WEATHER;

class WeatherSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    audio = &CreateObject("AudioManager").AddComponent<AudioManager>();
    weather = &BuildWeatherSystem();
    h.Step();
  }
  const WeatherSystem::Content& C() const { return weather->GetContent(); }
  // Names of the effect objects (and sky dressings) switched on.
  std::set<std::string> On() const {
    std::set<std::string> on;
    for (Transform* child : weather->transform().Children())
      if (child->gameObject().ActiveSelf() && child->gameObject().Name() != "Global Volume")
        on.insert(child->gameObject().Name());
    return on;
  }
  std::string Profile() const { return C().globalVolume->Profile() ? C().globalVolume->Profile()->name : ""; }
  std::string Loop() const {
    AudioSource* s = C().weatherAudioSource;
    return s->IsPlaying() && s->Clip() ? s->Clip()->Name() : "";
  }
  // Copies of a sound the audio manager counts as sounding, over its variants.
  int Counted(const std::string& sound) const {
    int n = 0;
    for (int v = 1; v <= 3; ++v) n += audio->ClipsPlaying(sound + "_" + std::to_string(v));
    return n;
  }
  bool FlashOn() const { return C().thunderEffect->gameObject().ActiveSelf(); }

  GameHarness h;
  AudioManager* audio = nullptr;
  WeatherSystem* weather = nullptr;
};

TEST_F(WeatherSystemTest, EachWeatherSwitchesItsOwnGradeEffectsAndLoopOnAndOff) {
  struct Case {
    WEATHER weather;
    std::string profile;
    std::set<std::string> on;
    std::string loop;  // clip name prefix, empty for none
  } cases[] = {
      {WEATHER::Cloudy, "Cloudy", {"Cloudy Sky"}, ""},
      {WEATHER::Night, "Night", {"Night Sky"}, ""},
      {WEATHER::Fog, "Fog", {"Fog"}, ""},
      {WEATHER::Rain, "Rain", {"Rain", "Rain Sky"}, "Rain"},
      {WEATHER::Thunderstorm, "Rain", {"Rain", "Storm Sky"}, "Rain"},
      {WEATHER::Snow, "Snow", {"Snow", "Snow Sky"}, ""},
      {WEATHER::Snowstorm, "Snow", {"Snowstorm Particles", "Snowstorm"}, "Snowstorm"},
      {WEATHER::Sandstorm, "Sandstorm", {"Sandstorm"}, "Sandstorm"},
  };
  ASSERT_TRUE(On().empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.weather));
    weather->SetWeather(c.weather);
    h.Step(3);
    EXPECT_EQ(Profile(), c.profile);
    EXPECT_EQ(On(), c.on);
    EXPECT_EQ(Loop().substr(0, c.loop.size()), c.loop);
    if (c.loop.empty()) {
      EXPECT_EQ(Loop(), "");
    } else {
      EXPECT_EQ(Counted(c.loop), 1);
    }
    EXPECT_EQ(weather->IsThunderRunning(), c.weather == WEATHER::Thunderstorm);
    // Particles of a weather that has them are falling.
    for (ParticleSystem* ps : weather->gameObject().GetComponentsInChildren<ParticleSystem>())
      EXPECT_GT(ps->ParticleCount(), 0u) << ps->gameObject().Name();

    weather->UnsetWeather(c.weather);
    h.Step();
    EXPECT_EQ(Profile(), "");
    EXPECT_TRUE(On().empty());
    EXPECT_EQ(Loop(), "");
    // The manager's count of the loop is given back, so the next battle's loop is not refused.
    if (!c.loop.empty()) {
      EXPECT_EQ(Counted(c.loop), 0);
    }
    EXPECT_FALSE(weather->IsThunderRunning());
  }
}

TEST_F(WeatherSystemTest, FromThunderstormToSnowTheRainLightningAndLoopStopAndTheSnowFalls) {
  weather->SetWeather(WEATHER::Thunderstorm);
  h.RunFor(3);
  ASSERT_TRUE(C().rainParticleSystem->gameObject().ActiveSelf());
  weather->UnsetWeather(WEATHER::Thunderstorm);
  weather->SetWeather(WEATHER::Snow);
  h.RunFor(30);
  EXPECT_FALSE(C().rainParticleSystem->gameObject().ActiveSelf());
  EXPECT_FALSE(weather->IsThunderRunning());
  EXPECT_FALSE(FlashOn());
  EXPECT_EQ(Loop(), "");
  EXPECT_TRUE(C().snowParticleSystem->gameObject().ActiveSelf());
  EXPECT_EQ(Profile(), "Snow");
}

TEST_F(WeatherSystemTest, LightningStrikesTwoSecondsInThenThreeFlashesEveryFourteenToEighteenSeconds) {
  weather->SetWeather(WEATHER::Thunderstorm);
  const double start = Time::Now();
  std::vector<double> rises;
  bool was = false;
  for (int i = 0; i < 60 * 75; ++i) {
    h.Step();
    if (FlashOn() && !was) {
      rises.push_back(Time::Now() - start);
      // Thunder with the first flash of each strike.
      if (rises.size() % 3 == 1) {
        EXPECT_GE(Counted("Thunder"), 1) << "strike at " << rises.back();
      }
    }
    was = FlashOn();
  }
  ASSERT_GE(rises.size(), 12u);
  ASSERT_EQ(rises.size() % 3, 0u);
  const double frame = GameHarness::FrameTime;
  EXPECT_NEAR(rises[0], 2.0, frame * 1.5);
  for (size_t s = 0; s + 2 < rises.size(); s += 3) {
    // One strike: three flashes within a quarter of a second.
    EXPECT_LT(rises[s + 2] - rises[s], 0.23 + 2 * frame);
    if (s + 3 < rises.size()) {
      const double gap = rises[s + 3] - rises[s];
      EXPECT_GE(gap, 14.23 - frame);
      EXPECT_LE(gap, 18.23 + 4 * frame);
    }
  }
}

TEST_F(WeatherSystemTest, UnsettingAStormMidFlashPutsTheFlashOut) {
  weather->SetWeather(WEATHER::Thunderstorm);
  ASSERT_TRUE(h.RunUntil([&] { return FlashOn(); }, 3));
  weather->UnsetWeather(WEATHER::Thunderstorm);
  h.RunFor(20);
  EXPECT_FALSE(FlashOn());
}

TEST_F(WeatherSystemTest, ValuesOutsideTheEightDoNothingButUnsetStillStopsTheLoop) {
  weather->SetWeather(WEATHER::Rain);
  h.Step();
  weather->SetWeather(static_cast<WEATHER>(8));
  EXPECT_EQ(Profile(), "Rain");
  weather->UnsetWeather(static_cast<WEATHER>(-1));
  h.Step();
  EXPECT_EQ(Profile(), "Rain");
  EXPECT_EQ(Loop(), "");
  EXPECT_TRUE(C().rainParticleSystem->gameObject().ActiveSelf());
}

// Weather is only seen and heard: accuracy rolls, spawns and the AI all draw from the battle's
// logic stream, so a weather that drew from it would change the battle.
TEST_F(WeatherSystemTest, NoWeatherDrawsFromTheLogicStream) {
  LogicRandom().Seed(1234);
  std::vector<uint32_t> expected;
  for (int i = 0; i < 4; ++i) expected.push_back(LogicRandom().NextU32());

  LogicRandom().Seed(1234);
  for (int w = 0; w < WeatherSystem::WeatherCount; ++w) {
    weather->SetWeather(static_cast<WEATHER>(w));
    h.RunFor(w == static_cast<int>(WEATHER::Thunderstorm) ? 40 : 2);
    weather->UnsetWeather(static_cast<WEATHER>(w));
  }
  std::vector<uint32_t> after;
  for (int i = 0; i < 4; ++i) after.push_back(LogicRandom().NextU32());
  EXPECT_EQ(after, expected);
}

}  // namespace
}  // namespace kw

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "audio/game_sounds.h"
#include "audio/sound_recipes.h"
#include "platform/audio/sound_bank.h"

namespace kw {
namespace {

struct Expected {
  const char* name;
  bool loop;
  float minLength, maxLength;  // seconds, per variant
};

// Every sound the game names, written out here rather than taken from the recipe table, so a
// sound that goes missing from the table is caught.
const Expected kSounds[] = {
    {"StandardRifle", false, 0.3f, 1.5f},      {"AssaultRifle", false, 0.2f, 1.2f},
    {"Machinegun", true, 0.5f, 3.0f},          {"SniperRifle", false, 0.5f, 2.5f},
    {"SoldierDeath", false, 0.3f, 1.5f},       {"SmallExplosion", false, 0.4f, 1.5f},
    {"StandardExplosion", false, 0.8f, 2.5f},  {"VehicleExplosion", false, 1.2f, 3.5f},
    {"Gas", true, 1.5f, 6.0f},                 {"Flamethrower", true, 1.5f, 6.0f},
    {"VehicleEngine", true, 1.0f, 6.0f},       {"Sandstorm", true, 2.0f, 8.0f},
    {"Snowstorm", true, 2.0f, 8.0f},           {"Rain", true, 2.0f, 8.0f},
    {"Thunder", false, 2.0f, 6.0f},
    {"StandardClick", false, 0.03f, 0.3f},     {"BackClick", false, 0.03f, 0.3f},
    {"ShopClick", false, 0.1f, 0.8f},          {"UpgradeClick", false, 0.1f, 0.8f},
    {"ArmyClick", false, 0.05f, 0.5f},         {"ArmyUnitClick", false, 0.03f, 0.3f},
    {"RewardRecieved", false, 0.4f, 2.0f},     {"LevelVictory", false, 1.0f, 4.0f},
    {"LevelDefeat", false, 1.0f, 4.0f},        {"SpawnUnitClick", false, 0.05f, 0.4f},
    {"TrenchAttackClick", false, 0.2f, 1.0f},  {"TrenchAttackUnitClick", false, 0.03f, 0.3f},
    {"TrenchRetreatClick", false, 0.05f, 0.4f}, {"TrenchToggleLockClick", false, 0.05f, 0.4f},
    {"TrenchToggleAttackMenuClick", false, 0.05f, 0.4f},
    {"Error", false, 0.1f, 0.6f},              {"Morse", false, 0.6f, 3.0f},
    {"PlaceItem", false, 0.05f, 0.5f},         {"SelectItem", false, 0.05f, 0.4f},
};

const SoundBank& Bank() { return GameSounds(); }

// Largest step between neighbouring samples around index i (a small window), a local measure of
// how much the waveform moves by itself.
float TypicalStep(std::span<const float> s, size_t from, size_t count) {
  double acc = 0;
  for (size_t i = from + 1; i < from + count; ++i) acc += std::fabs(s[i] - s[i - 1]);
  return static_cast<float>(acc / (count - 1));
}

float WindowRms(std::span<const float> s, size_t from, size_t count) {
  double acc = 0;
  for (size_t i = from; i < from + count; ++i) acc += static_cast<double>(s[i]) * s[i];
  return static_cast<float>(std::sqrt(acc / count));
}

TEST(SoundBank, EveryNamedSoundHasItsVariantsAtSensibleLengths) {
  EXPECT_EQ(Bank().SoundCount(), std::size(kSounds));
  for (const Expected& e : kSounds) {
    SCOPED_TRACE(e.name);
    auto variants = Bank().Variants(e.name);
    ASSERT_GE(variants.size(), 2u);
    EXPECT_LE(variants.size(), 3u);
    for (size_t i = 0; i < variants.size(); ++i) {
      const AudioClip& clip = *variants[i];
      EXPECT_EQ(clip.Name(), VariantName(e.name, static_cast<int>(i)));
      EXPECT_EQ(clip.Loopable(), e.loop);
      EXPECT_GE(clip.Length(), e.minLength) << clip.Name();
      EXPECT_LE(clip.Length(), e.maxLength) << clip.Name();
      EXPECT_EQ(Bank().FindClip(clip.Name()), variants[i]);
    }
  }
  EXPECT_TRUE(Bank().Variants("NoSuchSound").empty());
  EXPECT_EQ(Bank().Variant("Rain", 5), nullptr);
  EXPECT_EQ(Bank().FindClip("Rain_9"), nullptr);
}

TEST(SoundBank, NoClipIsSilentOrBeyondFullScale) {
  for (const AudioClipPtr& clip : Bank().AllClips()) {
    SCOPED_TRACE(clip->Name());
    float peak = 0;
    bool finite = true;
    for (float v : clip->Samples()) {
      finite = finite && std::isfinite(v);
      peak = std::max(peak, std::fabs(v));
    }
    EXPECT_TRUE(finite);
    EXPECT_LE(peak, 1.0f);
    EXPECT_GE(peak, 0.3f);  // audible without turning it up
  }
}

TEST(SoundBank, OneShotsStartAndEndQuietly) {
  // A clip that starts or stops away from zero clicks.
  for (const AudioClipPtr& clip : Bank().AllClips()) {
    if (clip->Loopable()) continue;
    SCOPED_TRACE(clip->Name());
    auto s = clip->Samples();
    EXPECT_LT(std::fabs(s.front()), 0.02f);
    EXPECT_LT(std::fabs(s.back()), 0.02f);
  }
}

TEST(SoundBank, LoopsJoinWithoutAClick) {
  const size_t window = 441;  // 10 ms
  for (const AudioClipPtr& clip : Bank().AllClips()) {
    if (!clip->Loopable()) continue;
    SCOPED_TRACE(clip->Name());
    auto s = clip->Samples();
    const size_t n = s.size();
    // The step across the join is no bigger than the steps the sound takes on either side.
    const float join = std::fabs(s.front() - s.back());
    const float local = std::max(TypicalStep(s, n - window, window), TypicalStep(s, 0, window));
    EXPECT_LE(join, 4.0f * local + 1e-3f);
    // And the level does not jump: from the last 20 ms to the first it changes no more than it
    // does between any two neighbouring 20 ms stretches inside the clip.
    const size_t w = 2 * window;
    auto db = [&](size_t from) { return 20.0f * std::log10(WindowRms(s, from, w) + 1e-6f); };
    float inside = 0;
    for (size_t end = n - w; end >= 2 * w; end -= w) inside = std::max(inside, std::fabs(db(end - w) - db(end - 2 * w)));
    EXPECT_LE(std::fabs(db(n - w) - db(0)), inside + 1.0f);
  }
}

TEST(SoundBank, SameSeedSameSoundsOtherSeedOtherSounds) {
  SoundBank again(SoundRecipes(), SoundBank::kDefaultSeed);
  SoundBank other(SoundRecipes(), SoundBank::kDefaultSeed + 1);
  ASSERT_EQ(again.AllClips().size(), Bank().AllClips().size());
  size_t differing = 0;
  for (size_t i = 0; i < Bank().AllClips().size(); ++i) {
    const auto a = Bank().AllClips()[i]->Samples();
    const auto b = again.AllClips()[i]->Samples();
    const auto c = other.AllClips()[i]->Samples();
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end())) << Bank().AllClips()[i]->Name();
    if (!std::equal(a.begin(), a.end(), c.begin(), c.end())) ++differing;
  }
  // Pure tones (morse, chimes) may not depend on the seed at all; most sounds must.
  EXPECT_GT(differing, Bank().AllClips().size() / 2);
}

TEST(SoundBank, VariantsOfASoundDiffer) {
  for (const Expected& e : kSounds) {
    auto variants = Bank().Variants(e.name);
    for (size_t i = 1; i < variants.size(); ++i) {
      const auto a = variants[0]->Samples();
      const auto b = variants[i]->Samples();
      EXPECT_FALSE(std::equal(a.begin(), a.end(), b.begin(), b.end())) << variants[i]->Name();
    }
  }
}

// --- what a few sounds must be like -------------------------------------------------------

// Start and end (in samples) of stretches louder than `threshold`, joined across gaps shorter
// than `minGap`.
std::vector<std::pair<size_t, size_t>> Bursts(std::span<const float> s, float threshold, size_t minGap) {
  std::vector<std::pair<size_t, size_t>> out;
  size_t quiet = minGap;
  for (size_t i = 0; i < s.size(); ++i) {
    if (std::fabs(s[i]) >= threshold) {
      if (quiet >= minGap) out.push_back({i, i});
      out.back().second = i;
      quiet = 0;
    } else {
      ++quiet;
    }
  }
  return out;
}

TEST(SoundBank, MorseIsDotsAndDashesOnOneTone) {
  for (const AudioClipPtr& clip : Bank().Variants("Morse")) {
    SCOPED_TRACE(clip->Name());
    auto s = clip->Samples();
    auto beeps = Bursts(s, 0.05f, 200);
    ASSERT_GE(beeps.size(), 4u);
    size_t dots = 0, dashes = 0;
    size_t shortest = s.size();
    for (auto [a, b] : beeps) shortest = std::min(shortest, b - a);
    for (auto [a, b] : beeps) {
      const float ratio = static_cast<float>(b - a) / shortest;
      if (ratio < 1.3f) ++dots;
      else if (ratio > 2.5f && ratio < 3.5f) ++dashes;
      else ADD_FAILURE() << "element neither dot nor dash: " << ratio;
      // Pitch from zero crossings inside the beep.
      size_t crossings = 0;
      for (size_t i = a + 1; i <= b; ++i) crossings += (s[i - 1] < 0) != (s[i] < 0);
      const float hz = crossings / 2.0f / (static_cast<float>(b - a) / AudioClip::kSampleRate);
      EXPECT_NEAR(hz, 700.0f, 60.0f);
    }
    EXPECT_GT(dots, 0u);
    EXPECT_GT(dashes, 0u);
  }
}

TEST(SoundBank, MachinegunRoundsAreEvenlySpacedAcrossTheLoop) {
  for (const AudioClipPtr& clip : Bank().Variants("Machinegun")) {
    SCOPED_TRACE(clip->Name());
    auto s = clip->Samples();
    // Onsets: the loudest sample in each 10 ms block, kept where it stands well above the
    // room tail.
    std::vector<size_t> onsets;
    auto bursts = Bursts(s, 0.5f, 2000);
    for (auto [a, b] : bursts) onsets.push_back(a);
    ASSERT_GE(onsets.size(), 8u);
    // Spacing, counting the one that wraps round the loop point.
    const float spacing = static_cast<float>(s.size()) / onsets.size();
    for (size_t i = 0; i < onsets.size(); ++i) {
      const size_t next = i + 1 < onsets.size() ? onsets[i + 1] : onsets[0] + s.size();
      EXPECT_NEAR(static_cast<float>(next - onsets[i]), spacing, spacing * 0.1f);
    }
    const float perSecond = AudioClip::kSampleRate / spacing;
    EXPECT_GT(perSecond, 6.0f);
    EXPECT_LT(perSecond, 15.0f);
  }
}

TEST(SoundBank, GunshotsHitHardThenDecay) {
  for (const char* name : {"StandardRifle", "AssaultRifle", "SniperRifle"}) {
    for (const AudioClipPtr& clip : Bank().Variants(name)) {
      SCOPED_TRACE(clip->Name());
      auto s = clip->Samples();
      const size_t ms = AudioClip::kSampleRate / 1000;
      // Near full strength within 20 ms; the last tenth far quieter than the first 50 ms.
      float peak = 0, early = 0;
      for (size_t i = 0; i < s.size(); ++i) {
        peak = std::max(peak, std::fabs(s[i]));
        if (i < 20 * ms) early = std::max(early, std::fabs(s[i]));
      }
      EXPECT_GT(early, peak * 0.85f);
      const float head = WindowRms(s, 0, 50 * ms);
      const float tail = WindowRms(s, s.size() - s.size() / 10, s.size() / 10);
      EXPECT_LT(tail, head * 0.05f);
    }
  }
}

}  // namespace
}  // namespace kw

/*
 * Checks that dates, files, preferences and random numbers hold up where saves and battles depend
 * on them. The storage tests each build a GameHarness and work in its data directory, where
 * preferences.json backs PlayerPrefs. Several write that file by hand and then call Reload, so the
 * lookups that follow see the file's contents rather than values set earlier. Damaged or
 * out-of-range entries have to fall back to the caller's default without taking their neighbours
 * along. The random tests fix the seeds, so a run draws the same numbers each time.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "harness/game_harness.h"
#include "platform/log/log.h"
#include "platform/random/random.h"
#include "platform/storage/date_time.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/storage.h"

namespace kw {
namespace {

// The fraction loses its trailing zeros (.5000000 becomes .5, and all zeros drop the point too).
// Digits past the seventh are cut, not rounded: .123456789 gives .1234567, where rounding would
// give .1234568. An offset, a Z or the lack of either comes back as it was.
TEST(DateTime, RoundTripsTheSaveFileForms) {
  struct Case {
    const char* text;
    const char* formatted;
  } cases[] = {
      {"2026-12-23T01:02:03.1234567+01:00", "2026-12-23T01:02:03.1234567+01:00"},
      {"2026-12-23T01:02:03.5000000+01:00", "2026-12-23T01:02:03.5+01:00"},
      {"2026-12-23T01:02:03.0000000-05:30", "2026-12-23T01:02:03-05:30"},
      {"2026-12-23T01:02:03", "2026-12-23T01:02:03"},
      {"2026-12-23T01:02:03.25", "2026-12-23T01:02:03.25"},
      {"2024-02-29T23:59:59.9999999Z", "2024-02-29T23:59:59.9999999Z"},
      {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
      {"2026-12-23T01:02:03.123456789+01:00", "2026-12-23T01:02:03.1234567+01:00"},
  };
  for (const auto& c : cases) {
    auto dt = DateTime::Parse(c.text);
    ASSERT_TRUE(dt) << c.text;
    EXPECT_EQ(dt->ToIso8601(), c.formatted) << c.text;
  }
  EXPECT_EQ(DateTime::MinValue().ToIso8601(), "0001-01-01T00:00:00");
  // Refused in turn: empty text, month 13, 29 February in a year that is not a leap year, a point
  // with no digits after it, an offset hour of one digit, and plain words.
  for (const char* bad : {"", "2026-13-01T00:00:00", "2023-02-29T00:00:00", "2026-12-23T01:02:03.+01:00",
                          "2026-12-23T01:02:03+1:00", "yesterday"}) {
    EXPECT_FALSE(DateTime::Parse(bad)) << bad;
  }
}

TEST(DateTime, NowCarriesTheLocalOffsetAndFormats) {
  DateTime now = DateTime::Now();
  EXPECT_EQ(now.GetKind(), DateTime::Kind::Local);
  EXPECT_GE(now.Year(), 2024);
  // The text holds at most seven fraction digits, so a Now with finer ticks would not come back
  // equal.
  auto back = DateTime::Parse(now.ToIso8601());
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, now);
  auto d = DateTime::FromParts(1916, 7, 1, 7, 30, 5);
  // Day before month, each padded to two digits: 1 July gives 01/07.
  EXPECT_EQ(d->Format("dd/MM/yyyy HH:mm:ss"), "01/07/1916 07:30:05");
}

TEST(Storage, AtomicWriteReplacesWholeAndAFailedWriteLeavesTheOldFile) {
  GameHarness h;
  auto path = h.DataDir() / "KestrowanSave";
  ASSERT_TRUE(Storage::WriteAllTextAtomic(path, "old"));
  ASSERT_TRUE(Storage::WriteAllTextAtomic(path, "new"));
  EXPECT_EQ(Storage::ReadAllText(path).value(), "new");
  // Block the temporary file so the next write fails.
  std::filesystem::create_directory(Storage::TempPathFor(path));
  // The failure has to be reported and must come before the target is touched, so the next read
  // still finds "new".
  EXPECT_FALSE(Storage::WriteAllTextAtomic(path, "broken"));
  EXPECT_EQ(Storage::ReadAllText(path).value(), "new");
  // A missing file gives no value at all, which a caller can tell from an empty file.
  EXPECT_FALSE(Storage::ReadAllText(h.DataDir() / "missing"));
}

TEST(Storage, PreferencesPersistInTheDataDir) {
  std::filesystem::path dir;
  {
    GameHarness h;
    dir = h.DataDir();
    // With nothing stored the caller's default comes back; 7 is a value no other step here uses.
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialCompleted", 7), 7);
    PlayerPrefs::SetInt("TutorialCompleted", 1);
    PlayerPrefs::Reload();
    // The default is 0 here, so a 1 can only be the stored value read again after Reload.
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialCompleted", 0), 1);
    EXPECT_TRUE(std::filesystem::exists(dir / "preferences.json"));
  }
  // The first harness is gone by now; a second one must not inherit its preferences.
  GameHarness fresh;
  EXPECT_FALSE(PlayerPrefs::HasKey("TutorialCompleted"));
}

TEST(Storage, APreferenceOutside32BitsReadsAsAbsentNeverWrapped) {
  GameHarness h;
  // 4294967297 would wrap to 1 and turn the flag on.
  ASSERT_TRUE(Storage::WriteAllTextAtomic(h.DataDir() / "preferences.json",
                                          R"({"TutorialCompleted": 4294967297, "AudioEnabled": -2147483649,
                                              "PromptUserForReview": 2147483647, "TermsOfServiceAcceptedStatus": -2147483648,
                                              "Other": 1.5})"));
  PlayerPrefs::Reload();
  // 2147483647 and -2147483648 are the last values accepted; one step below the range, or a
  // fraction such as 1.5, counts as absent.
  EXPECT_FALSE(PlayerPrefs::HasKey("TutorialCompleted"));
  EXPECT_EQ(PlayerPrefs::GetInt("TutorialCompleted", 0), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("AudioEnabled", 1), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("Other"));
  EXPECT_EQ(PlayerPrefs::GetInt("PromptUserForReview"), 2147483647);
  // Written as a subtraction because 2147483648 does not fit an int before the minus is applied.
  EXPECT_EQ(PlayerPrefs::GetInt("TermsOfServiceAcceptedStatus"), -2147483647 - 1);
}

// One bad entry, even one no JSON parser can hold, must not empty the file: the terms prompt
// and the tutorial would come back.
TEST(Storage, ABadPreferenceReadsAsAbsentAndTheRestStand) {
  struct Case {
    const char* text;
    const char* badKey;  // read as absent and logged by name
    bool audioRead;      // whether the AudioEnabled after the damage is still read
  };
  // Each text breaks in its own way. 1e400 is beyond the range of a double. The list and the
  // quoted value hide a brace or comma inside a string, so skipping to the next entry has to
  // respect strings and nesting. In the last case the missing comma costs the entry after it,
  // AudioEnabled, while TutorialCompleted before it stays.
  const Case cases[] = {
      {R"({"TermsOfServiceAcceptedStatus": 1, "Huge": 1e400, "TutorialCompleted": 1, "AudioEnabled": 0})", "Huge", true},
      {R"({"TermsOfServiceAcceptedStatus": 1, "Tiny": -1e400, "TutorialCompleted": 1, "AudioEnabled": 0})", "Tiny", true},
      {R"({"TermsOfServiceAcceptedStatus": 1, "Typo": 12x, "TutorialCompleted": 1, "AudioEnabled": 0})", "Typo", true},
      {R"({"TermsOfServiceAcceptedStatus": 1, "Empty": , "TutorialCompleted": 1, "AudioEnabled": 0})", "Empty", true},
      {R"({"TermsOfServiceAcceptedStatus": 1, "List": [1, {"a": "}"}], "TutorialCompleted": 1, "AudioEnabled": 0})",
       "List", true},
      {R"({"TermsOfServiceAcceptedStatus": 1, "Quote\"d": "x,}", "TutorialCompleted": 1, "AudioEnabled": 0,})",
       "Quote\"d", true},
      // Cut short by a crash mid-write: what was read before the break stands.
      {R"({"TermsOfServiceAcceptedStatus": 1, "TutorialCompleted": 1, "AudioEnabled": 0, "Cut": 12)", "Cut", true},
      {R"({"TermsOfServiceAcceptedStatus": 1, "TutorialCompleted": 1 "AudioEnabled": 0})", "AudioEnabled", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    GameHarness h;
    const auto file = h.DataDir() / "preferences.json";
    ASSERT_TRUE(Storage::WriteAllTextAtomic(file, c.text));
    PlayerPrefs::Reload();
    // The capture must be in place before the first lookup, since the message naming the bad key
    // is expected in it.
    LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetInt("TermsOfServiceAcceptedStatus"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialCompleted"), 1);
    // The file stores 0 and the default is 1, so the result tells a value that was read from one
    // that was lost.
    EXPECT_EQ(PlayerPrefs::GetInt("AudioEnabled", 1), c.audioRead ? 0 : 1);
    const std::string named = std::string("\"") + c.badKey + "\"";
    EXPECT_TRUE(log.Contains(named)) << log.Text();
    // The first and last match at the same position mean a single match; the check above rules out
    // none at all.
    EXPECT_EQ(log.Text().find(named), log.Text().rfind(named)) << "logged once";
    // The next write keeps the rest and leaves the bad entry out.
    PlayerPrefs::SetInt("PromptUserForReview", 3);
    PlayerPrefs::Reload();
    LogCapture again;
    EXPECT_EQ(PlayerPrefs::GetInt("TermsOfServiceAcceptedStatus"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialCompleted"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("PromptUserForReview"), 3);
    EXPECT_FALSE(PlayerPrefs::HasKey(c.badKey));
    // The rewritten file has to be valid, so reading it logs nothing.
    EXPECT_EQ(again.Text(), "");
  }
}

TEST(Random, RangesAndSeeds) {
  RandomStream random(42);
  float a = random.Range(0.0f, 1.0f);
  random.Seed(42);
  // Seeding again restarts the sequence, so the first draw repeats.
  EXPECT_EQ(random.Range(0.0f, 1.0f), a);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 2000; ++i) {
    // The upper bound is left out for integers, giving 0, 1 or 2, while the float range below may
    // return its upper end.
    int v = random.Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    sawLow |= v == 0;
    sawHigh |= v == 2;
    float f = random.Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  EXPECT_TRUE(sawLow && sawHigh);
  // An empty range returns its bound instead of failing.
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
}

}  
// The battle's two streams: reseeding gives both their numbers again, and they differ from each
// other, so drawing from one never moves the other.
TEST(Random, StreamsReseedTogetherAndStayApart) {
  RandomStreams streams;
  streams.Reseed(9);
  const uint32_t logic = streams.Logic().NextU32();
  // Five cosmetic draws fall between the two logic draws here, but only one comes before them
  // after the reseed; logic must give the same pair both times.
  for (int i = 0; i < 5; ++i) streams.Cosmetic().NextU32();
  const uint32_t logicNext = streams.Logic().NextU32();
  streams.Reseed(9);
  EXPECT_EQ(streams.Seed(), 9u);
  EXPECT_NE(streams.Cosmetic().NextU32(), logic);
  EXPECT_EQ(streams.Logic().NextU32(), logic);
  EXPECT_EQ(streams.Logic().NextU32(), logicNext);
  streams.Reseed(10);
  EXPECT_NE(streams.Logic().NextU32(), logic);
}
// namespace
}  // namespace kw

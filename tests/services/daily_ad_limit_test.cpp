// The daily advert ration: days on the local calendar now, whatever offset a claim was stored
// with; midnight between opening and claiming; records that cannot be true.
#include <gtest/gtest.h>

#include "platform/storage/date_time.h"
#include "services/daily_ad_limit.h"

namespace kw {
namespace {

DateTime At(const char* iso) { return DateTime::Parse(iso).value(); }

TEST(DailyAdLimitTest, WhetherAnotherAdvertMayBeWatchedNow) {
  struct Case {
    const char* what;
    int amount;
    const char* watched;  // "" for never
    const char* now;
    bool canWatch;
    int countAfterRefresh;
  } cases[] = {
      {"never watched", 0, "", "2027-01-04T12:00:00+01:00", true, 0},
      {"two today", 2, "2027-01-04T08:00:00+01:00", "2027-01-04T12:00:00+01:00", true, 2},
      {"three today", 3, "2027-01-04T08:00:00+01:00", "2027-01-04T23:59:59.9999999+01:00", false, 3},
      {"three yesterday", 3, "2027-01-03T23:59:00+01:00", "2027-01-04T00:00:01+01:00", true, 0},
      {"three a year ago on the same date", 3, "2026-01-04T09:00:00+01:00", "2027-01-04T10:00:00+01:00", true, 0},
      // 23:30 at +01:00 is 01:30 of the next day at +03:00; 00:30 at +01:00 is the day before at -02:00.
      {"stored at another offset: its day here", 3, "2027-01-04T23:30:00+01:00", "2027-01-05T02:00:00+03:00", false, 3},
      {"stored at another offset: a day before here", 3, "2027-01-04T00:30:00+01:00", "2027-01-04T10:00:00-02:00", true, 0},
      {"stored in UTC, the next day here", 3, "2027-01-04T23:30:00Z", "2027-01-05T09:00:00+01:00", false, 3},
      {"stored without an offset: taken as local", 3, "2027-01-04T08:00:00", "2027-01-04T22:00:00+05:00", false, 3},
      // Records that cannot be true count as none watched today.
      {"dated in the future", 3, "2027-01-04T18:00:00+01:00", "2027-01-04T12:00:00+01:00", true, 0},
      {"dated next year", 1, "2028-01-04T08:00:00+01:00", "2027-01-04T12:00:00+01:00", true, 0},
      {"a negative count", -5, "2027-01-04T08:00:00+01:00", "2027-01-04T12:00:00+01:00", true, 0},
      {"a huge count", 2147483647, "2027-01-04T08:00:00+01:00", "2027-01-04T12:00:00+01:00", true, 0},
      {"one more than the limit", 4, "2027-01-04T08:00:00+01:00", "2027-01-04T12:00:00+01:00", true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreeCoinsAdSaveData record{c.amount, *c.watched ? At(c.watched) : DateTime::MinValue()};
    const DateTime now = At(c.now);
    DailyAdLimit limit(record, 3, [now] { return now; });
    EXPECT_EQ(limit.CanWatch(), c.canWatch);
    EXPECT_EQ(record.AmountWatched, c.countAfterRefresh);
  }
}

TEST(DailyAdLimitTest, ThreeClaimsADayAndTheNextDayCountsFromOne) {
  FreeCoinsAdSaveData record;
  DateTime now = At("2027-01-04T22:00:00+01:00");
  DailyAdLimit limit(record, 3, [&now] { return now; });
  for (int i = 1; i <= 3; ++i) {
    ASSERT_TRUE(limit.CanWatch());
    limit.Claim();
    EXPECT_EQ(record.AmountWatched, i);
  }
  EXPECT_FALSE(limit.CanWatch());
  EXPECT_EQ(record.DateWatched, now);
  now = At("2027-01-05T00:00:00+01:00");
  EXPECT_TRUE(limit.CanWatch());
  limit.Claim();
  EXPECT_EQ(record.AmountWatched, 1);
  EXPECT_EQ(record.DateWatched, now);
}

// Opened at 23:59 with two of three watched, the advert ends after midnight: the claim is the
// new day's first, not yesterday's third.
TEST(DailyAdLimitTest, AClaimJustAfterMidnightStartsTheNewDaysCount) {
  FreeCoinsAdSaveData record{2, At("2027-01-04T20:00:00+01:00")};
  DateTime now = At("2027-01-04T23:59:30+01:00");
  DailyAdLimit limit(record, 3, [&now] { return now; });
  ASSERT_TRUE(limit.CanWatch());
  now = At("2027-01-05T00:00:10+01:00");
  limit.Claim();
  EXPECT_EQ(record.AmountWatched, 1);
  EXPECT_TRUE(limit.CanWatch());
}

TEST(DailyAdLimitTest, AClaimNeverCountsPastTheLimit) {
  FreeCoinsAdSaveData record{3, At("2027-01-04T20:00:00+01:00")};
  const DateTime now = At("2027-01-04T21:00:00+01:00");
  DailyAdLimit limit(record, 3, [now] { return now; });
  limit.Claim();
  EXPECT_EQ(record.AmountWatched, 3);
  EXPECT_FALSE(limit.CanWatch());
}

}  // namespace
}  // namespace kw

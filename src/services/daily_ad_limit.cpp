/*
 * Rations a daily advert by editing a save record that it holds by reference. CanWatch and Claim
 * both begin with Refresh, so each works from a count that is possible and belongs to today.
 */
#include "services/daily_ad_limit.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace kw {

namespace {

constexpr int64_t TicksPerDay = int64_t{86400} * DateTime::TicksPerSecond;
constexpr int64_t TicksPerMinute = int64_t{60} * DateTime::TicksPerSecond;

// The instant on now's wall clock. A date stored without an offset is taken as local already.
int64_t OnLocalClock(const DateTime& date, const DateTime& now) {
  if (date.GetKind() == DateTime::Kind::Unspecified) return date.Ticks();
  // A claim at 22:30 UTC, seen with now at +03:00, gains 180 minutes and lands at 01:30 on the
  // next day.
  return date.UtcTicks() + now.OffsetMinutes() * TicksPerMinute;
}

}  // namespace

DailyAdLimit::DailyAdLimit(FreeCoinsAdSaveData& record, int maximumPerDay, Clock now)
    : _record(record), _maximumPerDay(maximumPerDay), _now(now ? std::move(now) : Clock(DateTime::Now)) {}

int64_t DailyAdLimit::LocalDay(const DateTime& date, const DateTime& now) {
  const int64_t ticks = OnLocalClock(date, now);
  // Rounds down below zero as well, where plain division would round towards zero: -1 tick gives
  // day -1, not day 0.
  return ticks >= 0 ? ticks / TicksPerDay : (ticks - TicksPerDay + 1) / TicksPerDay;
}

void DailyAdLimit::Refresh() {
  const DateTime now = _now();
  const bool never = _record.DateWatched == DateTime::MinValue();
  const bool inTheFuture = !never && OnLocalClock(_record.DateWatched, now) > now.Ticks();
  const bool badCount = _record.AmountWatched < 0 || _record.AmountWatched > _maximumPerDay;
  if (inTheFuture || badCount) {
    spdlog::info("daily reward: the counter ({} on {}) cannot be true; it counts as none watched",
                 _record.AmountWatched, _record.DateWatched.ToIso8601());
    _record = {};
    return;
  }
  // Only the count is reset; the old date stays in the record until the next Claim overwrites it.
  if (LocalDay(_record.DateWatched, now) != LocalDay(now, now)) _record.AmountWatched = 0;
}

bool DailyAdLimit::CanWatch() {
  Refresh();
  return _record.AmountWatched < _maximumPerDay;
}

void DailyAdLimit::Claim() {
  Refresh();
  // An advert started under the limit still pays, but the count never passes it.
  _record.AmountWatched = std::min(_record.AmountWatched + 1, _maximumPerDay);
  _record.DateWatched = _now();
}

}  // namespace kw

#pragma once
// The daily reward advert's ration: at most a number of claims per calendar day, counted in the
// save file's record (FreeCoinsAdSaveData: the claims on the day of the last one, and when that
// was). Days are the device's local calendar now, whatever offset a claim was stored with: a
// claim made at 23:30+01:00 is on the 4th for a player still at +01:00 and on the 5th for one
// who has since flown to +03:00.
//
// A record that cannot be true (dated after now, a count below 0 or above the limit) counts as
// nothing watched today; Refresh puts it right in memory and the next save writes it so. The
// clock is handed in, so tests can walk across midnight; it is the calendar, not game time, and
// no battle reads it.
#include <functional>

#include "core/save_data.h"
#include "platform/storage/date_time.h"

namespace kw {

class DailyAdLimit {
 public:
  using Clock = std::function<DateTime()>;

  // The record is the save manager's; it must outlive this.
  DailyAdLimit(FreeCoinsAdSaveData& record, int maximumPerDay, Clock now = DateTime::Now);

  // A claim of another day counts as none today; an impossible record is cleared.
  void Refresh();
  // Refreshed first.
  bool CanWatch();
  // Counts a claim now; after midnight the new day's count starts first.
  void Claim();

  int MaximumPerDay() const { return _maximumPerDay; }
  // The day number of a date on the local calendar now (with now's offset): days since year 1.
  static int64_t LocalDay(const DateTime& date, const DateTime& now);

 private:
  FreeCoinsAdSaveData& _record;
  int _maximumPerDay;
  Clock _now;
};

}  // namespace kw

/*
 * Converts between calendar parts, a count of 100 ns ticks since year 1, and text. Parse and Now
 * both build their result through FromParts, which holds the range checks. DaysFromCivil and
 * CivilFromDays are inverses that count days from 1970, and kEpochDays shifts between that count
 * and the one in the ticks. The ticks hold wall-clock time, with the offset kept beside them.
 */
#include "platform/storage/date_time.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace kw {

namespace {
constexpr int64_t kTicksPerDay = DateTime::TicksPerSecond * 86400;

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years run from March here, so January and February belong to the year before and a leap day
  // falls at the very end.
  y -= m <= 2;
  // Rounds down for negative years too: -1 gives era -1, which keeps yoe within 0 to 399.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Days since 1 March. For 1 April, (153 * 1 + 2) / 5 = 31, the length of March.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 400 years hold 146097 days. 1970-01-01 has era 4 and doe 135080, and 4 * 146097 + 135080 =
  // 719468, so it comes out as day 0.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out first, so that dividing by 365 gives the right year even on the last
  // day of a leap year.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Month counted from March: day 31 gives (155 + 2) / 153 = 1, which is April.
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yy + (m <= 2));
}

// Equals -719162. Subtracting it makes 0001-01-01 day 0; adding it returns to days from 1970.
const int64_t kEpochDays = DaysFromCivil(1, 1, 1);

int DaysInMonth(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : days[m - 1];
}

bool ReadInt(std::string_view s, size_t pos, size_t len, int& out) {
  if (pos + len > s.size()) return false;
  // from_chars would accept a minus sign, so each character must be a digit before it runs.
  for (size_t i = pos; i < pos + len; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
  }
  auto r = std::from_chars(s.data() + pos, s.data() + pos + len, out);
  return r.ec == std::errc();
}
}  // namespace

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int64_t fractionTicks, Kind kind, int offsetMinutes) {
  // The month is checked before DaysInMonth, which uses it as an array index.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
      hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || fractionTicks < 0 ||
      fractionTicks >= TicksPerSecond || offsetMinutes < -14 * 60 || offsetMinutes > 14 * 60) {
    return std::nullopt;
  }
  DateTime dt;
  const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kEpochDays;
  dt._ticks = days * kTicksPerDay + (static_cast<int64_t>(hour) * 3600 + minute * 60 + second) * TicksPerSecond +
              fractionTicks;
  dt._kind = kind;
  // Other kinds store offset 0, so UtcTicks leaves their ticks unchanged and equality does not
  // depend on an offset that was ignored.
  dt._offsetMinutes = kind == Kind::Local ? offsetMinutes : 0;
  return dt;
}

DateTime DateTime::Now() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  tm local{};
  localtime_r(&ts.tv_sec, &local);
  // Nanoseconds become 100 ns ticks, and the zone's offset goes from seconds to minutes.
  auto dt = FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                      local.tm_sec, ts.tv_nsec / 100, Kind::Local, static_cast<int>(local.tm_gmtoff / 60));
  return dt.value_or(DateTime{});
}

int DateTime::Year() const {
  int y, m, d;
  CivilFromDays(_ticks / kTicksPerDay + kEpochDays, y, m, d);
  return y;
}
int DateTime::Month() const {
  int y, m, d;
  CivilFromDays(_ticks / kTicksPerDay + kEpochDays, y, m, d);
  return m;
}
int DateTime::Day() const {
  int y, m, d;
  CivilFromDays(_ticks / kTicksPerDay + kEpochDays, y, m, d);
  return d;
}

std::string DateTime::ToIso8601() const {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(),
                Second());
  std::string out = buf;
  int64_t frac = FractionTicks();
  if (frac != 0) {
    char f[16];
    // Padding to seven digits keeps the leading zeros that carry the value: 500 ticks give
    // "0000500", then ".00005" once the trailing zeros go.
    std::snprintf(f, sizeof f, "%07lld", static_cast<long long>(frac));
    std::string digits = f;
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    out += "." + digits;
  }
  if (_kind == Kind::Utc) {
    out += "Z";
  } else if (_kind == Kind::Local) {
    // The sign is written apart from the digits, so -90 minutes reads "-01:30" instead of carrying
    // a minus in both fields.
    const int off = _offsetMinutes < 0 ? -_offsetMinutes : _offsetMinutes;
    std::snprintf(buf, sizeof buf, "%c%02d:%02d", _offsetMinutes < 0 ? '-' : '+', off / 60, off % 60);
    out += buf;
  }
  return out;
}

std::optional<DateTime> DateTime::Parse(std::string_view s) {
  int y, mo, d, h = 0, mi = 0, sec = 0;
  // The length test comes before s[4] and s[7] are read. The date is required; time, seconds,
  // fraction and zone may each be left out.
  if (!ReadInt(s, 0, 4, y) || s.size() < 10 || s[4] != '-' || !ReadInt(s, 5, 2, mo) || s[7] != '-' ||
      !ReadInt(s, 8, 2, d)) {
    return std::nullopt;
  }
  size_t pos = 10;
  int64_t frac = 0;
  if (pos < s.size() && (s[pos] == 'T' || s[pos] == ' ')) {
    if (!ReadInt(s, pos + 1, 2, h) || pos + 3 >= s.size() || s[pos + 3] != ':' || !ReadInt(s, pos + 4, 2, mi)) {
      return std::nullopt;
    }
    pos += 6;
    if (pos < s.size() && s[pos] == ':') {
      if (!ReadInt(s, pos + 1, 2, sec)) return std::nullopt;
      pos += 3;
      if (pos < s.size() && s[pos] == '.') {
        ++pos;
        int digits = 0;
        while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
          // Digits past the seventh are read but dropped without rounding.
          if (digits < 7) frac = frac * 10 + (s[pos] - '0');
          ++digits;
          ++pos;
        }
        if (digits == 0) return std::nullopt;
        // Scales a short fraction up to ticks: ".5" becomes 5000000.
        for (int i = digits; i < 7; ++i) frac *= 10;
      }
    }
  }
  Kind kind = Kind::Unspecified;
  int offset = 0;
  if (pos < s.size()) {
    if (s[pos] == 'Z' && pos + 1 == s.size()) {
      kind = Kind::Utc;
    } else if ((s[pos] == '+' || s[pos] == '-') && pos + 6 == s.size() && s[pos + 3] == ':') {
      int oh, om;
      // Minutes are checked here because the sum would hide them: "+01:75" would pass as 135.
      // FromParts limits the total to 14 hours either way.
      if (!ReadInt(s, pos + 1, 2, oh) || !ReadInt(s, pos + 4, 2, om) || om > 59) return std::nullopt;
      offset = (oh * 60 + om) * (s[pos] == '-' ? -1 : 1);
      kind = Kind::Local;
    } else {
      return std::nullopt;
    }
  }
  return FromParts(y, mo, d, h, mi, sec, frac, kind, offset);
}

std::string DateTime::Format(std::string_view p) const {
  std::string out;
  char buf[8];
  for (size_t i = 0; i < p.size();) {
    // Near the end substr returns fewer characters, so a partial token such as a lone "M" fails to
    // match and is copied as text.
    auto token = [&](std::string_view t) { return p.substr(i, t.size()) == t; };
    if (token("yyyy")) {
      std::snprintf(buf, sizeof buf, "%04d", Year());
      out += buf;
      i += 4;
    } else if (token("MM") || token("dd") || token("HH") || token("mm") || token("ss")) {
      int v = token("MM") ? Month() : token("dd") ? Day() : token("HH") ? Hour() : token("mm") ? Minute() : Second();
      std::snprintf(buf, sizeof buf, "%02d", v);
      out += buf;
      i += 2;
    } else {
      out += p[i++];
    }
  }
  return out;
}

}  // namespace kw

#pragma once
// A calendar date-time with an optional UTC offset, formatted and parsed as ISO 8601 the way the
// save file stores it: "2026-12-23T01:02:03.1234567+01:00" with up to seven fraction digits
// (trailing zeros and a bare point dropped); the never-set minimum "0001-01-01T00:00:00" has
// neither fraction nor offset; "Z" marks UTC.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kw {

class DateTime {
 public:
  enum class Kind { Unspecified, Utc, Local };
  static constexpr int64_t TicksPerSecond = 10'000'000;

  DateTime() = default;
  static DateTime MinValue() { return {}; }
  // Local wall-clock time with this machine's UTC offset.
  static DateTime Now();
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0, int64_t fractionTicks = 0, Kind kind = Kind::Unspecified,
                                           int offsetMinutes = 0);
  static std::optional<DateTime> Parse(std::string_view text);

  std::string ToIso8601() const;
  // Tokens: yyyy MM dd HH mm ss; anything else is copied.
  std::string Format(std::string_view pattern) const;

  int64_t Ticks() const { return _ticks; }  // 100 ns since 0001-01-01T00:00:00 of the wall clock
  Kind GetKind() const { return _kind; }
  int OffsetMinutes() const { return _offsetMinutes; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>((_ticks / TicksPerSecond / 3600) % 24); }
  int Minute() const { return static_cast<int>((_ticks / TicksPerSecond / 60) % 60); }
  int Second() const { return static_cast<int>((_ticks / TicksPerSecond) % 60); }
  int64_t FractionTicks() const { return _ticks % TicksPerSecond; }
  // The same instant in UTC ticks (wall clock less the offset).
  int64_t UtcTicks() const { return _ticks - static_cast<int64_t>(_offsetMinutes) * 60 * TicksPerSecond; }

  bool operator==(const DateTime&) const = default;

 private:
  int64_t _ticks = 0;
  Kind _kind = Kind::Unspecified;
  int _offsetMinutes = 0;
};

}  // namespace kw

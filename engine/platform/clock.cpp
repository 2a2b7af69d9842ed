/*
 * Converts between local seconds and calendar fields with integer arithmetic alone; only
 * NowLocalSeconds asks the system for the time and zone. Both directions count in 400-year eras of
 * 146097 days, with years that begin in March, and Format builds on BreakDown.
 */
#include "engine/platform/clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {

Clock::Clock() = default;
Clock::Clock(int64_t fixed_local_seconds) : fixed_(true), start_(fixed_local_seconds) {}

int64_t Clock::NowLocalSeconds() const {
  if (fixed_) return start_ + offset_;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Adding the zone offset makes the count read as wall-clock time: at UTC+8 it adds 28800
  // seconds.
  return static_cast<int64_t>(now) + local.tm_gmtoff + offset_;
}

namespace {
// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // January and February count as the end of the previous year, which puts the leap day last.
  y -= m <= 2;
  // Division truncates towards zero, so negative years are shifted first to round down.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Days since 1 March: for 1 April, (153 * 1 + 2) / 5 gives 31.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719468 is the number of days from 1 March of year 0 to 1970-01-01.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
}  // namespace

LocalDateTime Clock::BreakDown(int64_t s) {
  // Rounds down before 1970: -1 gives day -1 and 86399 seconds left, which is 23:59:59 on 31
  // December 1969.
  int64_t days = s >= 0 ? s / 86400 : (s - 86399) / 86400;
  int64_t rest = s - days * 86400;
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(days - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2);
  return {static_cast<int>(y),
          static_cast<int>(m),
          static_cast<int>(d),
          static_cast<int>(rest / 3600),
          static_cast<int>(rest % 3600 / 60),
          static_cast<int>(rest % 60)};
}

// Fields are not range-checked: hour 24 gives midnight of the next day.
int64_t Clock::Compose(const LocalDateTime& t) {
  return DaysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

std::string Clock::Format(int64_t local_seconds, const std::string& format) {
  const LocalDateTime t = BreakDown(local_seconds);
  std::string out;
  char buffer[16];
  for (size_t i = 0; i < format.size(); ++i) {
    // A percent sign at the very end has no field letter and is copied as it is.
    if (format[i] != '%' || i + 1 == format.size()) {
      out += format[i];
      continue;
    }
    switch (format[++i]) {
      case 'Y':
        std::snprintf(buffer, sizeof buffer, "%04d", t.year);
        break;
      case 'm':
        std::snprintf(buffer, sizeof buffer, "%02d", t.month);
        break;
      case 'd':
        std::snprintf(buffer, sizeof buffer, "%02d", t.day);
        break;
      case 'H':
        std::snprintf(buffer, sizeof buffer, "%02d", t.hour);
        break;
      case 'I':
        // Hours 0 and 12 both print as 12, and 13 prints as 01.
        std::snprintf(buffer, sizeof buffer, "%02d", t.hour % 12 == 0 ? 12 : t.hour % 12);
        break;
      case 'M':
        std::snprintf(buffer, sizeof buffer, "%02d", t.minute);
        break;
      case 'S':
        std::snprintf(buffer, sizeof buffer, "%02d", t.second);
        break;
      case '%':
        std::snprintf(buffer, sizeof buffer, "%%");
        break;
      default:
        // An unknown field keeps its percent sign, so %Q comes out as %Q.
        std::snprintf(buffer, sizeof buffer, "%%%c", format[i]);
        break;
    }
    out += buffer;
  }
  return out;
}

}  // namespace engine

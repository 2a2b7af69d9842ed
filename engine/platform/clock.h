#pragma once
// The local clock: the current local date and time as seconds since 1970-01-01 00:00 local time
// (so that breaking it down as UTC gives the wall-clock fields). Injectable: a fixed start and a
// manual offset for tests and scripts.
#include <cstdint>
#include <string>

namespace engine {

struct LocalDateTime {
  int year, month, day, hour, minute, second;  // month 1..12, hour 0..23
};

class Clock {
 public:
  // Real local time.
  Clock();
  // Starts at a fixed local time (seconds as above) and moves only with Advance.
  explicit Clock(int64_t fixed_local_seconds);

  int64_t NowLocalSeconds() const;
  LocalDateTime Now() const { return BreakDown(NowLocalSeconds()); }
  void Advance(int64_t seconds) { offset_ += seconds; }

  static LocalDateTime BreakDown(int64_t local_seconds);
  static int64_t Compose(const LocalDateTime& time);
  // strftime-style fields: %Y %m %d %H %M %S, %I (12-hour) and %%.
  static std::string Format(int64_t local_seconds, const std::string& format);

 private:
  bool fixed_ = false;
  int64_t start_ = 0;
  int64_t offset_ = 0;
};

}  // namespace engine

/*
 * Reads the system's wall and steady clocks and converts them to DateTime ticks and seconds.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

DateTime SystemClock::UtcNow() const {
  auto now = std::chrono::system_clock::now();
  auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count() / 100;
  return DateTime::FromTicks(DateTime::UnixEpochTicks + ticks);
}

DateTime SystemClock::LocalNow() const {
  DateTime utc = UtcNow();
  std::time_t t = static_cast<std::time_t>(utc.ToUnixSeconds());
  std::tm local{};
  localtime_r(&t, &local);
  // tm_gmtoff is seconds east of UTC, daylight saving included: 32400 for UTC+9.
  return utc + TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

double SystemClock::MonotonicSeconds() const {
  // The steady clock's epoch is unspecified, so only differences between readings mean anything.
  auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double>(now).count();
}

}  // namespace engine

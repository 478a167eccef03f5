/*
 * Turns local calendar time into seconds: tm_yday 1 at 00:01:05 gives (1440 + 1) * 60 + 5 = 86465.
 */
#include "platform/system_clock.h"

#include <ctime>

namespace stackspell::platform {

std::uint32_t SystemClock::second_of_year() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return ((local.tm_yday * 24 + local.tm_hour) * 60 + local.tm_min) * 60 + local.tm_sec;
}

}  // namespace stackspell::platform

/*
 * Converts between `std::time_t` and local calendar fields, shifting the year by 1900 and the
 * month by one.
 */
#include "base/calendar.h"

namespace zelvo {
namespace {

/// `std::tm` counts its years from here.
constexpr int baseYear = 1900;

}  // namespace

std::tm localParts(std::time_t time) {
  std::tm parts{};
  localtime_r(&time, &parts);
  return parts;
}

int yearOf(const std::tm& parts) {
  return parts.tm_year + baseYear;
}

// The -1 leaves it to `mktime` whether daylight saving applies at that time.
std::time_t localTime(int year, int month, int day, int hour, int minute) {
  std::tm parts{.tm_min = minute,
                .tm_hour = hour,
                .tm_mday = day,
                .tm_mon = month - 1,
                .tm_year = year - baseYear,
                .tm_isdst = -1};
  return std::mktime(&parts);
}

}  // namespace zelvo

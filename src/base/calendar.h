// Times as the local calendar reads them.
#pragma once

#include <array>
#include <ctime>

namespace zelvo {

/// The labels of the months, in the order of `tm_mon`.
inline constexpr std::array monthKeys{"january", "february", "march",     "april",   "may",      "june",
                                      "july",    "august",   "september", "october", "november", "december"};

std::tm localParts(std::time_t time);
int yearOf(const std::tm& parts);
/// January is 1. A day or an hour beyond the end of its month or day carries into the next.
std::time_t localTime(int year, int month, int day, int hour, int minute);

}  // namespace zelvo

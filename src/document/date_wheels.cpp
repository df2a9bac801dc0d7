/*
 * Builds the columns for choosing a date or a time of day, and turns the chosen rows back into
 * time values and labels. Rows count from 1. Each column carries a callback that works out its
 * opening row from the start time when it is called, not when the column is built. `saveTime`
 * undoes what the time columns and `timeLabel` show, and `parseTimeLabel` goes through it by
 * posing as a wheel with two or three chosen values.
 */
#include "document/date_wheels.h"

#include <regex>

#include <fmt/core.h>

#include "base/calendar.h"
#include "base/text.h"

namespace zelvo::dateWheels {
namespace {

using Align = WheelColumn::Align;

constexpr double monthWidth = 300;
constexpr double dayWidth = 120;
constexpr double yearWidth = 160;
constexpr double clockWidth = 220;
constexpr double meridiemWidth = 200;

constexpr int yearsBack = 59;
constexpr int yearsAhead = 60;
constexpr int row24H = 3;
constexpr int epochYear = 1970;

// Hour 0 gives 11 % 12 + 1 = 12, hour 12 gives 23 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 =
// 1.
int twelveHour(const std::tm& parts) {
  return (parts.tm_hour + 11) % 12 + 1;
}

bool isAfternoon(const std::tm& parts) {
  return parts.tm_hour >= 12;
}

// Both ends are included. `digits` is the least width, filled with zeros: `numbers(0, 59, 2)` runs
// from "00" to "59".
std::vector<std::string> numbers(int first, int last, int digits = 1) {
  std::vector<std::string> labels;
  for (int number = first; number <= last; ++number) labels.push_back(fmt::format("{:0{}}", number, digits));
  return labels;
}

// The order of `monthKeys` matters: `dateColumns` opens on row `tm_mon + 1`, and `saveDate` takes
// the row itself as the month.
std::vector<std::string> translatedMonths(const DocumentLocale& locale) {
  std::vector<std::string> labels;
  labels.reserve(monthKeys.size());
  for (const char* key : monthKeys) labels.push_back(locale.translate(key));
  return labels;
}

/// Makes the `getStartIndex` of a column from the row that a time has in it.
template <class RowOf>
auto startingAt(const DocumentLocale& locale, const StartTime& start, RowOf rowOf) {
  // `start` is copied into the callback, but `locale` is held by reference. An empty `start` is
  // tested first, because calling an empty std::function throws; a `start` that returns nothing
  // also falls back to the present.
  return [&locale, start, rowOf]() -> std::optional<int> {
    return rowOf(localParts((start ? start() : std::nullopt).value_or(locale.now())));
  };
}

int numberIn(const WheelValue& column) {
  return static_cast<int>(parseInteger(column.value).value_or(0));
}

}  // namespace

ColumnData dateColumns(const DocumentLocale& locale, StartTime start) {
  const int currentYear = yearOf(localParts(locale.now()));
  const int firstYear = currentYear - yearsBack;
  const int lastYear = currentYear + yearsAhead;
  // The range is fixed when the columns are built. In 2024 it runs from 1965 to 2084, so the year
  // 2000 opens on row 2000 - 1965 + 1 = 36.
  const auto yearRow = [=](const std::tm& parts) {
    const int year = yearOf(parts);
    return year >= firstYear && year <= lastYear ? year - firstYear + 1 : currentYear - epochYear + 1;
  };
  return {{
      {Align::Right, monthWidth, translatedMonths(locale), 1,
       startingAt(locale, start, [](const std::tm& parts) { return parts.tm_mon + 1; })},
      {Align::Center, dayWidth, numbers(1, 31), 1,
       startingAt(locale, start, [](const std::tm& parts) { return parts.tm_mday; })},
      {Align::Center, yearWidth, numbers(firstYear, lastYear), 1, startingAt(locale, start, yearRow)},
  }};
}

ColumnData timeColumns(const DocumentLocale& locale, StartTimeOfDay start) {
  const auto opening = [&locale, start] {
    return (start ? start() : std::nullopt).value_or(TimeOfDay{locale.now()});
  };
  const auto column = [&](double width, std::vector<std::string> labels, int (*rowOf)(const std::tm&)) {
    // The callback outlives this function, so it copies `opening` and `rowOf` instead of referring
    // to them.
    return WheelColumn{Align::Center, width, std::move(labels), 1,
                       [=] { return rowOf(localParts(opening().time)); }};
  };
  const auto hours = column(clockWidth, numbers(1, 12), twelveHour);
  // Midnight is the last row, 24, not a row 0. `saveTime` passes that 24 on as the hour, which
  // lands on the start of the next day.
  const auto hours24 = column(clockWidth, numbers(1, 24),
                              [](const std::tm& parts) { return parts.tm_hour > 0 ? parts.tm_hour : 24; });
  const auto minutes =
      column(clockWidth, numbers(0, 59, 2), [](const std::tm& parts) { return parts.tm_min + 1; });
  // The third column shows the clock as well as the half of the day: a 24-hour start opens on
  // "24H", whatever its hour.
  const auto clockRow = [opening] {
    const auto [time, is24Hour] = opening();
    if (is24Hour) return row24H;
    return isAfternoon(localParts(time)) ? 2 : 1;
  };
  const WheelColumn meridiem{Align::Center, meridiemWidth, {"AM", "PM", "24H"}, 1, clockRow};
  return {{hours, minutes, meridiem}, {hours24, minutes, meridiem}};
}

std::time_t saveDate(const WheelValues& values) {
  // The month comes from its row because its label is translated, while day and year are read from
  // their labels. Noon leaves room on both sides, so a clock change of an hour can't move the time
  // to another day.
  return localTime(numberIn(values.at(2)), values.at(0).index, numberIn(values.at(1)), 12, 0);
}

TimeOfDay saveTime(const WheelValues& values) {
  const bool is24Hour = values.size() < 3;
  int hour = numberIn(values.at(0));
  // Twelve is the odd hour out: "12 AM" becomes 24 and "12 PM" stays 12, while "5 PM" becomes 17
  // and "5 AM" stays 5.
  if (!is24Hour && values[2].value == (hour == 12 ? "AM" : "PM")) hour += 12;
  return {localTime(epochYear, 1, 1, hour, numberIn(values.at(1))), is24Hour};
}

std::string timeLabel(TimeOfDay time) {
  const std::tm parts = localParts(time.time);
  if (time.is24Hour) return fmt::format("{:02}:{:02}", parts.tm_hour, parts.tm_min);
  return fmt::format("{:02}:{:02} {}", twelveHour(parts), parts.tm_min, isAfternoon(parts) ? "PM" : "AM");
}

std::optional<TimeOfDay> parseTimeLabel(const std::string& label) {
  static const std::regex form(R"((\d\d?):(\d\d)(?: (AM|PM))?)");
  std::smatch parts;
  if (!std::regex_match(label, parts, form)) return std::nullopt;
  // A label without "AM" or "PM" yields two values, which `saveTime` takes for the 24-hour clock:
  // "17:05" is hour 17. "05:05 PM" yields three and also ends at hour 17.
  WheelValues values{{.value = parts[1]}, {.value = parts[2]}};
  if (parts[3].matched) values.push_back({.value = parts[3]});
  return saveTime(values);
}

std::string shortTimeLabel(std::time_t time) {
  // `is24Hour` keeps its default of false here, so the label has the 12-hour form. Its hour is
  // from 01 to 12, so there is at most one zero to drop.
  const std::string label = timeLabel({time});
  return label.starts_with('0') ? label.substr(1) : label;
}

}  // namespace zelvo::dateWheels

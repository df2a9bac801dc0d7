// The wheels on which a date or a time of day is chosen, and the time values that their choices stand
// for. All times are local.
#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <string>

#include "document/document_locale.h"
#include "document/wheel_columns.h"

namespace zelvo::dateWheels {

struct TimeOfDay {
  /// On the first of January 1970, or for midnight the second.
  std::time_t time = 0;
  bool is24Hour = false;
};

/// What a wheel opens on, asked at every opening. Nothing stands for the present moment.
using StartTime = std::function<std::optional<std::time_t>()>;
using StartTimeOfDay = std::function<std::optional<TimeOfDay>()>;

/// Month, day and year. `locale` must outlive the columns.
ColumnData dateColumns(const DocumentLocale& locale, StartTime start = {});
/// Hour, minute and one of "AM", "PM" and "24H", with the 24-hour form beside them.
ColumnData timeColumns(const DocumentLocale& locale, StartTimeOfDay start = {});

/// Noon of the chosen day. A day beyond the end of its month carries into the next.
std::time_t saveDate(const WheelValues& values);
/// Without a third column, the hour is one of the 24-hour clock.
TimeOfDay saveTime(const WheelValues& values);

/// "17:05" or "05:05 PM", in every language.
std::string timeLabel(TimeOfDay time);
/// The reverse of that. Nothing for any other text.
std::optional<TimeOfDay> parseTimeLabel(const std::string& label);
/// "5:05 PM".
std::string shortTimeLabel(std::time_t time);

}  // namespace zelvo::dateWheels

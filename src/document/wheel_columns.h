// The columns of a picker wheel, and what a closed wheel hands over. Rows count from 1.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zelvo {

struct WheelColumn {
  enum class Align { Left, Center, Right };

  Align align = Align::Center;
  /// Without a width, the column takes an equal share of the wheel.
  std::optional<double> width;
  std::vector<std::string> labels;
  int startIndex = 1;
  /// Asked at every opening. A row that it gives replaces `startIndex`.
  std::function<std::optional<int>()> getStartIndex;

  int startRow() const { return getStartIndex ? getStartIndex().value_or(startIndex) : startIndex; }
};

struct ColumnData {
  std::vector<WheelColumn> columns;
  /// The 24-hour form of a time wheel, shown while the third column stands on "24H".
  std::vector<WheelColumn> columns24H;

  bool isTimeSetting() const { return !columns24H.empty(); }
};

struct WheelValue {
  int index = 0;
  std::string value;

  friend bool operator==(const WheelValue&, const WheelValue&) = default;
};

/// One for each column.
using WheelValues = std::vector<WheelValue>;

}  // namespace zelvo

// One key of the dial keypad. Its origin is its top-left corner.
#pragma once

#include <string>

#include "engine/group.h"

namespace zelvo {

struct Frame;

struct DialButtonOptions {
  /// The end of its picture's name: a digit, "Pause" or "Pound".
  std::string name;
  Point at;
  Callback onRelease;
};

class DialButton : public Group {
 public:
  using Options = DialButtonOptions;

  static constexpr double side = 166;

  DialButton(Frame& frame, Options options);
};

}  // namespace zelvo

// What a script aims at: a text, an id or a point.
#pragma once

#include <string>

#include "desktop/remote_control.h"

namespace zelvo {

class Target {
 public:
  /// "#name" is an id; anything else is a whole text.
  Target(const char* name) : Target(std::string(name)) {}
  Target(const std::string& name);
  Target(Point point) : kind_(Kind::Point), point_(point) {}

  /// Texts are compared without regard to letter case, and with any run of white space as one blank.
  static Target text(const std::string& text);
  static Target containing(const std::string& part);

  std::optional<Point> point() const;
  bool matches(const ScreenItem& item) const;
  std::string describe() const;

 private:
  enum class Kind { Text, Part, Id, Point };

  Target(Kind kind, std::string name) : kind_(kind), name_(std::move(name)) {}

  Kind kind_;
  std::string name_;
  Point point_;
};

}  // namespace zelvo

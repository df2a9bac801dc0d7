// The small parts that stand around the rows of the login form.
#pragma once

#include <string>

#include "base/color.h"
#include "engine/group.h"
#include "engine/transition.h"

namespace zelvo {

class Button;
class Image;
struct Frame;

/// The window through which some of the rows show. Its origin is its top-left corner.
class FieldsGrid : public Group {
 public:
  explicit FieldsGrid(Stage& stage);

  static double heightFor(int rows);
  /// Takes the place of a change that is under way.
  void setVisibleFields(int rows, Duration time, Callback done = {});

 private:
  Transition change_;
};

/// While it is disabled, its label stands in an empty frame. It starts so.
class SubmissionButton : public Group {
 public:
  SubmissionButton(Frame& frame, Callback onRelease);

  void setEnabled(bool enabled);
  void setText(const std::string& text);

 protected:
  SubmissionButton(Frame& frame, Callback onRelease, Color color, std::string id);

 private:
  Image& border_;
  Button& button_;
};

/// The logo, which turns into a submit button of its own when it is enabled.
class Checkmark : public Group {
 public:
  Checkmark(Frame& frame, Callback onRelease);

  void setEnabled(bool enabled);

 private:
  Image& logo_;
  Image& mark_;
};

}  // namespace zelvo

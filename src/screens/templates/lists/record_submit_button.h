// A full-width bar that saves a row, and fades to grey while the row can't be saved. Its origin is its
// top-left corner.
#pragma once

#include <string>

#include "base/color.h"
#include "engine/group.h"

namespace zelvo {

class Text;
struct Frame;

class RecordSubmitButton : public Group {
 public:
  RecordSubmitButton(Frame& frame, Callback onRelease);

  void setText(const std::string& text);
  void setEnabled(bool enabled);

 private:
  Text& addFace(Color color);

  Text& inactiveLabel_;
  Text& activeLabel_;
  bool enabled_ = true;
};

}  // namespace zelvo

// A field for one line of text. While it is edited, the back key puts the keyboard away. A text too long for
// the cell is clipped between the label and the margin.
#pragma once

#include <string>

#include "widgets/fields/text_input.h"

namespace zelvo {

class TextField : public TextInput {
 public:
  TextField(Frame& frame, Options options);

 private:
  std::string filtered(std::string text, const std::string& before) const override;
  std::string limited(const std::string& text) const override;
  std::string drawn(const std::string& text) const override;
  void handle(const NativeTextEvent& event) override;
};

}  // namespace zelvo

// A field for several lines of text, with its label above them.
#pragma once

#include <string>

#include "widgets/fields/text_input.h"

namespace zelvo {

class TextBox : public TextInput {
 public:
  TextBox(Frame& frame, Options options);

 private:
  void placeLabel(double maxWidth);
  std::string filtered(std::string text, const std::string& before) const override;
  void handle(const NativeTextEvent& event) override;
};

}  // namespace zelvo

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
  void refresh() override;
  std::string filtered(std::string text, const std::string& before) const override;
  void handle(const NativeTextEvent& event) override;

  /// The clear button stands at the left of a text that runs right to left, which starts at the right.
  bool clearsFromTheLeft_ = false;
};

}  // namespace zelvo

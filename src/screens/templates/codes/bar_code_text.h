// The twelve digits under a bar code, in their four groups. An "x" stands for each that is still missing.
#pragma once

#include <string_view>
#include <vector>

#include "base/color.h"
#include "engine/group.h"

namespace zelvo {

class Text;

class BarCodeText : public Group {
 public:
  explicit BarCodeText(Stage& stage);

  void setText(std::string_view code);
  void setTextColor(Color color);

 private:
  std::vector<Text*> groups_;
};

}  // namespace zelvo

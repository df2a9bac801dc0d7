// A row's title with its description wrapped under it. The title's middle lies at y 0, and the block's box
// leaves some room to the left of the texts, above them and below.
#pragma once

#include <string>

#include "base/color.h"
#include "engine/group.h"

namespace zelvo {

class Text;

struct DescriptionBlockOptions {
  std::string title;
  std::string description;
  Color titleColor = colors::black;
  double titleSize = 38;
  double descriptionWidth = 500;
  /// A long description is cut to a few lines, and a short one is given room for more.
  bool shortened = false;
};

class DescriptionBlock : public Group {
 public:
  using Options = DescriptionBlockOptions;

  static constexpr double textLeft = 24;

  DescriptionBlock(Stage& stage, const Options& options);

  /// It may be restyled, which changes neither the box nor the description's place.
  Text& title() const { return title_; }

  Rect localBounds() const override { return box_; }

 private:
  Text& title_;
  Rect box_;
};

}  // namespace zelvo

#include "screens/templates/lists/description_block.h"

#include <algorithm>
#include <ranges>

#include "base/text.h"
#include "engine/text.h"
#include "frame/fonts.h"

namespace zelvo {
namespace {

constexpr double descriptionSize = 20;
constexpr Color descriptionColor = Color::grey255(110);
constexpr double shortenedHeight = 130;
constexpr double unshortenedHeight = 150;
constexpr double roomAboveTitle = 32;
constexpr double extraHeight = 34;

/// Keeps as much of the text as fits together with "...", in whole clusters: a part of an emoji sequence or
/// of a syllable would show another character, or none.
void shorten(Text& text, double height) {
  const std::string whole = text.text();
  const auto fits = [&](std::size_t bytes) {
    text.setText(trim(cutToBytes(whole, bytes)) + "...");
    return text.height() <= height;
  };
  const auto lengths = std::views::iota(std::size_t{1}, whole.size());
  fits(std::ranges::partition_point(lengths, fits) - lengths.begin());
}

}  // namespace

DescriptionBlock::DescriptionBlock(Stage& stage, const Options& options)
    : Group(stage),
      // A title that runs right to left starts at the right, where its description's lines do.
      title_(runsRightToLeft(options.title) ? add<Text>({.text = options.title,
                                                         .font = FONT1,
                                                         .size = options.titleSize,
                                                         .at = {textLeft + options.descriptionWidth, 0},
                                                         .anchor = anchors::right,
                                                         .fill = options.titleColor})
                                            : add<Text>({.text = options.title,
                                                         .font = FONT1,
                                                         .size = options.titleSize,
                                                         .at = {textLeft, 0},
                                                         .anchor = anchors::left,
                                                         .fill = options.titleColor})) {
  auto& description = add<Text>({.text = options.description,
                                 .font = FONT1,
                                 .size = descriptionSize,
                                 .width = options.descriptionWidth,
                                 .at = {textLeft, title_.height() / 2},
                                 .anchor = anchors::topLeft,
                                 .fill = descriptionColor});
  // Below the title's line, and lower still where the title's marks or stacks reach into the description's
  // or the description's reach up into the title's, as Tibetan's and Myanmar's do.
  const auto inkOf = [](const Text& text) { return text.transform().map(text.inkBounds()); };
  if (const double overlap = inkOf(title_).bottom() - inkOf(description).y; overlap > 0) {
    description.setY(description.y() + overlap);
  }
  const bool isTooLong = options.shortened && description.height() > shortenedHeight;
  if (isTooLong) shorten(description, shortenedHeight);
  const double height = options.shortened && !isTooLong ? unshortenedHeight : description.height();
  box_ = {0, -roomAboveTitle, textLeft + options.descriptionWidth,
          title_.height() / 2 + description.y() + height + extraHeight};
}

}  // namespace zelvo

#include "frame/texts.h"

#include <functional>
#include <limits>
#include <string_view>

#include "base/text.h"
#include "engine/platform.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/typesetter.h"
#include "frame/frame.h"
#include "frame/touch_handlers.h"

namespace zelvo {
namespace {

constexpr double smallestFontSize = 8;
constexpr double engravingDepth = 2;
constexpr Color engravingShade = Color::grey(0, 0.35);
constexpr Color engravingLight = Color::grey(1, 0.6);
constexpr double underlineThickness = 2;
constexpr double instructionSize = 36;
/// From the screen's top edge.
constexpr double instructionInset = 10;

}  // namespace

double stringFontSize(Text& text, double maxWidth) {
  while (text.width() > maxWidth && text.fontSize() > smallestFontSize) text.setFontSize(text.fontSize() - 1);
  return text.fontSize();
}

void fitText(Text& text, double fontSize, double maxWidth) {
  text.setFontSize(fontSize);
  stringFontSize(text, maxWidth);
}

Text& navBarText(Group& parent, const NavBarTextOptions& options) {
  return parent.add<Text>({.text = options.text,
                           .font = options.font,
                           .size = options.size,
                           .anchor = anchors::left,
                           .fill = options.color});
}

std::function<double(const std::string&)> widthsOn(Stage& stage, const std::string& font, double size) {
  Typesetter& typesetter = stage.typesetter();
  // As every text of the font will be set, with the language's offset.
  const bool isIconFont = !typesetter.face(font).glyphs.empty();
  const double setSize = size + (isIconFont ? 0 : typesetter.sizeOffset());
  return [&typesetter, font, setSize](const std::string& text) {
    return typesetter.measure({.text = text, .font = font, .size = setSize}).width;
  };
}

namespace {

bool breaksAfter(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v' || c == '-';
}

/// Each word carries the blanks and hyphens that follow it, and the first also those before it.
std::vector<std::string_view> wordsOf(std::string_view paragraph) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  std::size_t end = 0;
  while (end < paragraph.size() && breaksAfter(paragraph[end])) ++end;
  while (end < paragraph.size()) {
    while (end < paragraph.size() && !breaksAfter(paragraph[end])) ++end;
    while (end < paragraph.size() && breaksAfter(paragraph[end])) ++end;
    words.push_back(paragraph.substr(start, end - start));
    start = end;
  }
  return words;
}

/// Breaks a paragraph where a line would grow wider than `width`. Measuring takes a typesetting, so a line
/// that is shorter in bytes than what the last measured one says will fit is taken unmeasured.
std::vector<std::string> wrap(std::string_view paragraph, double width,
                              const std::function<double(const std::string&)>& measure) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t surelyFits = 0;
  for (const std::string_view word : wordsOf(paragraph)) {
    std::string candidate = line + std::string(word);
    if (candidate.size() < surelyFits) {
      line = std::move(candidate);
      continue;
    }
    if (const double measured = measure(candidate); measured <= width) {
      line = std::move(candidate);
      if (measured > 0) surelyFits = static_cast<std::size_t>(0.9 * width / (measured / line.size()));
    } else {
      lines.push_back(std::move(line));
      line = word;
    }
  }
  lines.push_back(std::move(line));
  return lines;
}

}  // namespace

namespace {

/// The pieces between which a line may break, each with the blanks that follow it.
std::vector<std::string> piecesOf(std::string_view paragraph) {
  std::vector<std::string> pieces(1);
  for (std::size_t at = 0; at < paragraph.size();) {
    if (paragraph.substr(at).starts_with(lineBreakMark)) {
      at += lineBreakMark.size();
      if (!pieces.back().empty()) pieces.emplace_back();
      continue;
    }
    const char c = paragraph[at++];
    pieces.back() += c;
    if (c == ' ' && (at == paragraph.size() || paragraph[at] != ' ')) pieces.emplace_back();
  }
  if (pieces.back().empty()) pieces.pop_back();
  return pieces;
}

/// The pieces of a paragraph, measured once: a line is as wide as its pieces, but for the blanks at its end.
class MeasuredPieces {
 public:
  MeasuredPieces(std::vector<std::string> pieces, const std::function<double(const std::string&)>& measure)
      : pieces_(std::move(pieces)) {
    for (const std::string& piece : pieces_) {
      widths_.push_back(measure(piece));
      ends_.push_back(measure(trim(piece)));
    }
  }

  std::size_t size() const { return pieces_.size(); }
  /// Of the pieces from `first` up to `end`.
  double width(std::size_t first, std::size_t end) const {
    double sum = ends_[end - 1];
    for (std::size_t i = first; i + 1 < end; ++i) sum += widths_[i];
    return sum;
  }
  std::string line(std::size_t first, std::size_t end) const {
    std::string line;
    for (std::size_t i = first; i < end; ++i) line += pieces_[i];
    return trim(line);
  }

 private:
  std::vector<std::string> pieces_;
  std::vector<double> widths_;
  std::vector<double> ends_;
};

/// How many lines the pieces need at least: as many as they fill, each taken as far as it fits.
std::size_t fewestLines(const MeasuredPieces& pieces, double width) {
  std::size_t lines = 0;
  for (std::size_t first = 0; first < pieces.size(); ++lines) {
    std::size_t end = first + 1;
    while (end < pieces.size() && pieces.width(first, end + 1) <= width) ++end;
    first = end;
  }
  return lines;
}

/// The paragraph in that many lines, each no wider than `width` unless it is a single piece, with the
/// smallest sum of their squared widths: with their sum fixed, that is the evenest.
std::vector<std::string> evenLines(const MeasuredPieces& pieces, std::size_t lineCount, double width) {
  constexpr double never = std::numeric_limits<double>::infinity();
  const std::size_t count = pieces.size();
  // cost[m][end]: the least sum for the first `end` pieces in m lines; start[m][end]: where the last begins.
  std::vector cost(lineCount + 1, std::vector<double>(count + 1, never));
  std::vector start(lineCount + 1, std::vector<std::size_t>(count + 1, 0));
  cost[0][0] = 0;
  for (std::size_t m = 1; m <= lineCount; ++m) {
    for (std::size_t end = 1; end <= count; ++end) {
      for (std::size_t first = m - 1; first < end; ++first) {
        const double line = pieces.width(first, end);
        if (cost[m - 1][first] == never || (line > width && end - first > 1)) continue;
        if (const double sum = cost[m - 1][first] + line * line; sum < cost[m][end]) {
          cost[m][end] = sum;
          start[m][end] = first;
        }
      }
    }
  }
  std::vector<std::string> lines(lineCount);
  for (std::size_t m = lineCount, end = count; m > 0; end = start[m][end], --m) {
    lines[m - 1] = pieces.line(start[m][end], end);
  }
  return lines;
}

}  // namespace

std::string balancedLines(std::string_view text, double width,
                          const std::function<double(const std::string&)>& measure) {
  if (text.find(lineBreakMark) == std::string_view::npos) return std::string(text);
  std::string balanced;
  for (const std::string& paragraph : split(text, '\n')) {
    const MeasuredPieces pieces(piecesOf(paragraph), measure);
    const std::size_t lineCount = pieces.size() == 0 ? 0 : fewestLines(pieces, width);
    for (const std::string& line : evenLines(pieces, lineCount, width)) balanced += line + '\n';
    if (lineCount == 0) balanced += '\n';
  }
  balanced.pop_back();
  return balanced;
}

WrappedText::WrappedText(Stage& stage, const Options& options) : Group(stage) {
  const double width = options.width.value_or(stage.contentArea().width);
  const auto measure = widthsOn(stage, options.font, options.size);
  double y = 0;
  for (const auto& paragraph : split(options.text, '\n')) {
    for (const std::string& line : wrap(paragraph, width, measure)) {
      const std::string words = trim(line);
      if (words.empty()) continue;
      add<Text>({.text = words,
                 .font = options.font,
                 .size = options.size,
                 .at = {0, y},
                 .anchor = options.anchor,
                 .fill = options.color});
      y += Typesetter::lineSpacing * options.size;
    }
  }
  setAnchor(anchors::topLeft);
}

void WrappedText::setTextColor(Color color) {
  for (const auto& line : children()) static_cast<Text&>(*line).setTextColor(color);
}

std::vector<const Text*> WrappedText::lines() const {
  std::vector<const Text*> lines;
  for (const auto& line : children()) lines.push_back(static_cast<const Text*>(line.get()));
  return lines;
}

WrappedText* autoWrappedText(Group& parent, const WrappedText::Options& options) {
  if (options.text.empty()) return nullptr;
  auto& text = parent.add<WrappedText>(options);
  if (!text.children().empty()) return &text;
  text.remove();
  return nullptr;
}

EngravedText::EngravedText(Stage& stage, const Options& options) : Group(stage) {
  const auto addCopy = [&](double y, Color fill) {
    add<Text>({.text = options.text, .font = options.font, .size = options.size, .at = {0, y}, .fill = fill});
  };
  addCopy(-engravingDepth, engravingShade);
  addCopy(engravingDepth, engravingLight);
  addCopy(0, options.color);
}

void EngravedText::setText(const std::string& text) {
  for (const auto& copy : children()) static_cast<Text&>(*copy).setText(text);
}

UrlLinkButton::UrlLinkButton(Frame& frame, const TextOptions& label, std::string url) : Group(frame.stage) {
  const Rect box = add<Text>(label).bounds();
  auto& underline = add<Rectangle>({.size = {box.width, underlineThickness},
                                    .at = box.at(anchors::bottom),
                                    .anchor = anchors::bottom,
                                    .fill = label.fill});
  buttonTouchHandle(frame, *this,
                    {.over = underline, .onRelease = [&frame, url = std::move(url)] { frame.openUrl(url); }});
}

InstructionText::InstructionText(Frame& frame, const Options& options)
    : Text(frame.stage,
           {.text = frame.trans("save_image_instruction"),
            .font = FONT9,
            .size = instructionSize,
            .align = Align::Right,
            // On the row of the wizard's dots, which clears a notch.
            .at = {Metrics::W - options.right, frame.metrics.halfSafeAreaHeightFactor + instructionInset},
            .anchor = anchors::topRight,
            .fill = colors::white}) {
  const double room = Metrics::W - options.left - options.right;
  if (options.fit == Options::Fit::OneLine) stringFontSize(*this, room);
  // Wrapped to the room, in a box no wider than its words, so that nothing beside them counts as covered.
  setSize({std::min(width() + 1, room), height()});
  setAlpha(0);
}

void InstructionText::cancel() {
  fade_.cancel();
  shown_ = false;
}

void InstructionText::fade(bool shown, Duration time) {
  cancel();
  shown_ = shown;
  fade_ = animate(*this, {.alpha = shown ? 1 : 0, .time = time});
}

}  // namespace zelvo

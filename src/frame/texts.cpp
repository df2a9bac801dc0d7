#include "frame/texts.h"

#include <functional>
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
/// From the screen's top and right edges.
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

WrappedText::WrappedText(Stage& stage, const Options& options) : Group(stage) {
  Typesetter& typesetter = stage.typesetter();
  // As every text of the font will be set, with the language's offset.
  const bool isIconFont = !typesetter.face(options.font).glyphs.empty();
  const double setSize = options.size + (isIconFont ? 0 : typesetter.sizeOffset());
  const double width = options.width.value_or(stage.contentArea().width);
  const auto measure = [&](const std::string& text) {
    return typesetter.measure({.text = text, .font = options.font, .size = setSize}).width;
  };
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

InstructionText::InstructionText(Frame& frame)
    : Text(frame.stage,
           {.text = frame.trans("save_image_instruction"),
            .font = FONT9,
            .size = instructionSize,
            .align = Align::Right,
            // On the row of the wizard's dots, which clears a notch.
            .at = {Metrics::W - instructionInset, frame.metrics.halfSafeAreaHeightFactor + instructionInset},
            .anchor = anchors::topRight,
            .fill = colors::white}) {
  // Wrapped to the screen's width less the insets, in a box no wider than its words, so that nothing
  // beside them counts as covered.
  setSize({std::min(width() + 1, Metrics::W - 2 * instructionInset), height()});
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

#include "frame/texts.h"

#include "base/text.h"
#include "engine/platform.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "frame/frame.h"
#include "frame/touch_handlers.h"

namespace zelvo {
namespace {

constexpr double smallestFontSize = 8;
constexpr double engravingDepth = 2;
constexpr Color engravingShade = Color::grey(0, 0.35);
constexpr Color engravingLight = Color::grey(1, 0.6);
constexpr double underlineThickness = 2;
constexpr double instructionSize = 32;
constexpr double instructionHeight = 52;
constexpr double instructionMargin = 24;
constexpr Color instructionBacking = Color::rgb255(24, 26, 32);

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

Text* autoWrappedText(Group& parent, TextOptions options) {
  std::string paragraphs;
  for (const auto& line : split(options.text, '\n')) {
    if (const std::string words = trim(line); !words.empty()) paragraphs += words + '\n';
  }
  if (paragraphs.empty()) return nullptr;
  options.text = trim(paragraphs);
  options.width = options.width.value_or(contentWidth);
  return &parent.add<Text>(std::move(options));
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
  buttonTouchHandle(frame, *this, {.over = underline, .onRelease = [&frame, url = std::move(url)] {
                                     frame.platform.openUrl(url);
                                   }});
}

InstructionText::InstructionText(Frame& frame)
    : Group(frame.stage, {Metrics::w, instructionHeight + frame.metrics.safeAreaHeightFactor}) {
  constexpr Point middle{0, -instructionHeight / 2};
  auto& text = add<Text>(
      {.text = frame.trans("save_image_instruction"), .font = FONT9, .size = instructionSize, .at = middle});
  stringFontSize(text, contentWidth - 4 * instructionMargin);
  add<Rectangle>({.size = {text.width() + 2 * instructionMargin, instructionHeight},
                  .radius = instructionHeight / 2,
                  .at = middle,
                  .fill = instructionBacking})
      .toBack();
  setAlpha(0);
}

void InstructionText::cancel() {
  fade_.cancel();
  showing_ = false;
}

void InstructionText::fade(bool showing, Duration time) {
  cancel();
  showing_ = showing;
  fade_ = animate(*this, {.alpha = showing ? 1 : 0, .time = time});
}

}  // namespace zelvo

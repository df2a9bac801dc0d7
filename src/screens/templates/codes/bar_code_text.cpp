/*
 * Spreads a code over four text objects, which are made once and then only refilled. A code of any
 * length is brought to twelve characters first, so each group has its full share.
 */
#include "screens/templates/codes/bar_code_text.h"

#include "base/text.h"
#include "engine/text.h"
#include "frame/fonts.h"

namespace zelvo {
namespace {

constexpr double fontSize = 50;
constexpr std::size_t digits = 12;

struct DigitGroup {
  std::size_t start;
  std::size_t length;
  double x;
};

constexpr DigitGroup digitGroups[] = {{0, 1, -220}, {1, 5, -95}, {6, 5, 95}, {11, 1, 220}};

}  // namespace

BarCodeText::BarCodeText(Stage& stage) : Group(stage) {
  for (const DigitGroup& group : digitGroups) {
    groups_.push_back(
        &add<Text>({.font = FONT4, .size = fontSize, .at = {group.x, 0}, .fill = colors::black}));
  }
  setText("");
}

void BarCodeText::setText(std::string_view code) {
  std::u32string padded = toCodePoints(code);
  // Cuts a longer code and pads a shorter one: "1234" becomes "1234xxxxxxxx", shown as "1",
  // "234xx", "xxxxx" and "x".
  padded.resize(digits, U'x');
  for (int index = 0; const DigitGroup& group : digitGroups) {
    groups_[index++]->setText(toUtf8(padded.substr(group.start, group.length)));
  }
}

void BarCodeText::setTextColor(Color color) {
  for (Text* group : groups_) group->setTextColor(color);
}

}  // namespace zelvo

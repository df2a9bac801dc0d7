#include "screens/overlays/hex_color_overlay.h"

#include "engine/image.h"
#include "engine/shapes.h"
#include "frame/frame.h"
#include "frame/texts.h"
#include "screens/overlays/kinds/overlay_button.h"
#include "widgets/fields/text_field.h"

namespace zelvo {
namespace {

using overlayButton::rowHeight;

constexpr std::size_t digitCount = 6;
constexpr double pictureY = 100;
constexpr double titleY = 195;
constexpr double titleSize = 34;
constexpr Color titleColor = Color::grey255(83);
constexpr double hintY = 236;
constexpr double hintSize = 26;
/// Grey 130 darkened as far as the small hint needs for a contrast of 4.5:1 on white.
constexpr Color hintColor = Color::grey255(118);
constexpr double textMargin = 20;
constexpr double fieldY = 315;
constexpr Size fieldSize{460, 70};
constexpr double fieldRadius = 10;
constexpr Color fieldColor = Color::grey255(200);
/// Grey 120 darkened as far as the hint needs for a contrast of 3:1 on the field.
constexpr Color fieldHintColor = Color::grey255(111);
constexpr ButtonColors buttonColors{Color::grey255(100), Color::grey255(140)};
constexpr Color buttonLineColor = colors::black;

std::string leadingHexDigits(const std::string& text) {
  return text.substr(0, text.find_first_not_of("0123456789abcdefABCDEF"));
}

}  // namespace

HexColorOverlay::HexColorOverlay(Frame& frame, const Options& options)
    : Overlay_WithTextField(frame), options_(options), field_(addField()) {
  const double middle = sceneWidth() / 2;
  view().add<Image>({.file = "assets/images/hex-color.png", .at = {middle, pictureY}});
  const auto addLine = [&](const char* key, const char* font, double size, Color color, double y) {
    auto& text = view().add<Text>(
        {.text = frame.trans(key), .font = font, .size = size, .at = {middle, y}, .fill = color});
    stringFontSize(text, sceneWidth() - 2 * textMargin);
  };
  addLine("color_text", "HelveticaNeue-Bold", titleSize, titleColor, titleY);
  addLine("enter_hex", "HelveticaNeue-Medium", hintSize, hintColor, hintY);

  const auto addButton = [&](const char* key, int rowsFromBottom, Callback onRelease) {
    overlayButton::addRow(frame, view(),
                          {.label = frame.trans(key), .onRelease = std::move(onRelease), .id = key},
                          {0, sceneHeight() - rowsFromBottom * rowHeight, sceneWidth(), rowHeight},
                          {.colors = buttonColors, .lineColor = buttonLineColor});
  };
  addButton("set", 2, [this] {
    if (field_.getText().size() == digitCount) finish(field_.getText());
  });
  addButton("cancel", 1, [this] { finish(std::nullopt); });
}

TextField& HexColorOverlay::addField() {
  const Rect box = Rect::centeredOn({sceneWidth() / 2, fieldY}, fieldSize);
  view().add<Rectangle>({.size = fieldSize, .radius = fieldRadius, .at = box.center(), .fill = fieldColor});
  auto& field = view().add<TextField>(frame(), {.id = "hexColor",
                                                .hintText = frame().trans("hex_color"),
                                                .cellWidth = fieldSize.width,
                                                .cellHeight = fieldSize.height,
                                                .charSize = digitCount,
                                                .dismissKeyboardOnSubmission = true,
                                                .validateField = leadingHexDigits,
                                                .look = FieldLook{.fontStyle = FONT1,
                                                                  .fontColor = colors::black,
                                                                  .hintFontColor = fieldHintColor,
                                                                  .placeholderAlign = Align::Center,
                                                                  .hideHintOnClick = true}});
  field.setPosition(box.at(anchors::topLeft));
  return field;
}

void HexColorOverlay::finish(std::optional<std::string> digits) {
  // A card that can't close yet, or is closing already, would otherwise answer twice.
  if (!isOpen()) return;
  closeOverlay();
  callIfSet(options_.onComplete, std::move(digits));
}

}  // namespace zelvo

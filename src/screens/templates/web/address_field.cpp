/*
 * Gives the address fields one look and one height, either bare or on a bar image. addAddressBar()
 * builds on addAddressField(), so a change to the latter shows in both.
 */
#include "screens/templates/web/address_field.h"

#include "engine/image.h"
#include "frame/fonts.h"
#include "widgets/fields/text_field.h"

namespace zelvo {
namespace {

constexpr double cellHeight = 100;
constexpr double margin = 30;
constexpr double fontSize = 36;
constexpr Color hintColor = Color::grey255(150);

}  // namespace

FieldLook addressFieldLook() {
  return {.fontStyle = FONT1,
          .fontSize = fontSize,
          .fontColor = colors::black,
          .hintFontColor = hintColor,
          .marginLeft = margin,
          .marginRight = margin,
          .clearButtonImage = "assets/images/iconCancelBlack.png"};
}

TextField& addAddressField(Group& parent, Frame& frame, FieldOptions options, double y) {
  // These two settings replace whatever the caller has put into the options.
  options.cellHeight = cellHeight;
  options.dismissKeyboardOnSubmission = true;
  auto& field = parent.add<TextField>(frame, std::move(options));
  field.setY(y);
  return field;
}

TextField& addAddressBar(Group& parent, Frame& frame, FieldOptions options) {
  parent.add<Image>({.file = "assets/images/inputTextField.png",
                     .size = Size{contentWidth, addressBarHeight},
                     .anchor = anchors::topLeft});
  options.inputType = InputType::Url;
  // Centres the field on the bar: (96 - 100) / 2 = -2, so it sticks out by 2 above and below.
  return addAddressField(parent, frame, std::move(options), (addressBarHeight - cellHeight) / 2);
}

}  // namespace zelvo

/*
 * Sets up a text field for one of the login fields. A table indexed by the field gives its id,
 * icon, input type and secrecy, while the model's constraints give its size limit. Later a status
 * changes nothing but the icon's file.
 */
#include "screens/login/login_text_field.h"

#include <array>

#include <fmt/core.h>

#include "engine/image.h"
#include "engine/shapes.h"
#include "frame/fonts.h"
#include "frame/frame.h"

namespace zelvo {
namespace {

constexpr double margin = 45;
// The icon ends 45 from the edge and is 36 wide, which takes up 81 and leaves 19 between text and
// icon.
constexpr double iconRoom = 100;
constexpr Size iconSize{36, 36};
constexpr double fontSize = 32;
constexpr Color hintColor = Color::grey255(224).withAlpha(0.85);
constexpr double lineHeight = 2;
constexpr Color lineColor = colors::white.withAlpha(0.3);

struct FieldSpec {
  const char* id;
  const char* icon;
  InputType inputType = InputType::Default;
  bool isSecure = false;
};

// The rows must stand in the order of LoginField, whose value is used as an unchecked index. A new
// field needs its row at the same place.
const FieldSpec& specOf(LoginField field) {
  static constexpr std::array specs{
      FieldSpec{.id = "email", .icon = "Email", .inputType = InputType::Email},
      FieldSpec{.id = "username", .icon = "User"},
      FieldSpec{.id = "password", .icon = "Password", .isSecure = true},
      FieldSpec{.id = "repeatpass", .icon = "Password", .isSecure = true},
  };
  return specs[static_cast<std::size_t>(field)];
}

// The suffixes follow the order of FieldStatus. Password with Invalid gives
// "assets/images/iconValidationPassword-r.png", which RepeatPassword shares.
std::string iconOf(LoginField field, FieldStatus status) {
  constexpr std::array suffixes{"", "-g", "-r"};
  return fmt::format("assets/images/iconValidation{}{}.png", specOf(field).icon,
                     suffixes[static_cast<std::size_t>(status)]);
}

}  // namespace

// The base class is built before field_ is set, so its options are taken from the parameter. The
// value already known to the model is passed along, so a rebuilt row doesn't lose it.
LoginTextField::LoginTextField(Frame& frame, LoginField field, const std::string& hintKey,
                               const std::string& value)
    : TextField(frame, {.id = specOf(field).id,
                        .hintText = frame.trans(hintKey),
                        .placeholderText = value,
                        .charSize = FieldsController::getConstraints(field).maxLength,
                        .inputType = specOf(field).inputType,
                        .isSecure = specOf(field).isSecure,
                        .noBlanks = true,
                        .look = FieldLook{.fontStyle = FONT1,
                                          .fontSize = fontSize,
                                          .hintFontColor = hintColor,
                                          .marginLeft = margin,
                                          .marginRight = iconRoom}}),
      field_(field),
      icon_(add<Image>({.file = iconOf(field, FieldStatus::Neutral),
                        .size = iconSize,
                        .at = {contentWidth - margin, touchArea().height() / 2},
                        .anchor = anchors::right})) {
  // The line's lower edge is at 78, just above 80, where the next row begins.
  add<Rectangle>({.size = {contentWidth - 2 * margin, lineHeight},
                  .at = {margin, pitch - lineHeight},
                  .anchor = anchors::bottomLeft,
                  .fill = lineColor});
}

void LoginTextField::setStatus(FieldStatus status) {
  icon_.setFile(iconOf(field_, status));
}

}  // namespace zelvo

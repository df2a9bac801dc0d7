// What a form field is made from: what it holds and accepts, and apart from that how it looks, so that the
// fields of one form can share a look.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "base/color.h"
#include "base/lifetime.h"
#include "engine/native_controls.h"
#include "engine/native_text.h"
#include "frame/metrics.h"

namespace zelvo {

class Group;
class TextInput;

/// The "placeholder" is the drawn text, which shows the value or, while there is none, the hint.
struct FieldLook {
  /// For the label and the placeholder, where they name none of their own.
  std::string fontStyle;
  double fontSize = 28;
  Color fontColor = colors::white;
  std::optional<std::string> labelFontStyle;
  std::optional<double> labelFontSize;
  std::optional<Color> labelFontColor;
  std::optional<std::string> placeholderFontStyle;
  std::optional<double> placeholderFontSize;
  std::optional<Color> placeholderFontColor;
  Color hintFontColor = Color::grey255(255, 180);
  /// While it is edited the text looks like the placeholder, except for these.
  std::optional<std::string> fieldFontStyle;
  std::optional<double> fieldFontSize;
  std::optional<Color> fieldFontColor;

  Align placeholderAlign = Align::Left;
  double placeholderOpacity = 1;
  /// Between the label and the placeholder: beside it in a row, and under it in a text box.
  double placeholderMargin = 6;
  std::optional<double> labelSeparation;
  /// Makes the placeholder an area of this size, in which the text wraps.
  std::optional<Size> placeholderSize;
  /// The label and the placeholder stand on the bottom margin instead of in the middle of the cell.
  bool bottomAligned = false;
  /// Raises the placeholder above its usual place.
  double placeholderLift = 0;

  double marginLeft = 16;
  double marginRight = 16;
  double marginTop = 10;
  double marginBottom = 10;

  /// With none, there is no line along the bottom.
  std::optional<double> lineHeight;
  double lineMarginLeft = 0;
  double lineAlpha = 1;
  /// The label's colour, unless given.
  std::optional<Color> lineColor;
  /// A text box draws its line under the label.
  bool lineUnderLabel = false;

  /// With none, there is no clear button.
  std::string clearButtonImage;
  Size clearButtonSize{32, 32};
  /// An empty field shows no hint while it is edited.
  bool hideHintOnClick = false;
  /// Covers the cell while it is pressed.
  std::optional<Color> overColor;
  /// A picture behind the cell, as large as it: the shadow that a form in the blueprint style fades while
  /// the keyboard goes. With none, there is nothing to fade.
  std::string backgroundImage;
};

struct FieldOptions {
  std::string id;
  /// The texts come translated.
  std::string labelText;
  std::string hintText;
  /// The value to start with.
  std::string placeholderText;
  double cellWidth = contentWidth;
  /// 90 unless given, and 280 for a text box.
  std::optional<double> cellHeight;
  /// The longest value, in bytes. Blanks at either end don't count.
  std::optional<std::size_t> charSize;
  /// `charSize` cuts nothing.
  bool unlimittedChar = false;

  // For the fields that are typed into.
  InputType inputType = InputType::Default;
  bool dismissKeyboardOnSubmission = false;
  /// Editing an empty field starts from the hint, as from "https://".
  bool useHintAsValue = false;
  /// With useHintAsValue, the hint is selected whole as the field takes the keyboard, so that the first key
  /// replaces it: for a hint that says what to write, rather than how a value begins.
  bool selectsHintValue = false;

  // For a text field. The value of a secure field, or of one that trims with dots, is never cut.
  bool isSecure = false;
  bool trimWithDots = false;
  /// The filters on what is typed or pasted, in the order in which they run.
  std::function<std::string(const std::string&)> validateField;
  /// The text can't begin with punctuation or a blank.
  bool noSpecialCharacters = false;
  bool noBlanks = false;
  /// A picture through which the drawn text shows, at its natural size, centred 20 right of the cell's
  /// centre. With none, the text shows wherever the cell has room for it.
  std::string mask;

  /// For a text box.
  bool submitOnReturnKey = false;

  /// Makes the platform's control, in the field, when editing begins: by default a one-line control, or
  /// one of several lines for a text box.
  std::function<NativeText&(Group& field, NativeTextOptions options)> newNativeTextInput;
  /// Hears the control's events in place of the field, which goes on only by `handleInput`.
  std::function<void(TextInput& field, const NativeTextEvent& event)> inputListener;

  Callback onPress;
  /// In place of what a tap does to that kind of field.
  Callback onRelease;

  /// With none, the preset's look, or else the plain one.
  std::optional<FieldLook> look;
};

}  // namespace zelvo

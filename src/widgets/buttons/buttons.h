// The app's kinds of button. They differ only in how they draw the three looks; each set of options ends
// with those that every button has: `newTextButton(frame, *this, {.text = ..., .button = {.onRelease =
// ...}})`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/color.h"
#include "engine/typesetter.h"
#include "frame/fonts.h"
#include "widgets/buttons/button.h"

namespace zelvo {

inline constexpr double buttonFontSize = 43;

/// A colour for each state. A state without one takes the default colour.
struct ButtonColors {
  Color defaultColor = colors::white;
  std::optional<Color> overColor;
  std::optional<Color> disabledColor;

  Color of(ButtonState state) const;
};

struct RoundedButtonOptions {
  std::string text;
  std::string font = FONT9;
  double fontSize = buttonFontSize;
  /// In place of the state's colour.
  std::optional<Color> fontColor;
  /// In place of a size that fits the text.
  std::optional<double> width, height;
  double radius = 10;
  /// How far the background lies below the text.
  double rectDy = 0;
  /// Makes the button an outline.
  std::optional<double> strokeWidth;
  ButtonColors colors{Color::rgb255(15, 121, 254), Color::rgb255(25, 151, 255), Color::grey255(100)};
  /// The picture of the left end cap, in place of rounded corners.
  std::string corner;
  /// Pictures in place of the whole background. `imageOver` also serves the disabled look.
  std::string image, imageOver;
  /// Ends the text this far from the right edge, in place of centring it.
  std::optional<double> textInset;
  ButtonOptions button;
};

Button& newFlatRoundedCornersButton(Frame& frame, Group& parent, const RoundedButtonOptions& options);

struct SquareButtonOptions {
  /// The green (122, 208, 95) darkened as far as white text needs for a contrast of 3:1 on it, pressed
  /// (when it is lightened) too.
  static constexpr Color green = Color::rgb255(90, 153, 70);

  std::string text;
  std::string font = FONT9;
  double fontSize = buttonFontSize;
  Color fontColor = colors::white;
  std::optional<double> width, height;
  ButtonColors colors{green, lightenColor(green), Color::grey255(203)};
  ButtonOptions button;
};

Button& newFlatSquareButton(Frame& frame, Group& parent, const SquareButtonOptions& options);

struct ImageButtonOptions {
  std::string image;
  std::string overImage;
  ButtonColors colors;
  /// The touch area is at least this large.
  Size size;
  ButtonOptions button;
};

Button& newButtonWithImage(Frame& frame, Group& parent, const ImageButtonOptions& options);

struct IconButtonOptions {
  /// A glyph of `font`.
  std::string text;
  std::string font;
  double fontSize = buttonFontSize;
  ButtonColors colors;
  /// The touch area is at least this large.
  Size size;
  ButtonOptions button;
};

Button& newButtonWithIcon(Frame& frame, Group& parent, const IconButtonOptions& options);

struct TextButtonOptions {
  std::string text;
  std::string font = FONT9;
  double fontSize = buttonFontSize;
  Align align = Align::Center;
  /// Of the touch area. A side that is 0 is a little longer than the text's.
  Size size;
  ButtonColors colors{colors::black};
  ButtonOptions button;
};

Button& newTextButton(Frame& frame, Group& parent, const TextButtonOptions& options);

struct ButtonLine {
  std::string text;
  std::string font = FONT9;
  double fontSize = buttonFontSize;
  /// The line wraps to this width.
  std::optional<double> textWidth;
};

struct MultipleTextButtonOptions {
  /// Each stands below the one before and a little to the right.
  std::vector<ButtonLine> multipleTexts;
  Align textAlign = Align::Center;
  /// As for a text button.
  Size size;
  ButtonColors colors{colors::black};
  ButtonOptions button;
};

Button& newMultipleTextButton(Frame& frame, Group& parent, const MultipleTextButtonOptions& options);

}  // namespace zelvo

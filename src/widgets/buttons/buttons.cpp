/*
 * Makes the usual kinds of button from a shared recipe. Each factory supplies a function that
 * draws one look, and newButton() runs it for the three states and registers the results. Colours
 * come from ButtonColors::of(), sizes either from the options or from the drawn text. Image, icon
 * and text buttons then get a touch area, which is added last so that a size measured from the
 * button covers its looks alone.
 */
#include "widgets/buttons/buttons.h"

#include <algorithm>

#include "engine/image.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "frame/touch_overlay.h"

namespace zelvo {
namespace {

/// Around a text that sets the button's size, both sides together.
constexpr double textPadding = 36;
/// What a text must leave free of a button whose width is given.
constexpr double leastPadding = 20;
constexpr double touchAreaFactor = 1.3;
constexpr Point lineStep{14, 3};
/// The end caps reach under the middle, so that no seam shows between them.
constexpr double capOverlap = 1;

using DrawLook = std::function<void(Button& button, Group& look, ButtonState state)>;

// The drawing function runs three times before this returns, so it may capture the caller's locals
// by reference. It must draw into the group it is given, since that group is what gets hidden and
// shown.
Button& newButton(Frame& frame, Group& parent, const ButtonOptions& options, const DrawLook& draw) {
  auto& button = parent.add<Button>(frame, options);
  for (const auto state : {ButtonState::Default, ButtonState::Over, ButtonState::Disabled}) {
    auto& look = button.add<Group>();
    draw(button, look, state);
    button.setLook(state, look);
  }
  return button;
}

Button& withTouchArea(Button& button, Size size) {
  addTouchArea(button, {.size = size});
  return button;
}

// A width or height of 0 means that it is measured: a text of 100 by 40 gets an area of 130 by 52.
// The two are decided separately.
Button& withTextTouchArea(Button& button, Size size) {
  return withTouchArea(button, {size.width > 0 ? size.width : button.width() * touchAreaFactor,
                                size.height > 0 ? size.height : button.height() * touchAreaFactor});
}

/// Puts a block against one side of a button of that width, or in its middle.
void alignIn(Node& block, Align align, double width) {
  // In a width of 200, Left puts the block's left edge at -100, Right its right edge at 100, and
  // the middle stays at 0. A width of 0 leaves nothing to align in, so the block is centred
  // whatever the alignment.
  const double side = align == Align::Left ? 0 : align == Align::Right ? 1 : 0.5;
  block.setAnchor(Anchor{width > 0 ? side : 0.5, 0.5});
  block.setX((side - 0.5) * width);
}

void drawEndCaps(Group& background, const std::string& corner, Size size, Color color) {
  // The width without the two caps, each half as wide as it is high. At 200 by 60 the middle is
  // 140 and the caps run from 70 to 100 on either side. The width must be at least the height, or
  // this turns negative.
  const double middle = size.width - size.height;
  for (const double side : {-1, 1}) {
    auto& cap = background.add<Image>({.file = corner,
                                       .size = Size{size.height / 2, size.height},
                                       .at = {side * middle / 2, 0},
                                       .anchor = anchors::right,
                                       .fill = color});
    // The picture shows the left cap, anchored by its inner edge. On the right the scale is -1,
    // which mirrors it about that edge so that it extends outwards.
    cap.setScale(-side, 1);
  }
  background.add<Rectangle>({.size = {middle + capOverlap, size.height}, .fill = color});
}

// An image goes before corner caps, and those before a plain rectangle.
void drawRoundedBackground(Group& background, const RoundedButtonOptions& options, Size size,
                           ButtonState state) {
  const Color color = options.colors.of(state);
  if (!options.image.empty()) {
    // The over image serves the disabled state as well, unlike in newButtonWithImage(), where it
    // shows for a press alone.
    const bool isOver = state != ButtonState::Default && !options.imageOver.empty();
    auto& image = background.add<Image>({.file = isOver ? options.imageOver : options.image, .fill = color});
    // The image is widened for a long text but is not made narrower than its own picture.
    image.setWidth(std::max(image.width(), size.width));
  } else if (!options.corner.empty()) {
    drawEndCaps(background, options.corner, size, color);
  } else {
    // A stroke width turns the button into an outline: the state's colour moves from the fill to
    // the stroke.
    background.add<Rectangle>({.size = size,
                               .radius = options.radius,
                               .fill = options.strokeWidth ? colors::transparent : color,
                               .stroke = {options.strokeWidth.value_or(0), color}});
  }
}

}  // namespace

Color ButtonColors::of(ButtonState state) const {
  if (state == ButtonState::Default) return defaultColor;
  // A state without a colour of its own takes the default one.
  return (state == ButtonState::Over ? overColor : disabledColor).value_or(defaultColor);
}

Button& newFlatRoundedCornersButton(Frame& frame, Group& parent, const RoundedButtonOptions& options) {
  return newButton(frame, parent, options.button, [&](Button& button, Group& look, ButtonState state) {
    const Color color = options.colors.of(state);
    // The background group is added before the text to lie under it, but is filled later, when the
    // text has been measured.
    auto& background = look.add<Group>(Point{0, options.rectDy});
    // An outlined button writes in the colour of its outline. A filled one uses fontColor, and
    // without it the text has the same colour as the fill.
    auto& text = look.add<Text>({.text = options.text,
                                 .font = options.font,
                                 .size = options.fontSize,
                                 .fill = options.strokeWidth ? color : options.fontColor.value_or(color)});
    // Without given sizes, a text of 100 by 30 makes a button of 136 by 30; the height gets no
    // padding here, whereas newFlatSquareButton() would make it 66.
    const Size size{options.width.value_or(text.width() + textPadding),
                    options.height.value_or(text.height())};
    drawRoundedBackground(background, options, size, state);

    if (options.textInset) {
      text.setAnchor(anchors::right);
      // The background is measured once drawn, since an image may be wider than the size asked
      // for. With a width of 200 and an inset of 24, the text ends at 76 and may be up to 176
      // wide.
      text.setX(background.width() / 2 - *options.textInset);
    }
    button.addLabel(text, background.width() - options.textInset.value_or(leastPadding));
  });
}

Button& newFlatSquareButton(Frame& frame, Group& parent, const SquareButtonOptions& options) {
  return newButton(frame, parent, options.button, [&](Button& button, Group& look, ButtonState state) {
    auto& text = look.add<Text>(
        {.text = options.text, .font = options.font, .size = options.fontSize, .fill = options.fontColor});
    const Size size{options.width.value_or(text.width() + textPadding),
                    options.height.value_or(text.height() + textPadding)};
    // The rectangle needs the text's measures, so it is made second and then sent behind it.
    look.add<Rectangle>({.size = size, .fill = options.colors.of(state)}).toBack();
    button.addLabel(text, size.width - leastPadding);
  });
}

Button& newButtonWithImage(Frame& frame, Group& parent, const ImageButtonOptions& options) {
  const auto draw = [&](Button&, Group& look, ButtonState state) {
    const bool isOver = state == ButtonState::Over && !options.overImage.empty();
    look.add<Image>({.file = isOver ? options.overImage : options.image, .fill = options.colors.of(state)});
  };
  return withTouchArea(newButton(frame, parent, options.button, draw), options.size);
}

// The glyph is not registered as a label, so setText() does not change it.
Button& newButtonWithIcon(Frame& frame, Group& parent, const IconButtonOptions& options) {
  const auto draw = [&](Button&, Group& look, ButtonState state) {
    look.add<Text>({.text = options.text,
                    .font = options.font,
                    .size = options.fontSize,
                    .fill = options.colors.of(state)});
  };
  return withTouchArea(newButton(frame, parent, options.button, draw), options.size);
}

Button& newTextButton(Frame& frame, Group& parent, const TextButtonOptions& options) {
  const double width = options.size.width;
  const auto draw = [&](Button& button, Group& look, ButtonState state) {
    auto& text = look.add<Text>({.text = options.text,
                                 .font = options.font,
                                 .size = options.fontSize,
                                 .align = options.align,
                                 .fill = options.colors.of(state)});
    alignIn(text, options.align, width);
    // With a width given, the text shrinks to stay within it; without one it keeps its font size
    // at any length.
    button.addLabel(text, width > 0 ? std::optional(width) : std::nullopt);
  };
  return withTextTouchArea(newButton(frame, parent, options.button, draw), options.size);
}

Button& newMultipleTextButton(Frame& frame, Group& parent, const MultipleTextButtonOptions& options) {
  const auto draw = [&](Button&, Group& look, ButtonState state) {
    Point corner;
    for (const ButtonLine& line : options.multipleTexts) {
      const auto& text = look.add<Text>({.text = line.text,
                                         .font = line.font,
                                         .size = line.fontSize,
                                         .width = line.textWidth,
                                         .at = corner,
                                         .anchor = anchors::topLeft,
                                         .fill = options.colors.of(state)});
      corner = corner + lineStep + Point{0, text.height()};
    }
    // The lines are aligned as one block, which keeps the steps between them.
    alignIn(look, options.textAlign, options.size.width);
  };
  return withTextTouchArea(newButton(frame, parent, options.button, draw), options.size);
}

}  // namespace zelvo

/*
 * Sizes a panel for its buttons, stacks them in a group, and reports a release by the button's id.
 * The number of buttons and their type decide the height, the corners and the gaps. The group
 * starts hidden and follows the panel's opening and closing, whereas setEnable hides a single
 * button and fade works on alpha, so these don't undo one another.
 */
#include "widgets/panels/options_panel_buttons.h"

#include <array>

#include "engine/transition.h"
#include "frame/frame.h"

namespace zelvo {
namespace {

using Shape = OptionsPanelRoundedButton::Shape;

/// For one to four buttons.
constexpr std::array openingHeights{110.0, 238.0, 335.0, 498.0};
/// A panel with no bar gets a margin in its place.
constexpr double barlessExtraHeight = 16;
constexpr double barlessTop = 26;
constexpr double topUnderBar = 8;
constexpr double buttonHeight = 92;
constexpr double loneButtonHeight = 80;
constexpr double joinedPitch = 94;
constexpr double separatePitch = 105;
constexpr double groupGap = 23;
constexpr Color warningColor = Color::hex(0xFF4007);
constexpr Duration fadeTime = 300ms;

// Two buttons without a bar give 238 + 16 = 254. With no buttons, or more than four, at() throws.
OptionsPanelOptions panelFor(const OptionsPanelButtonsOptions& options) {
  const double extra = options.style == PanelStyle::Hidden ? barlessExtraHeight : 0;
  return {.style = options.style,
          .height = openingHeights.at(options.buttons.size() - 1) + extra,
          .dimsTopBar = options.dimsTopBar,
          .id = options.id};
}

// Rounds only the outer corners of buttons that stand together. Three grouped ones get RoundedTop,
// RoundedBottom and Rounded; three of type Color get RoundedTop, Square and RoundedBottom.
Shape shapeOf(int position, int count, PanelButtonType type) {
  if (type == PanelButtonType::Separate || count == 1) return Shape::Rounded;
  if (count > 3) return Shape::None;
  const int joined = type == PanelButtonType::Color ? count : 2;
  if (position == 1) return Shape::RoundedTop;
  if (position < joined) return Shape::Square;
  return position == joined ? Shape::RoundedBottom : Shape::Rounded;
}

double topOf(int position, PanelButtonType type) {
  if (type == PanelButtonType::Separate) return separatePitch * (position - 1);
  // The third grouped button starts at 94 * 2 + 23 = 211, and one of type Color at 188. Buttons 92
  // high that stand together are thus 2 apart.
  return joinedPitch * (position - 1) + (type == PanelButtonType::Grouped && position >= 3 ? groupGap : 0);
}

}  // namespace

OptionsPanelButtons::OptionsPanelButtons(Frame& frame, const Options& options)
    : OptionsPanelView(frame, panelFor(options)), buttonsGroup_(view().add<Group>()) {
  // Only a panel with a bar is lifted clear of the screen's lower edge, and so has that room to share.
  const double top =
      options.style == PanelStyle::Hidden ? barlessTop : topUnderBar + frame.metrics.halfSafeAreaHeightFactor;
  buttonsGroup_.setPosition({contentWidth / 2, top});
  buttonsGroup_.setVisible(false);

  const int count = std::ssize(options.buttons);
  const double height =
      count == 1 && options.type != PanelButtonType::Separate ? loneButtonHeight : buttonHeight;
  for (int position = 1; position <= count; ++position) {
    const auto& [id, text] = options.buttons[position - 1];
    auto& button = buttonsGroup_.add<OptionsPanelRoundedButton>(shapeOf(position, count, options.type),
                                                                height, frame.trans(text));
    button.setId(id);
    // A button is placed by its middle, hence the half height: the first of several lies at 46, a
    // lone one at 40 unless it is Separate.
    button.setY(topOf(position, options.type) + height / 2);
    buttons_.push_back(&button);
    buttonTouchHandle(frame, button, {.onRelease = [this, &button, staysOpen = options.preventAutoClose] {
                        // A disabled panel stays open, but the release is still reported.
                        if (isEnabled() && !staysOpen) close();
                        released.emit(button.id());
                      }});
  }
}

void OptionsPanelButtons::setEnable(int position, bool shown) {
  button(position).setVisible(shown);
  if (shown) {
    setHeight();
    button(position).changebgColor(warningColor);
    button(position).changeTextColor(colors::white);
  } else if (position > 1) {
    // The entry for the buttons before this one: hiding the third sets 238, the height for two.
    // The first has none before it, so its panel keeps its height.
    setHeight(openingHeights.at(position - 2));
  }
}

void OptionsPanelButtons::updateLabels(const std::map<int, std::string>& labels) {
  for (const auto& [position, text] : labels) button(position).setText(text);
}

void OptionsPanelButtons::fade(Callback done) {
  Duration delay{};
  for (Node* button : buttons_) {
    // Each fade waits for those before it: three buttons start at 0, 300 and 600 ms, and `done`
    // goes with the last, at 900 ms.
    animate(*button, {.alpha = 0, .time = fadeTime, .delay = delay}, {},
            button == buttons_.back() ? done : Callback());
    delay += fadeTime;
  }
}

void OptionsPanelButtons::show() {
  for (Node* button : buttons_) {
    // Fades still waiting for their delay must go first, or they would take the button out again
    // after its alpha is restored.
    button->cancelTransitions();
    button->setAlpha(1);
  }
}

}  // namespace zelvo

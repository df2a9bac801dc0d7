/*
 * Keeps a button's state in enabled_ and pressed_ and shows the look that fits it. Touch handlers,
 * setEnabled() and setLook() all end in showLook(), which alone decides what is visible. Texts
 * registered with addLabel() change together in setText(), since every look has a text of its own.
 */
#include "widgets/buttons/button.h"

#include "frame/frame.h"
#include "frame/texts.h"

namespace zelvo {

Button::Button(Frame& frame, Options options) : Group(frame.stage, options.at) {
  setAnchor(options.anchor);
  setId(std::move(options.id));

  const auto showPressed = [this](bool pressed) {
    pressed_ = pressed;
    showLook();
  };
  ButtonTouchOptions touch{.onLook = showPressed,
                           .isEnabled = [this] { return enabled_; },
                           .onEvent = std::move(options.onEvent),
                           .onRelease = std::move(options.onRelease),
                           .completionSound = options.completionSound};
  if (options.onLongTouch) {
    const auto onTime = [held = std::move(options.onLongTouch), this](const TouchEvent&) {
      // The button may have been disabled since the touch began, so this is asked when the time is
      // up.
      if (enabled_) held();
    };
    longTouchButton(frame, *this, {.button = std::move(touch), .onTime = onTime});
  } else {
    buttonTouchHandle(frame, *this, std::move(touch));
  }
}

void Button::setLook(ButtonState state, Node& node) {
  insert(node);
  look(state) = &node;
  showLook();
}

void Button::addLabel(Text& text, std::optional<double> maxWidth) {
  // The font size is stored before the first fit, so that later fits start from the full size; a
  // short text after a long one is not held to the shrunken size.
  labels_.push_back({text, text.fontSize(), maxWidth});
  labels_.back().fit();
}

void Button::setEnabled(bool enabled) {
  // std::exchange stores the new value and returns the old one; a call that changes nothing leaves
  // a press under way as it is.
  if (std::exchange(enabled_, enabled) == enabled) return;
  // Without this, a button disabled during a press could come back with its pressed look.
  pressed_ = false;
  showLook();
}

void Button::setText(const std::string& text) {
  for (const Label& label : labels_) {
    label.text.setText(text);
    label.fit();
  }
}

void Button::Label::fit() const {
  if (maxWidth) fitText(text, fontSize, *maxWidth);
}

void Button::showLook() {
  // Disabled goes before pressed. A state without a look falls back to the default one, and if
  // that is missing too, all the looks are hidden.
  const Node* shown = look(!enabled_  ? ButtonState::Disabled
                           : pressed_ ? ButtonState::Over
                                      : ButtonState::Default);
  if (!shown) shown = look(ButtonState::Default);
  for (Node* each : looks_) {
    if (each) each->setVisible(each == shown);
  }
}

}  // namespace zelvo

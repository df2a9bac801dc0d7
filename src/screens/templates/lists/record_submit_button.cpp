#include "screens/templates/lists/record_submit_button.h"

#include "engine/shapes.h"
#include "frame/frame.h"
#include "frame/texts.h"
#include "frame/touch_handlers.h"
#include "widgets/buttons/buttons.h"

namespace zelvo {
namespace {

constexpr Size barSize{contentWidth, 160};
constexpr Color activeColor = SquareButtonOptions::green;
constexpr Color inactiveColor = Color::grey255(200);
constexpr double inactiveAlpha = 0.6;
constexpr double labelSize = 40;
constexpr double labelY = 56;
constexpr Duration fadeTime = 350ms;

}  // namespace

RecordSubmitButton::RecordSubmitButton(Frame& frame, Callback onRelease)
    : Group(frame.stage), inactiveLabel_(addFace(inactiveColor)), activeLabel_(addFace(activeColor)) {
  inactiveLabel_.parent()->setAlpha(inactiveAlpha);
  setText(frame.trans("save_record"));
  buttonTouchHandle(frame, *activeLabel_.parent(),
                    {.isEnabled = [this] { return enabled_; },
                     .onRelease = std::move(onRelease),
                     .completionSound = Sound::Touch});
}

Text& RecordSubmitButton::addFace(Color color) {
  auto& face = add<Group>();
  face.add<Rectangle>({.size = barSize, .anchor = anchors::topLeft, .fill = color});
  return face.add<Text>({.font = FONT1, .size = labelSize, .at = {barSize.width / 2, labelY}});
}

void RecordSubmitButton::setText(const std::string& text) {
  inactiveLabel_.setText(text);
  activeLabel_.setText(text);
}

void RecordSubmitButton::setEnabled(bool enabled) {
  if (std::exchange(enabled_, enabled) == enabled) return;
  Group& face = *activeLabel_.parent();
  face.cancelTransitions();
  animate(face, {.alpha = enabled ? 1 : 0, .time = fadeTime}, Easing::OutExpo);
}

}  // namespace zelvo

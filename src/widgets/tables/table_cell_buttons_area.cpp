/*
 * Lays groups of buttons side by side on a slider behind a clip one area wide, so that one group
 * shows at rest. goTo() appends the named group at the right end and slides to it; a group that is
 * shown again is added again. The buttons' handlers keep references into options_, so its groups
 * must not change after construction.
 */
#include "widgets/tables/table_cell_buttons_area.h"

#include "engine/image.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "engine/transition.h"
#include "frame/frame.h"
#include "frame/touch_handlers.h"
#include "frame/touch_overlay.h"

namespace zelvo {
namespace {

constexpr double glyphSize = 60;
constexpr Color pressedColor = Color::grey255(190);
constexpr Duration slideTime = 200ms;

Figure& addLook(Group& button, const CellButton& spec) {
  if (spec.font.empty()) return button.add<Image>({.file = spec.defaultLook});
  return button.add<Text>({.text = spec.defaultLook, .font = spec.font, .size = glyphSize});
}

}  // namespace

TableCellButtonsArea::TableCellButtonsArea(Frame& frame, Options options)
    : Group(frame.stage), frame_(frame), options_(std::move(options)), slider_(add<Group>()) {
  const Rect area{0, 0, options_.width, options_.rowHeight};
  setClip(area);
  add<Rectangle>({.size = area.size(), .at = area.center(), .fill = options_.bgColor}).toBack();
  addGroup("default");
}

void TableCellButtonsArea::goTo(const std::string& group) {
  addGroup(group);
  slider_.cancelTransitions();
  // With a width of 240, the second group starts at 240 and the slider goes to -240.
  animate(slider_, {.x = -options_.width * (groupCount_ - 1), .time = slideTime});
}

void TableCellButtonsArea::addGroup(const std::string& name) {
  // Throws std::out_of_range for a name that isn't there, which goes for "default" too.
  const auto& buttons = options_.buttonGroups.at(name);
  // Three buttons in a width of 240 get 80 each.
  Rect box{options_.width * groupCount_++, 0, options_.width / buttons.size(), options_.rowHeight};
  for (const CellButton& spec : buttons) {
    addButton(spec, box);
    box.x += box.width;
  }
}

void TableCellButtonsArea::addButton(const CellButton& spec, const Rect& box) {
  auto& button = slider_.add<Group>(box.center());
  button.setId(spec.id);
  addTouchArea(button, {.size = box.size()});
  Figure& look = addLook(button, spec);
  // The default group is added first, which is why getButton() can count from the front.
  looks_.push_back(&look);

  const auto showPressed = [&look](bool pressed) { look.setFill(pressed ? pressedColor : colors::white); };
  const auto act = [this, &spec](ButtonPhase phase, const TouchEvent& touch) {
    if (phase != ButtonPhase::Release) return;
    frame_.audioController.play(spec.sound);
    // A button's own action wins over its link.
    if (spec.onRelease) return spec.onRelease(touch.position);
    if (!spec.linkToButtonsGroup.empty()) goTo(spec.linkToButtonsGroup);
  };
  buttonTouchHandle(frame_, button, {.onLook = showPressed, .onEvent = act});
  // The row beneath must not take the same touch for a tap on itself.
  button.tapped.connect(button, [](const TapEvent&) { return true; });
}

}  // namespace zelvo

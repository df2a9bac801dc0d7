/*
 * Builds the delete panel inside the sliding group and moves that group sideways, so whatever else
 * a row puts there travels with it. The trash button only emits rowDelete; removing the row is
 * left to whoever listens.
 */
#include "widgets/rows/editable_row.h"

#include "engine/image.h"
#include "engine/shapes.h"
#include "engine/transition.h"
#include "frame/frame.h"
#include "frame/layout.h"
#include "widgets/buttons/buttons.h"

namespace zelvo {
namespace {

constexpr double panelWidth = 120;
constexpr Color panelColor = Color::rgb255(255, 45, 56);
constexpr Color pressedTrash = Color::grey(0.8);
constexpr Duration slideTime = 250ms;

constexpr double chevronInset = 40;
constexpr Color chevronColor = Color::grey255(175);

}  // namespace

EditableRow::EditableRow(Frame& frame) : Group(frame.stage), frame_(frame) {}

void EditableRow::addDeletePanel(double left, double height) {
  hasPanel_ = true;
  const Rect panel{left, 0, panelWidth, height};
  slidingGroup_.add<Rectangle>({.size = panel.size(), .at = panel.center(), .fill = panelColor});
  newButtonWithImage(frame_, slidingGroup_,
                     {.image = "assets/images/trash.png",
                      .colors = {colors::white, pressedTrash},
                      .size = panel.size(),
                      .button = {.onRelease = [this] { rowDelete.emit(); },
                                 .completionSound = Sound::SlideRight,
                                 .at = panel.center(),
                                 .id = "delete"}});
}

// The call needs its namespace, since this member hides the free function of the same name.
void EditableRow::addChevron(Group& parent, Size row) {
  zelvo::addChevron(parent, {row.width - chevronInset, row.height / 2}, chevronColor).setId("chevron");
}

// A swipe during a slide is dropped, not queued. The mode changes only when the animation ends, so
// inTransition_ is what stops a second slide until then. A panel placed at 601 stands at 481 when
// open.
void EditableRow::slide(bool open) {
  if (!hasPanel_ || inTransition_ || deleteMode_ == open) return;
  inTransition_ = true;
  animate(slidingGroup_, {.x = open ? -panelWidth : 0, .time = slideTime}, {}, [this, open] {
    deleteMode_ = open;
    inTransition_ = false;
  });
}

}  // namespace zelvo

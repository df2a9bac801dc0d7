/*
 * Puts each row into one column as two cards and keeps them in a circular array whose current
 * entry is the open card. A move closes that card, turns the array, opens the new current one and
 * slides the column until it rests on the origin. When a card changes height, layOut() stacks the
 * rest outwards from the open one. Moves and choices count only between start() and stop().
 */
#include "widgets/scrollers/expansible_scroller.h"

#include <algorithm>

#include "frame/frame.h"
#include "frame/touch_handlers.h"

namespace zelvo {
namespace {

constexpr Duration moveTime = 500ms;
constexpr Curve moveCurve = Easing::InOutQuad;
/// Every row is there this often, so that the column fills the screen on both sides of the open card.
constexpr int copies = 2;

}  // namespace

ExpansibleScroller::ExpansibleScroller(Frame& frame, Options options)
    : Group(frame.stage, {0, options.top}),
      onSelected_(std::move(options.onSelected)),
      column_(add<Group>()) {
  const auto& rows = options.rows;
  const auto initial = std::ranges::find(rows, options.initialId, &ExpansibleRow::id);
  // An id that no row has opens the first row.
  const int open = initial == rows.end() ? 0 : static_cast<int>(initial - rows.begin());
  for (int copy = 0; copy < copies; ++copy) {
    for (const ExpansibleRow& row : rows) {
      // The size before insertion is the card's index, so just one card starts open: with three
      // rows and `open` at 1, the second of six.
      addCard(frame, {row, options.width, moveTime, moveCurve, cards_.size() == open});
    }
  }
  cards_.move(open);

  wheeled.connect(*this, [this](const WheelEvent& wheel) {
    if (!scroll_.isRunning() && wheel.distance.y != 0) advance(wheel.distance.y < 0 ? 1 : -1);
    return true;
  });
}

void ExpansibleScroller::addCard(Frame& frame, const ExpansibleContainerOptions& options) {
  auto& card = column_.add<ExpansibleContainer>(options);
  card.setPosition({card.width() / 2, card.height() / 2});
  cards_.insert(&card);

  const auto tap = [this, number = cards_.size()] { tapCard(number); };
  const auto swipe = [this](SwipeDirection direction) {
    advance(direction == SwipeDirection::Down ? -1 : 1);
  };
  swipeReleaseTouchHandle(frame, card, {.button = {.onRelease = tap}, .onSwipe = swipe});
  // The release that comes before every tap has done the work.
  card.tapped.connect(card, [](const TapEvent&) { return true; });
  card.resized.connect(*this, [this] { layOut(); });
}

void ExpansibleScroller::start() {
  playing_ = true;
  layOut();
}

double ExpansibleScroller::getHeight() const {
  // Uses the rows' heights, so the result holds while cards are resizing: three rows, 100 closed
  // and 300 open, give 3 * 100 + 300 = 600.
  return cardsBelow() * current().row().collapsedHeight + current().row().height;
}

void ExpansibleScroller::layOut() {
  if (!playing_) return;
  const auto stack = [this](int position, const ExpansibleContainer& neighbour, double side) {
    ExpansibleContainer* card = cards_.getAtIndex(position).value;
    card->setY(neighbour.y() + side * (neighbour.height() + card->height()) / 2);
    return card;
  };
  const ExpansibleContainer* last = &current();
  for (int position = 2; position <= cardsBelow() + 1; ++position) last = stack(position, *last, 1);
  last = &current();
  // Of six cards, three went below the open one, and the other two go above it.
  for (int position = cards_.size(); position > cardsBelow() + 1; --position) {
    last = stack(position, *last, -1);
  }
}

void ExpansibleScroller::tapCard(int number) {
  const auto* tapped = cards_.getAtId(number);
  // Both copies of a row share its id, so a tap on the other copy of the open row chooses it and
  // moves nothing.
  if (tapped->value->row().id != currentId()) return advance(static_cast<int>(tapped - &cards_.getAtIndex()));
  if (!playing_ || scroll_.isRunning()) return;
  stop();
  callIfSet(onSelected_, currentId());
}

void ExpansibleScroller::advance(int places) {
  if (!playing_) return;
  current().collapse();
  cards_.move(places);
  current().expand();
  scroll_.cancel();
  // layOut() leaves the open card where it is, so its y stays a valid target while the heights
  // change.
  scroll_ = animate(column_, {.y = current().row().height / 2 - current().y(), .time = moveTime}, moveCurve);
}

}  // namespace zelvo

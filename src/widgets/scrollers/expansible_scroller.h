// An endless column of picture cards of which one is open. A swipe or the wheel opens a neighbour, a tap on
// a closed card opens it, and a tap on the open one chooses it. The open card rests with its top-left corner
// on the scroller's origin; the others reach above and below it, unclipped.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/circular_array.h"
#include "widgets/scrollers/expansible_container.h"

namespace zelvo {

struct Frame;

struct ExpansibleScrollerOptions {
  /// At least one, all with the same two heights.
  std::vector<ExpansibleRow> rows;
  double width = contentWidth;
  double top = 0;
  /// The row that starts open, in place of the first.
  std::string initialId;
  /// The scroller has stopped by then.
  std::function<void(const std::string& id)> onSelected;
};

class ExpansibleScroller : public Group {
 public:
  using Options = ExpansibleScrollerOptions;

  ExpansibleScroller(Frame& frame, Options options);

  /// Lays the cards out and lets the user move and choose them.
  void start();
  void stop() { playing_ = false; }

  const std::string& currentId() const { return current().row().id; }
  /// Of the open card and those below it.
  double getHeight() const;

 private:
  void addCard(Frame& frame, const ExpansibleContainerOptions& options);
  ExpansibleContainer& current() const { return *cards_.getAtIndex().value; }
  int cardsBelow() const { return cards_.size() / 2; }
  void layOut();
  void tapCard(int number);
  /// Opens the card that many places further down.
  void advance(int places);

  std::function<void(const std::string&)> onSelected_;
  Group& column_;
  CircularArray<ExpansibleContainer*> cards_;
  bool playing_ = false;
  Transition scroll_;
};

}  // namespace zelvo

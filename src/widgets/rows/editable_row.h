// What the frames of a table's rows have in common: a red panel with a trash button, which waits beyond the
// right edge until the row is swiped. A frame's origin is the row's top-left corner.
#pragma once

#include "engine/group.h"

namespace zelvo {

struct Frame;

class EditableRow : public Group {
 public:
  /// Where a row's chevron begins, and so where its content should end, measured from the right edge.
  static constexpr double chevronRoom = 60;

  /// Each does nothing while the panel slides, or when it is there already.
  void swipeLeft() { slide(true); }
  void swipeRight() { slide(false); }

  /// Changes only at the end of a slide.
  bool deleteMode() const { return deleteMode_; }
  bool inTransition() const { return inTransition_; }

  /// What is put here slides with the panel.
  Group& slidingGroup() const { return slidingGroup_; }

  /// The trash button was released.
  Signal<> rowDelete;

 protected:
  explicit EditableRow(Frame& frame);

  /// A row without a panel ignores swipes.
  void addDeletePanel(double left, double height);
  static void addChevron(Group& parent, Size row);

 private:
  void slide(bool open);

  Frame& frame_;
  Group& slidingGroup_ = add<Group>();
  bool hasPanel_ = false;
  bool deleteMode_ = false;
  bool inTransition_ = false;
};

}  // namespace zelvo

// What the editors of lists and content blocks, and the record editor, may ask of the screen editor.
#pragma once

namespace zelvo {

class ScreenEditing {
 public:
  /// Each opens the record editor over the current editor. Rows count from 1.
  virtual void newRow() = 0;
  virtual void rowSelected(int row) = 0;

  /// Each slides the record editor out, and then lets the editor beneath it enter again.
  virtual void submitRow() = 0;
  virtual void discardRowChanges() = 0;

  /// Goes from the record editor to the screen that its row leads to, and opens it again on the way back.
  virtual void openNestedScreen() = 0;

 protected:
  ~ScreenEditing() = default;
};

}  // namespace zelvo

// The panel that offers to take, choose or remove a picture, and then holds the frame in which it is cropped.
// Neither its buttons nor a tap outside close it: its owner does, on `released` and `clicked`.
#pragma once

#include <optional>

#include "base/folders.h"
#include "widgets/panels/options_panel_buttons.h"

namespace zelvo {

class InstructionText;
class PhotoEditingFrame;
class Rectangle;

struct ImageFieldPanelOptions {
  /// The crop window.
  Size editingFrame{380, 380};
  /// The height of the area around it.
  double iconFrameH = 616;
  /// Of the picture that will be made of the crop, which bounds the zoom.
  Size resultSize{200, 200};
};

class ImageFieldPanel : public OptionsPanelButtons {
 public:
  using Options = ImageFieldPanelOptions;

  explicit ImageFieldPanel(Frame& frame, const Options& options = {});

  /// Opens with the buttons, the third only when there is a picture to remove.
  bool offerButtons(bool hasPicture);
  /// Opens with the picture in the crop frame. One that can't be read is reported to the user, and nothing
  /// changes.
  bool editImage(const Filetable& file);
  bool isEditing() const;
  /// Writes the framed part as a JPEG file, and empties the frame.
  [[nodiscard]] bool capture(const Filetable& destination);
  /// Hides and empties the crop frame. It also happens whenever the panel has closed.
  void restore();

  /// A tap on the picture in the crop frame.
  Signal<> imageTapped;

 private:
  Options options_;
  PhotoEditingFrame& photoFrame_;
  Rectangle& instructionBacking_;
  InstructionText& instruction_;
};

}  // namespace zelvo

// The bottom panel through which the app's icon and background are changed. It offers the camera, the photo
// library or removal, and then comes up again with the photo in a crop window.
#pragma once

#include <optional>

#include "base/folders.h"
#include "engine/group.h"

namespace zelvo {

class InstructionText;
class OptionsPanelButtons;
class PhotoEditingFrame;
struct Frame;

enum class PictureTarget { Icon, Background };

class PicturePanel : public Group {
 public:
  static constexpr Size iconSize{512, 512};
  static constexpr Size backgroundSize{422, 640};

  /// The temporary file that holds the target's latest crop.
  static Filetable cropFile(PictureTarget target);

  explicit PicturePanel(Frame& frame);

  /// Removal is offered only for a target that has a picture.
  void open(PictureTarget target, bool hasPicture);

  Signal<PictureTarget> cropped;
  Signal<PictureTarget> removed;
  /// The user has cropped a photo, or has turned back from choosing or cropping one.
  Signal<> finished;

 private:
  PhotoEditingFrame& addWindow(Size frameSize, double height, std::optional<Size> metaFrame = {});
  PhotoEditingFrame& addBackgroundWindow();
  PhotoEditingFrame& window() const;
  void onButton(const std::string& id);
  void pickPhoto(const std::string& buttonId);
  void edit(const Filetable& photo);
  void commit();
  void endEditing();

  Frame& frame_;
  OptionsPanelButtons& panel_;
  PhotoEditingFrame& iconWindow_;
  PhotoEditingFrame& backgroundWindow_;
  InstructionText& instruction_;
  PictureTarget target_ = PictureTarget::Icon;
};

}  // namespace zelvo

// The header picture of a content block, with the panel in which it is taken, chosen, cropped and removed.
// It always shows what the block holds. The back key on the panel drops the photo that waits in its frame.
#pragma once

#include <memory>
#include <string>

#include "engine/group.h"

namespace zelvo {

class ContentBlockTemplate;
class ContentImageView;
class ImageBackend;
class ImageFieldPanel;
struct Frame;

class HeaderPicture : public Group {
 public:
  HeaderPicture(Frame& frame, ImageBackend& backend);

  /// Shows and edits this block's picture from now on.
  void setBlock(std::shared_ptr<ContentBlockTemplate> block);

 private:
  void refresh();
  ImageFieldPanel& panel();
  void answerButton(const std::string& id);
  void pickPhoto(const std::string& buttonId);
  void capture();
  void storeCrop();

  Frame& frame_;
  ImageBackend& backend_;
  std::shared_ptr<ContentBlockTemplate> block_;
  ContentImageView& slot_;
  Weak<ImageFieldPanel> panel_;
  Scope shownPicture_{lifetime()};
};

}  // namespace zelvo

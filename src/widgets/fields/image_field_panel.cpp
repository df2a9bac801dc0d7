#include "widgets/fields/image_field_panel.h"

#include "frame/frame.h"
#include "frame/texts.h"
#include "widgets/panels/image_tile.h"
#include "widgets/panels/photo_buttons.h"
#include "widgets/photo/photo_editing_frame.h"

namespace zelvo {
namespace {

constexpr double instructionGap = 16;

}  // namespace

ImageFieldPanel::ImageFieldPanel(Frame& frame, const Options& options)
    : OptionsPanelButtons(frame,
                          {.buttons = photoButtons::all(), .style = PanelStyle::Hidden, .id = "image_panel"}),
      options_(options),
      photoFrame_(view().add<PhotoEditingFrame>(frame, {.frameSize = options.editingFrame,
                                                        .height = options.iconFrameH,
                                                        .background = {.tile = panelTile},
                                                        .mask = Size{contentWidth, options.iconFrameH}})),
      instruction_(add<InstructionText>(frame)) {
  // At the top it would lie over the bar of the form that the picture belongs to; just above the panel,
  // the dimmed screen is empty.
  instruction_.setAnchor(anchors::bottomRight);
  instruction_.setY(frame.metrics.H - options.iconFrameH - instructionGap);
  disable();
  restore();
  photoFrame_.tapped.connect(*this, [this](const TapEvent&) {
    imageTapped.emit();
    return true;
  });
  // Unless the completion of the closing has opened it again.
  closed.connect(*this, [this] {
    if (!isBusy()) restore();
  });
}

bool ImageFieldPanel::offerButtons(bool hasPicture) {
  if (isBusy() || isOpened()) return false;
  restore();
  setEnable(photoButtons::removePosition, hasPicture);
  return open();
}

bool ImageFieldPanel::editImage(const Filetable& file) {
  if (!photoFrame_.setImage(file, options_.resultSize)) return false;
  photoFrame_.setVisible(true);
  setButtonsHidden(true);
  setHeight(options_.iconFrameH);
  reset();
  instruction_.show();
  return open();
}

bool ImageFieldPanel::isEditing() const {
  return photoFrame_.hasImage();
}

bool ImageFieldPanel::capture(const Filetable& destination) {
  return photoFrame_.capture(destination);
}

void ImageFieldPanel::restore() {
  photoFrame_.setVisible(false);
  photoFrame_.clear();
  if (instruction_.isShown()) instruction_.hide(0ms);
  setButtonsHidden(false);
  setHeight();
}

}  // namespace zelvo

/*
 * Uses one panel for two steps, the buttons that get or remove a picture and the frame in which a
 * photo is cropped, with an instruction above it. offerButtons() opens the first and editImage()
 * the second, while restore() goes back to the first. The photo in the frame is what tells the
 * steps apart, so it has to be cleared whenever the buttons return.
 */
#include "widgets/fields/image_field_panel.h"

#include "engine/shapes.h"
#include "engine/transition.h"
#include "frame/frame.h"
#include "frame/texts.h"
#include "widgets/panels/image_tile.h"
#include "widgets/panels/photo_buttons.h"
#include "widgets/photo/photo_editing_frame.h"

namespace zelvo {
namespace {

constexpr double instructionGap = 16;
constexpr double backingMargin = 12;
constexpr double edgeGap = 10;
constexpr Color backingColor = Color::rgb255(24, 26, 32);

}  // namespace

ImageFieldPanel::ImageFieldPanel(Frame& frame, const Options& options)
    : OptionsPanelButtons(frame,
                          {.buttons = photoButtons::all(), .style = PanelStyle::Hidden, .id = "image_panel"}),
      options_(options),
      photoFrame_(view().add<PhotoEditingFrame>(frame, {.frameSize = options.editingFrame,
                                                        .height = options.iconFrameH,
                                                        .background = {.tile = panelTile},
                                                        .mask = Size{contentWidth, options.iconFrameH}})),
      instructionBacking_(add<Rectangle>({.fill = backingColor, .id = "instruction_backing"})),
      // Its backing keeps clear of the screen's edges too.
      instruction_(
          add<InstructionText>(frame, {.left = edgeGap + backingMargin, .right = edgeGap + backingMargin})) {
  // At the top it would lie over the bar of the form that the picture belongs to. Just above the panel it
  // may lie over the form's rows, and a backing keeps it legible there.
  instruction_.setAnchor(anchors::bottomRight);
  instruction_.setY(frame.metrics.H - options.iconFrameH - instructionGap);
  // Measured only after the anchor and height are set, and mapped out of the text's own
  // coordinates, since the backing is placed beside the text and not inside it.
  const Rect words = instruction_.transform().map(instruction_.inkBounds());
  // Words of 300 by 20 get a backing of 324 by 44, and the radius of 22 then makes its ends half
  // circles.
  instructionBacking_.setSize({words.width + 2 * backingMargin, words.height + 2 * backingMargin});
  instructionBacking_.setRadius(instructionBacking_.height() / 2);
  instructionBacking_.setPosition(words.center());
  instructionBacking_.setAlpha(0);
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
  // A photo left in the frame would make isEditing() true, and the owner's commit() would capture
  // it though the buttons were showing.
  restore();
  setEnable(photoButtons::removePosition, hasPicture);
  return open();
}

bool ImageFieldPanel::editImage(const Filetable& file) {
  // Must succeed before anything below changes the panel's form.
  if (!photoFrame_.setImage(file, options_.resultSize)) return false;
  photoFrame_.setVisible(true);
  setButtonsHidden(true);
  setHeight(options_.iconFrameH);
  reset();
  instruction_.show();
  animate(instructionBacking_, {.alpha = 1});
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
  // A fade-in still running would go on raising the alpha after it is set to 0.
  instructionBacking_.cancelTransitions();
  instructionBacking_.setAlpha(0);
  setButtonsHidden(false);
  setHeight();
}

}  // namespace zelvo

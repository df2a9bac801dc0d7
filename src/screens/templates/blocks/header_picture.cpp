/*
 * Shows the block's picture in a slot and changes it through a panel that is made on first use. A
 * tap on the slot opens the panel, whose buttons remove the picture or pick a photo, which then
 * comes back to the panel to be cropped. A change is written to the block first and the slot is
 * redrawn from there, so setBlock has to come before any tap.
 */
#include "screens/templates/blocks/header_picture.h"

#include "document/content_block_template.h"
#include "engine/stage.h"
#include "frame/frame.h"
#include "frame/image_utility.h"
#include "screens/templates/images/content_image_view.h"
#include "widgets/fields/image_field_panel.h"
#include "widgets/panels/photo_buttons.h"

namespace zelvo {
namespace {

// Frame and result have the same shape, 480 / 270 = 640 / 360 = 16 / 9, so the crop isn't
// stretched.
constexpr ImageFieldPanelOptions cropPanel{
    .editingFrame = {480, 270}, .iconFrameH = 400, .resultSize = {640, 360}};
constexpr int thumbnailWidth = 640;

}  // namespace

HeaderPicture::HeaderPicture(Frame& frame, ImageBackend& backend)
    : Group(frame.stage),
      frame_(frame),
      backend_(backend),
      slot_(add<ContentImageView>({.onAddButtonRelease = [this](bool hasImage) {
        stage().dismissKeyboard();
        panel().offerButtons(hasImage);
      }})) {
  lifetime().onEnd([this] {
    if (panel_) panel_->remove();
  });
}

void HeaderPicture::setBlock(std::shared_ptr<ContentBlockTemplate> block) {
  block_ = std::move(block);
  refresh();
}

void HeaderPicture::refresh() {
  // Restarting the scope cuts off the thumbnail request and the failure handler of the picture
  // before, which could otherwise draw over the new one.
  const Lifetime shown = shownPicture_.restart();
  const auto image = block_->getImage();
  if (!image) return slot_.removeImage();
  // The neutral tile marks the slot as filled until the thumbnail arrives, so a tap already counts
  // as one on a picture.
  slot_.addImage({});
  image->getThumbnail(backend_, shown, {.thumbWidth = thumbnailWidth},
                      [this](const std::optional<Filetable>& file) { slot_.addImage(file); });
  image->onUploadFailed(shown, [this] { refresh(); });
}

ImageFieldPanel& HeaderPicture::panel() {
  if (!panel_) {
    panel_ = stage().add<ImageFieldPanel>(frame_, ImageFieldPanelOptions(cropPanel));
    panel_->released.connect(*this, [this](const std::string& id) { answerButton(id); });
    panel_->clicked.connect(*this, [this](bool) { capture(); });
    panel_->imageTapped.connect(*this, [this] { capture(); });
  }
  panel_->toFront();
  frame_.raiseBottomNavBarOverlay();
  return *panel_;
}

void HeaderPicture::answerButton(const std::string& id) {
  if (panel_->isBusy()) return;
  frame_.audioController.play(Sound::Touch);
  if (id != photoButtons::removeId) {
    // The id is copied, since the reference may not last until the panel has closed.
    panel_->close([this, id] { pickPhoto(id); });
    return;
  }
  block_->setImage(backend_, {});
  refresh();
  panel_->close();
}

void HeaderPicture::pickPhoto(const std::string& buttonId) {
  photoButtons::pickPhoto(frame_.imageUtility, buttonId, *this, {},
                          [this](const std::optional<Filetable>& photo) {
                            if (photo) panel().editImage(*photo);
                          });
}

void HeaderPicture::capture() {
  if (panel_->isBusy() || !panel_->isOpened()) return;
  if (panel_->isEditing()) storeCrop();
  panel_->close();
}

void HeaderPicture::storeCrop() {
  const Filetable crop = frame_.imageUtility.newFiletable();
  // A failure here or in the scaling leaves the block with the picture it had.
  if (!panel_->capture(crop)) return;
  const auto thumbnail = frame_.imageUtility.scaleImage(crop, {.width = thumbnailWidth});
  if (!thumbnail) return;
  ImageData image(crop);
  image.addThumbnail(thumbnailWidth, *thumbnail);
  block_->setImage(backend_, std::move(image));
  refresh();
}

}  // namespace zelvo

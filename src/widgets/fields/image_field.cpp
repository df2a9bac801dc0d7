/*
 * Holds an optional picture and leads the user to a new one through a panel that is built on first
 * use. Control runs from openPanel() to answerButton(), then pickPhoto(), and the panel opens
 * again to crop the photo until commit() stores it.
 */
#include "widgets/fields/image_field.h"

#include "engine/stage.h"
#include "frame/frame.h"
#include "frame/image_utility.h"
#include "widgets/fields/image_field_panel.h"
#include "widgets/panels/photo_buttons.h"

namespace zelvo {

ImageField::ImageField(Frame& frame, Options options)
    : CircleField(frame, std::move(options.field), FieldKind::ImageField, options.circle),
      backend_(options.backend) {}

void ImageField::setImage(ImageData image) {
  // Ends the former picture's load first, so that its late answer isn't drawn over the new one.
  clear();
  value_ = std::move(image);
  loadImage();
}

void ImageField::loadImage() {
  value_->getSource(backend_, loading_.restart(), {}, [this](const std::optional<Filetable>& file) {
    if (file) circle().setImage(file->filename, file->baseDir);
  });
}

void ImageField::clear() {
  loading_.end();
  value_.reset();
  circle().removeImage();
}

ImageFieldPanel& ImageField::panel() {
  if (!panel_) {
    panel_ = stage().add<ImageFieldPanel>(frame());
    panel_->released.connect(*this, [this](const std::string& id) { answerButton(id); });
    panel_->clicked.connect(*this, [this](bool isOpened) {
      if (isOpened && !panel_->isBusy()) commit();
    });
    panel_->imageTapped.connect(*this, [this] {
      if (!panel_->isBusy()) commit();
    });
    // The back key closes the panel with no other word.
    panel_->closed.connect(*this, [this] {
      // The flag is used up by one closing, so a later one by the back key finishes as usual.
      if (!std::exchange(isMakingWay_, false)) finish();
    });
  }
  present(*panel_);
  return *panel_;
}

void ImageField::openPanel() {
  panel().offerButtons(!isEmpty());
}

void ImageField::answerButton(const std::string& id) {
  if (panel_->isBusy()) return;
  frame().audioController.play(Sound::Touch);
  if (id == photoButtons::removeId) {
    clear();
    panel_->close();
    return finish();
  }
  // A false from close() leaves the flag down, so a later closing isn't mistaken for this one.
  isMakingWay_ = panel_->close([this, id] { pickPhoto(id); });
}

void ImageField::pickPhoto(const std::string& buttonId) {
  const auto edit = [this](const std::optional<Filetable>& photo) {
    if (photo) panel().editImage(*photo);
  };
  photoButtons::pickPhoto(frame().imageUtility, buttonId, *this, {}, edit);
}

void ImageField::commit() {
  if (panel_->isEditing()) {
    const Filetable crop = frame().imageUtility.newFiletable();
    // Captured before close(), because closing empties the frame. When the capture fails, the
    // former picture stays.
    if (panel_->capture(crop)) setImage(ImageData(crop));
  }
  panel_->close();
  finish();
}

}  // namespace zelvo

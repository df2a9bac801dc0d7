/*
 * Keeps the template's content, the view and shown_ in step, all three by positions that count
 * from 1. A tap goes through select to the panel, whose button reaches answer; a picked photo ends
 * in store, which changes the content and then calls show to update the view and start the upload.
 * Uploads, thumbnail requests and the photo picker are given visit_, which ends at the exit, so
 * that a late answer doesn't reach the view of another visit.
 */
#include "screens/templates/images/images_editor.h"

#include <algorithm>

#include "account/account.h"
#include "document/image_template.h"
#include "document/positions.h"
#include "document/template_entry.h"
#include "frame/audio_controller.h"
#include "frame/frame.h"
#include "frame/image_utility.h"
#include "frame/key_controller.h"
#include "frame/loading_gear.h"
#include "screens/stack/services.h"
#include "screens/templates/images/image_kinds.h"
#include "widgets/panels/options_panel_buttons.h"
#include "widgets/panels/photo_buttons.h"

namespace zelvo {
namespace {

constexpr int sourceWidth = 1200;
constexpr double panelBarRoom = 44;

}  // namespace

ImagesEditor::ImagesEditor(const EditorContext& context)
    : TemplateEditor(context),
      kind_(imageKindOf(context.entry.id)),
      panel_(optionsBarLayer().add<OptionsPanelButtons>(frame(), {.buttons = photoButtons::all()})) {
  panel_.setY(-barHeight());
  panel_.disable();
  panel_.released.connect(*this, [this](const std::string& button) { answer(button); });
  panel_.clicked.connect(*this, [this](bool) { panel_.close(); });
}

ImageBackend& ImagesEditor::backend() const {
  return services().account.images;
}

void ImagesEditor::willEnterScene(const SceneTransition&) {
  visit_.restart();
  if (view_) view_->remove();
  view_ =
      kind_.addView(UILayer(), frame(),
                    {.height = sceneHeight() - panelBarRoom,
                     .appColor = appColor(),
                     .zoomable = kind_.zoomable,
                     .onAddButtonRelease = [this](int position, bool filled) { select(position, filled); },
                     .updateImagePosition = [this](int from, int to) { move(from, to); }});
  // Every position is taken at once, so that they are right while the thumbnails are still on their way.
  shown_.clear();
  // addPosition() grows with each call, so the pictures are appended in order, as neutral tiles at
  // first.
  for (const ImageData& image : content<ImageTemplate>()->getImageArray()) show(addPosition(), image, {});
  loadNextThumbnail();
}

void ImagesEditor::willExitScene(const SceneTransition&) {
  visit_.end();
  submitting_.end();
  panel_.reset();
}

// With three pictures, position 2 replaces the second and position 4, the add position, appends.
// The upload's callback names no position, since the pictures may have moved by then; it looks for
// failed ones instead. uploadEnded_ comes after the drop, so that isReadyToSubmit judges the
// shortened list.
void ImagesEditor::show(int position, const ImageData& image, const std::optional<Filetable>& thumbnail) {
  if (position < addPosition()) positions::take(shown_, position);
  positions::insert(shown_, position, Shown{image, thumbnail.has_value()});
  view_->addImage(position, thumbnail);
  if (!image.isUploading()) return;
  shown_[position - 1].image.uploadAndCreateThumbnails(backend(), {}, visit_, [this](const auto& result) {
    if (result.state == ImageUploadResult::State::Failed) dropFailedImages();
    uploadEnded_.emit();
  });
}

// Fetches one thumbnail at a time, each answer asking for the next, until no picture is left
// without the flag.
void ImagesEditor::loadNextThumbnail() {
  const auto next = std::ranges::find(shown_, false, &Shown::hasThumbnail);
  if (next == shown_.end()) return;
  // Set on asking, not on arrival: a picture whose thumbnail can't be had keeps its tile and isn't
  // asked for again, which would keep the chain from ending.
  next->hasThumbnail = true;
  const ImageData image = next->image;
  image.getThumbnail(backend(), visit_, {.thumbWidth = kind_.thumbWidth}, [this, image](const auto& file) {
    // The picture may have moved or gone meanwhile.
    for (int position = 1; file && position < addPosition(); ++position) {
      if (shown_[position - 1].image == image) view_->addImage(position, file);
    }
    loadNextThumbnail();
  });
}

void ImagesEditor::dropFailedImages() {
  // Runs backwards because forget moves the later pictures up. If 2 and 3 had both failed, a
  // forward loop would drop 2, find the old 3 in its place and step past it.
  for (int position = addPosition() - 1; position >= 1; --position) {
    if (shown_[position - 1].image.uploadFailed()) forget(position);
  }
  reportCompleteness();
}

void ImagesEditor::forget(int position) {
  positions::take(shown_, position);
  view_->removeImage(position);
  if (selected_ == position) selected_.reset();
  // Keeps the panel on the same picture: with 4 selected, losing 2 makes it 3. An empty selected_
  // compares as less than any position, so it isn't touched.
  if (selected_ > position) --*selected_;
}

void ImagesEditor::select(int position, bool hasImage) {
  if (panel_.isBusy()) return;
  // With a limit of 10, a tap on position 10 still opens the panel, and the add position after ten
  // pictures, 11, brings the alert.
  if (kind_.mostImages && position > *kind_.mostImages) {
    return frame().showTranslatedAlert("no_more_than_10_images");
  }
  selected_ = hasImage ? std::optional(position) : std::nullopt;
  panel_.setEnable(photoButtons::removePosition, hasImage);
  panel_.open();
}

void ImagesEditor::answer(const std::string& button) {
  frame().audioController.play(Sound::Touch);
  if (button == photoButtons::removeId) {
    if (!panel_.close() || !selected_) return;
    // The content goes first, as forget clears selected_.
    content<ImageTemplate>()->removeImage(backend(), *selected_);
    forget(*selected_);
    return reportCompleteness();
  }
  panel_.close([this, button] {
    photoButtons::pickPhoto(frame().imageUtility, button, visit_, {},
                            [this](const std::optional<Filetable>& photo) {
                              if (photo) store(*photo);
                            });
  });
}

// Both sizes are made before anything changes, so a photo that can't be scaled leaves the content
// and the view as they were.
void ImagesEditor::store(const Filetable& photo) {
  const ImageUtility& utility = frame().imageUtility;
  const auto source = utility.scaleImage(photo, {.width = sourceWidth, .hdImage = kind_.highDefination});
  const auto thumbnail = source ? utility.scaleImage(photo, {.width = kind_.thumbWidth}) : std::nullopt;
  if (!thumbnail) return;

  ImageData image(*source);
  image.addThumbnail(kind_.thumbWidth, *thumbnail);
  // Read only now, because forget may have shifted or cleared the selection while the photo was
  // being picked. With none, the photo is appended.
  const int position = selected_.value_or(addPosition());
  reportComplete(content<ImageTemplate>()->replaceImage(backend(), image, position));
  show(position, image, thumbnail);
}

void ImagesEditor::move(int from, int to) {
  content<ImageTemplate>()->updateImageIndex(from, to);
  positions::move(shown_, from, to);
}

bool ImagesEditor::isWaitingForFirstImage() const {
  // all_of is true of an empty list, which would otherwise count as waiting although no upload
  // could end it.
  return !shown_.empty() && std::ranges::all_of(shown_, &ImageData::isUploading, &Shown::image);
}

// Goes on at once if there are no pictures or one is no longer uploading. Otherwise each ended
// upload checks again, and if all have failed the list is empty and the key action is reset
// instead of proceeding.
void ImagesEditor::isReadyToSubmit(Callback proceed) {
  if (!isWaitingForFirstImage()) return proceed();
  showLoadingGear(frame(), submitting_.restart())->setText(frame().trans("uploading"));
  uploadEnded_.connect(submitting_, [this, proceed = std::move(proceed)] {
    if (isWaitingForFirstImage()) return;
    submitting_.end();
    if (shown_.empty()) return frame().keyController.resetKeyAction();
    proceed();
  });
}

}  // namespace zelvo

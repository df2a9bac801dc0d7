/*
 * Uploads a temporary picture's source, gets an address for each local thumbnail and files the
 * local copies under their final names. Control passes from start through sourceUploaded and
 * createThumbnails to thumbnailMade, while stepsLeft_ counts what remains. Success, failure and
 * abort all end in finish, which takes effect once per run and then tells the listeners. The
 * picture's shared state changes along the way, as uploaded files take the place of local ones.
 */
#include "document/image_upload.h"

#include <fmt/core.h>

#include "base/text.h"

namespace zelvo {
namespace {

using State = ImageUploadResult::State;

/// Always differs from the source's name, whatever that ends in.
std::string thumbnailFileName(const std::string& sourceName, int width) {
  // A source named "photo.png" and a width of 120 give "photo_w120.jpg".
  return fmt::format("{}_w{}.jpg", Path(sourceName).stem().string(), width);
}

}  // namespace

ImageUpload::ImageUpload(ImageBackend& backend, std::shared_ptr<ImageState> image, ImageUploadOptions options)
    : backend_(backend),
      image_(std::move(image)),
      options_(std::move(options)),
      owner_(backend.currentOwner()),
      running_(backend.lifetime()) {}

// The run must already be owned by a shared_ptr, because the reply callbacks hold
// shared_from_this().
void ImageUpload::start() {
  // A picture that is no longer temporary isn't sent again. Its uploadFailed flag decides what is
  // reported.
  if (!image_->isTemp()) return finish(image_->uploadFailed ? State::Failed : State::Completed);
  if (!image_->source || !image_->source->local()) return finish(State::Failed);
  image_->upload = weak_from_this();
  const Filetable file = *image_->source->local();
  const bool isPng = file.filename.find(".png") != std::string::npos;
  backend_.uploadImage(
      backend_.lifetime(), {owner_.appId, file, options_.uploadName, isPng ? "png" : "jpg"},
      running_.lifetime().guard(
          [self = shared_from_this()](std::optional<ImageReply> reply) { self->sourceUploaded(reply); }));
}

void ImageUpload::sourceUploaded(const std::optional<ImageReply>& reply) {
  const auto name = reply ? getFilenameFromUrl(reply->imageUrl) : std::nullopt;
  if (!name) return finish(State::Failed);
  const ImageFile uploaded(reply->imageUrl, *name);
  // A source that can't be moved is downloaded when it is next shown, but the user hears of it.
  if (options_.moveSource) {
    if (const WriteResult moved = moveIntoFolder(*image_->source->local(), uploaded); !moved) {
      backend_.tellWriteFailure(moved);
    }
  }
  // This must follow the move, which needs the local file that is replaced here.
  image_->source = uploaded;
  lastUpdatedUtc_ = reply->lastUpdatedUtc;
  createThumbnails(*reply, *name);
}

void ImageUpload::createThumbnails(const ImageReply& uploadReply, const std::string& sourceName) {
  for (const auto& [name, thumbnail] : image_->thumbnails) {
    // A reply may come within this loop and fail, which ends the run. The remaining thumbnails are
    // then skipped.
    if (!thumbnail.local() || !running_.alive()) continue;
    const int width = thumbnail.local()->width.value_or(0);
    const std::string fileName = thumbnailFileName(sourceName, width);
    auto made = running_.lifetime().guard(
        [self = shared_from_this(), name = name, fileName](std::optional<ImageReply> reply) {
          self->thumbnailMade(name, fileName, reply);
        });
    ++stepsLeft_;
    if (options_.useUploadReply) {
      made(uploadReply);
    } else {
      backend_.resizeImage(backend_.lifetime(), {owner_.appId, uploadReply.imageUrl, width, fileName}, made);
    }
  }
  // Gives up the step that stepsLeft_ starts with, which keeps replies that come during the loop
  // from completing the run early. With two immediate replies the count goes 1, 2, 1, 2, 1 and
  // reaches 0 only here.
  stepDone();
}

void ImageUpload::thumbnailMade(const std::string& name, const std::string& fileName,
                                const std::optional<ImageReply>& reply) {
  if (!reply || reply->imageUrl.empty()) return finish(State::Failed);
  ImageFile& thumbnail = image_->thumbnails.at(name);
  const ImageFile uploaded(reply->imageUrl, fileName);
  if (const WriteResult moved = moveIntoFolder(*thumbnail.local(), uploaded); !moved) {
    backend_.tellWriteFailure(moved);
    return finish(State::Failed);
  }
  thumbnail = uploaded;
  lastUpdatedUtc_ = reply->lastUpdatedUtc;
  stepDone();
}

void ImageUpload::stepDone() {
  if (--stepsLeft_ == 0) finish(State::Completed);
}

void ImageUpload::finish(State state) {
  if (!running_.alive()) return;
  // Ended before anything else, so that a second finish or a late reply does nothing.
  running_.end();
  image_->upload.reset();
  // An aborted picture stays temporary and isn't marked as failed.
  if (state != State::Aborted && image_->isTemp()) {
    image_->setTemp(false);
    image_->uploadFailed = state == State::Failed;
  }
  finished.emit({state, owner_.appId, state == State::Completed ? lastUpdatedUtc_ : std::nullopt});
}

WriteResult ImageUpload::moveIntoFolder(const Filetable& local, const ImageFile& uploaded) const {
  const auto copy = uploaded.copyIn(owner_);
  const auto from = backend_.folders().pathOf(local);
  const auto to = copy ? backend_.folders().pathOf(*copy) : std::nullopt;
  const WriteResult copied =
      from && to ? writeResultOf(copyFile(*from, *to, Overwrite::Yes)) : WriteResult::Failed;
  // Only a file in the temporary folder is deleted once it is copied. One from elsewhere stays
  // where it is.
  if (copied && local.baseDir == Directory::Temporary) removePath(*from);
  return copied;
}

}  // namespace zelvo

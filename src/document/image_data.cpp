/*
 * Gives pictures value semantics over a shared `ImageState`. Copies point to the same state until
 * one of them is changed, when `ownState` gives that copy a state of its own. Source and
 * thumbnails are both fetched through `load`, which prefers a file on the device to a download. A
 * running upload is reached through a weak pointer in the state, so copies that share the state
 * can join it, listen to it or abort it.
 */
#include "document/image_data.h"

#include "base/json.h"
#include "document/image_upload.h"

namespace zelvo {
namespace {

std::string thumbnailName(int width) {
  return "thumb" + std::to_string(width);
}

void load(const ImageFile* file, ImageBackend& backend, const Lifetime& lifetime, bool displaySpinner,
          ImageData::FileHandler onComplete) {
  // When the lifetime has ended, `onComplete` isn't called at all. Otherwise it gets a file or
  // nothing.
  if (!lifetime.alive()) return;
  if (!file) return onComplete(std::nullopt);
  // A file's own local place comes first, then the place in the owner's folder where a download
  // would be put. Finding a file there saves the request.
  const auto place = file->local() ? file->local() : file->copyIn(backend.currentOwner());
  if (place && backend.folders().fileExists(place->filename, place->baseDir)) return onComplete(place);
  // Without an acceptable file name there is nowhere to put a download, and without an address
  // there is nothing to fetch.
  if (!place || !file->url()) return onComplete(std::nullopt);
  backend.downloadImage(lifetime, {*file->url(), *place, displaySpinner},
                        [place, onComplete = std::move(onComplete)](bool downloaded) {
                          onComplete(downloaded ? place : std::nullopt);
                        });
}

}  // namespace

ImageData::ImageData(const Filetable& source) : state_(std::make_shared<ImageState>(source)) {}

std::optional<ImageData> ImageData::read(const Json& stored) {
  auto state = std::make_shared<ImageState>(stored);
  return state->tag() == ImageState::classTag ? std::optional(ImageData(std::move(state))) : std::nullopt;
}

bool ImageData::isTemp() const {
  return state_->isTemp();
}

void ImageData::setTemp(bool temp) {
  // Setting the same value again must not reach `ownState`, which would cut this copy off from a
  // running upload.
  if (temp != isTemp()) ownState().setTemp(temp);
}

void ImageData::addThumbnail(int width, const Filetable& file) {
  // The name follows the requested width, but the stored width prefers the file's own. Asking for
  // 100 with a file 98 wide stores "thumb100" with the width 98.
  const ImageFile thumbnail(Filetable{file.baseDir, file.filename, file.width.value_or(width)});
  ownState().thumbnails.insert_or_assign(thumbnailName(width), thumbnail);
}

ImageState& ImageData::ownState() {
  // Copies first and resets afterwards, so the upload stays with the pictures that still share the
  // old state. This copy no longer sees its outcome.
  state_ = std::make_shared<ImageState>(*state_);
  state_->upload.reset();
  state_->listed.reset();
  return *state_;
}

void ImageData::getSource(ImageBackend& backend, Lifetime lifetime, const ImageLoadOptions& options,
                          FileHandler onComplete) const {
  const auto& source = state_->source;
  load(source ? &*source : nullptr, backend, lifetime, options.displaySpinner, std::move(onComplete));
}

void ImageData::getThumbnail(ImageBackend& backend, Lifetime lifetime, const ImageLoadOptions& options,
                             FileHandler onComplete) const {
  const auto& thumbnails = state_->thumbnails;
  // With no width given and no thumbnails, `begin()` equals `end()`, so the handler gets nothing.
  const auto found =
      options.thumbWidth ? thumbnails.find(thumbnailName(*options.thumbWidth)) : thumbnails.begin();
  load(found == thumbnails.end() ? nullptr : &found->second, backend, lifetime, options.displaySpinner,
       std::move(onComplete));
}

void ImageData::uploadAndCreateThumbnails(ImageBackend& backend, const ImageUploadOptions& options,
                                          Lifetime lifetime, UploadHandler done) {
  const auto running = state_->upload.lock();
  // When an upload is already running, the `options` of this call have no effect.
  const auto upload = running ? running : std::make_shared<ImageUpload>(backend, state_, options);
  // Connected before the start, because a picture that needs no upload completes at once and a
  // later listener would miss it.
  if (done) upload->finished.connect(std::move(lifetime), std::move(done));
  if (!running) upload->start();
}

bool ImageData::isUploading() const {
  return !state_->upload.expired();
}

bool ImageData::uploadFailed() const {
  return state_->uploadFailed;
}

void ImageData::onUploadFailed(Lifetime lifetime, Callback failed) const {
  const auto upload = state_->upload.lock();
  // With no upload running, `failed` is never called, even if an earlier upload failed;
  // `uploadFailed` answers for that.
  if (!upload) return;
  upload->finished.connect(std::move(lifetime),
                           [failed = std::move(failed)](const ImageUploadResult& result) {
                             // An aborted upload doesn't count as a failure here.
                             if (result.state == ImageUploadResult::State::Failed) failed();
                           });
}

void ImageData::abort() {
  if (const auto upload = state_->upload.lock()) upload->finish(ImageUploadResult::State::Aborted);
}

void ImageData::deleteLocalFiles(const ImageBackend& backend) const {
  // Until the upload is done, the local files are what the picture consists of.
  if (isTemp()) return;
  const auto remove = [&backend](const ImageFile& file) {
    // A file with a local place of its own is left alone; just the copy named after it in the
    // owner's folder goes.
    const auto copy = file.local() ? std::nullopt : file.copyIn(backend.currentOwner());
    if (const auto path = copy ? backend.folders().pathOf(*copy) : std::nullopt) removePath(*path);
  };
  for (const auto& [name, thumbnail] : state_->thumbnails) remove(thumbnail);
  if (state_->source) remove(*state_->source);
}

Json ImageData::toJson() const {
  return state_->toJson();
}

bool operator==(const ImageData& a, const ImageData& b) {
  return *a.state_ == *b.state_;
}

}  // namespace zelvo

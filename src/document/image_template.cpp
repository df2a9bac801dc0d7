/*
 * Keeps pictures in order and starts their uploads. Each entry pairs a picture with a claim token
 * that is found through the picture's shared state, so a list can tell whether another one still
 * holds it. Methods that change the list first drop the pictures whose upload failed, while the
 * const readers filter them out, so a position means the same to both. Stored entries that aren't
 * pictures are set aside and put back by toJson.
 */
#include "document/image_template.h"

#include "base/json.h"
#include "document/image_state.h"
#include "document/positions.h"

namespace zelvo {

ImageTemplate::ImageTemplate() {
  setTag(classTag);
}

ImageTemplate::ImageTemplate(const Json& stored) : TemplateContent(stored, {"images"}) {
  if (!memberAt(stored, "images").is_array()) keepMember("images", stored);
  const Json& images = arrayAt(stored, "images");
  for (std::size_t position = 0; position < images.size(); ++position) {
    if (images[position].is_object()) {
      entries_.push_back(entryFor(ImageData(std::make_shared<ImageState>(images[position]))));
    } else {
      unreadImages_.skip(position, images[position]);
    }
  }
}

ImageTemplate::Entry ImageTemplate::entryFor(ImageData image) {
  auto claim = image.state_->listed.lock();
  // The token has no content; only its use count matters. The state refers to it weakly, so
  // `claim` must hold it until the entry does.
  if (!claim) image.state_->listed = claim = std::make_shared<char>();
  return {std::move(image), std::move(claim)};
}

bool ImageTemplate::addImage(ImageBackend& backend, ImageData image, std::optional<int> index) {
  dropFailedImages();
  // The default position is worked out after the failed pictures are gone: with two left, it is 3.
  positions::insert(entries_, index.value_or(std::ssize(entries_) + 1), entryFor(image));
  image.uploadAndCreateThumbnails(backend);
  return ready();
}

bool ImageTemplate::replaceImage(ImageBackend& backend, ImageData image, std::optional<int> index) {
  // An image field reports its picture again whenever its panel closes, and that must not delete it.
  const auto old = getImage(index.value_or(1));
  if (old && old->state_ == image.state_) return ready();
  removeImage(backend, index.value_or(1));
  // Without an index the first picture goes and the new one is put last: [A, B] with C becomes [B,
  // C].
  return addImage(backend, std::move(image), index);
}

void ImageTemplate::removeImage(const ImageBackend& backend, int index) {
  dropFailedImages();
  if (!positions::exists(entries_, index)) return;
  Entry removed = positions::take(entries_, index);
  // The entry has left this list, so a count of 1 means that no other entry holds the picture. The
  // weak reference in its state isn't counted.
  if (removed.claim.use_count() == 1) removed.image.abort();
  removed.image.deleteLocalFiles(backend);
}

void ImageTemplate::updateImageIndex(int from, int to) {
  dropFailedImages();
  positions::move(entries_, from, to);
}

void ImageTemplate::dropFailedImages() {
  std::erase_if(entries_, [](const Entry& entry) { return entry.image.uploadFailed(); });
}

std::optional<ImageData> ImageTemplate::getImage(int index) const {
  const auto images = getImageArray();
  return positions::exists(images, index) ? std::optional(images[index - 1]) : std::nullopt;
}

std::vector<ImageData> ImageTemplate::getImageArray() const {
  std::vector<ImageData> images;
  for (const Entry& entry : entries_) {
    if (!entry.image.uploadFailed()) images.push_back(entry.image);
  }
  return images;
}

int ImageTemplate::getNumberOfPendingImages() const {
  return std::ranges::count_if(entries_, &ImageData::isUploading, &Entry::image);
}

Json ImageTemplate::toJson() const {
  Json stored = TemplateContent::toJson();
  // Pictures that came as something other than a list stay so until the user adds one.
  if (entries_.empty() && stored.contains("images")) return stored;
  Json& images = stored["images"] = Json::array();
  for (const ImageData& image : getImageArray()) images.push_back(image.toJson());
  unreadImages_.restoreInto(images);
  return stored;
}

}  // namespace zelvo

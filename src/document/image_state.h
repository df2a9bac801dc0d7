// What the copies of a picture share. Only the picture classes use this; others use ImageData.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/folders.h"
#include "document/image_backend.h"
#include "document/stored_object.h"

namespace zelvo {

class ImageUpload;

/// The source of a picture or one of its thumbnails: a local file, or an address on the backend together
/// with the name of its local copy.
class ImageFile : public StoredObject {
 public:
  explicit ImageFile(const Filetable& local);
  ImageFile(const std::string& url, const std::string& filename);
  explicit ImageFile(const Json& stored) : StoredObject(stored, {}) {}

  /// Only a file made in this run is local, so a stored document can't point us at one of our own.
  const std::optional<Filetable>& local() const { return local_; }
  std::optional<std::string> url() const { return member("url").asText(); }
  /// Nothing when the name would reach outside the folder, or the app's document inside it.
  std::optional<Filetable> copyIn(const ImageOwner& owner) const;

 private:
  std::optional<Filetable> local_;
};

struct ImageState : StoredObject {
  static constexpr std::string_view classTag = "Image";

  explicit ImageState(const Filetable& local);
  explicit ImageState(const Json& stored);

  bool isTemp() const { return member("_temp").asFlag().value_or(false); }
  void setTemp(bool temp) { setMember("_temp", FieldValue::fromFlag(temp)); }
  Json toJson() const override;

  std::optional<ImageFile> source;
  std::map<std::string, ImageFile> thumbnails;
  /// Those of a document from elsewhere that aren't files.
  std::map<std::string, FieldValue> otherThumbnails;
  std::weak_ptr<ImageUpload> upload;
  bool uploadFailed = false;
  /// Owned by the lists that hold the picture.
  std::weak_ptr<void> listed;
};

}  // namespace zelvo

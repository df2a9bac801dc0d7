// A picture of a document: its source and its thumbnails. It begins as local files, marked temporary,
// and is described by the backend's addresses once it is uploaded. Copies of a picture share its upload,
// so every one of them sees the outcome.
#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/folders.h"
#include "base/json_fwd.h"
#include "base/lifetime.h"

namespace zelvo {

class ImageBackend;
struct ImageState;

struct ImageUploadResult {
  enum class State { Completed, Failed, Aborted };

  State state = State::Completed;
  /// The app that was selected when the upload began, which is the one whose date has changed.
  std::optional<std::string> appId;
  std::optional<std::time_t> lastUpdatedUtc;

  bool completed() const { return state == State::Completed; }
};

struct ImageUploadOptions {
  /// The name that the backend stores the picture under; it makes one up for the empty text.
  std::string uploadName;
  /// Moves the local source into the owner's folder, which saves downloading it.
  bool moveSource = false;
  /// Gives the thumbnails the uploaded picture's own address instead of having them resized.
  bool useUploadReply = false;
};

struct ImageLoadOptions {
  /// The width that the thumbnail was added with. Without one, any thumbnail will do.
  std::optional<int> thumbWidth;
  bool displaySpinner = true;
};

class ImageData {
 public:
  /// Gets nothing when there is no such file, or it can't be downloaded.
  using FileHandler = std::function<void(std::optional<Filetable>)>;
  using UploadHandler = std::function<void(const ImageUploadResult&)>;

  /// A temporary picture.
  explicit ImageData(const Filetable& source);
  /// Nothing unless `stored` is an object tagged "Image".
  static std::optional<ImageData> read(const Json& stored);

  bool isTemp() const;
  void setTemp(bool temp);
  /// Registers a local scaled copy under the name "thumb" followed by `width`.
  void addThumbnail(int width, const Filetable& file);

  /// A file that is on this device is handed over at once; any other is downloaded first.
  void getSource(ImageBackend& backend, Lifetime lifetime, const ImageLoadOptions& options,
                 FileHandler onComplete) const;
  void getThumbnail(ImageBackend& backend, Lifetime lifetime, const ImageLoadOptions& options,
                    FileHandler onComplete) const;

  /// The upload runs to its end in the backend's lifetime; `lifetime` is that of `done` alone. A picture
  /// that isn't temporary completes at once, and one that is uploading already isn't sent twice.
  void uploadAndCreateThumbnails(ImageBackend& backend, const ImageUploadOptions& options = {},
                                 Lifetime lifetime = {}, UploadHandler done = {});
  bool isUploading() const;
  bool uploadFailed() const;
  /// Calls back if the running upload fails, when every list that held the picture has dropped it.
  void onUploadFailed(Lifetime lifetime, Callback failed) const;
  /// Ends a running upload, for every copy. The picture stays temporary.
  void abort();

  /// Removes an uploaded picture's local copies from the current owner's folder.
  void deleteLocalFiles(const ImageBackend& backend) const;

  Json toJson() const;
  friend bool operator==(const ImageData& a, const ImageData& b);

 private:
  friend class ImageTemplate;

  explicit ImageData(std::shared_ptr<ImageState> state) : state_(std::move(state)) {}
  /// The state to change, which no other copy shares from then on.
  ImageState& ownState();

  std::shared_ptr<ImageState> state_;
};

}  // namespace zelvo

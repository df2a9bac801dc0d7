// One run of the upload pipeline: it sends a picture's source, has the backend resize it for each
// thumbnail, and files the local copies. The requests that it waits for keep it alive.
#pragma once

#include <memory>

#include "base/signal.h"
#include "document/image_backend.h"
#include "document/image_data.h"
#include "document/image_state.h"

namespace zelvo {

class ImageUpload : public std::enable_shared_from_this<ImageUpload> {
 public:
  ImageUpload(ImageBackend& backend, std::shared_ptr<ImageState> image, ImageUploadOptions options);

  void start();
  /// Replies that arrive afterwards are ignored.
  void finish(ImageUploadResult::State state);

  Signal<const ImageUploadResult&> finished;

 private:
  void sourceUploaded(const std::optional<ImageReply>& reply);
  void createThumbnails(const ImageReply& uploadReply, const std::string& sourceName);
  void thumbnailMade(const std::string& name, const std::string& fileName,
                     const std::optional<ImageReply>& reply);
  void stepDone();
  WriteResult moveIntoFolder(const Filetable& local, const ImageFile& uploaded) const;

  ImageBackend& backend_;
  std::shared_ptr<ImageState> image_;
  ImageUploadOptions options_;
  /// Taken at the start, because another app may be selected by the time the replies come.
  ImageOwner owner_;
  std::optional<std::time_t> lastUpdatedUtc_;
  int stepsLeft_ = 1;
  Scope running_;
};

}  // namespace zelvo

// What pictures need of the account: whose they are, and the requests that upload, resize and fetch them.
#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <string>

#include "base/folders.h"
#include "base/lifetime.h"

namespace zelvo {

struct ImageOwner {
  /// The app's "UserAppGuid". Without one, the picture is the account's own.
  std::optional<std::string> appId;
  /// Where the local copies live in the documents directory: the app's folder, or "UserAssets".
  std::string folder;
};

/// "ImageUpload" for an app's picture, "UserImageUpload" for the account's.
struct ImageUploadRequest {
  std::optional<std::string> appId;
  Filetable file;
  std::string fileName;
  std::string fileType;
};

/// "ResizeImage", with the "Height" 0 and the "FileType" "jpg".
struct ImageResizeRequest {
  std::optional<std::string> appId;
  std::string imageUrl;
  int width = 0;
  std::string fileName;
};

struct ImageReply {
  std::string imageUrl;
  std::optional<std::time_t> lastUpdatedUtc;
};

struct ImageDownloadRequest {
  std::string url;
  Filetable target;
  bool displaySpinner = true;
};

class ImageBackend {
 public:
  /// Gets nothing after a failure, which the user has been told of by then.
  using ReplyHandler = std::function<void(std::optional<ImageReply>)>;

  virtual ~ImageBackend() = default;

  virtual const Folders& folders() const = 0;
  /// The selected app, or the account while none is selected.
  virtual ImageOwner currentOwner() const = 0;

  virtual void uploadImage(Lifetime lifetime, const ImageUploadRequest& request, ReplyHandler done) = 0;
  virtual void resizeImage(Lifetime lifetime, const ImageResizeRequest& request, ReplyHandler done) = 0;
  virtual void downloadImage(Lifetime lifetime, const ImageDownloadRequest& request,
                             std::function<void(bool downloaded)> done) = 0;
  /// Tells the user that a picture couldn't be stored on the phone.
  virtual void tellWriteFailure(WriteResult failure) = 0;

  /// Uploads run in this lifetime, whatever becomes of the screen that started them.
  const Lifetime& lifetime() const { return scope_.lifetime(); }

 private:
  Scope scope_;
};

}  // namespace zelvo

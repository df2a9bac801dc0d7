// Where every picture enters the app: it comes from the camera or the photo library into a temporary file,
// and is scaled to the widths that a screen needs.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/folders.h"
#include "document/image_data.h"
#include "frame/download.h"

namespace zelvo {

struct Frame;
enum class PhotoSource;

struct PhotoRequest {
  /// Where the picture goes, in place of a new temporary file.
  std::optional<Filetable> file;
  /// The kind of screen that asks. Old phones are warned about memory once for each.
  std::string screenKey;
};

struct ScaleOptions {
  int width = 0;
  /// The picture is wanted as it is, so no copy is made.
  bool hdImage = false;
};

struct SplashScreenUpload {
  /// With the width that the picture is recorded as having.
  Filetable source;
  int thumbnailWidth = 0;
  std::string uploadName;
  /// Gives the thumbnail the uploaded picture's own address.
  bool useUploadReply = false;
};

struct UploadedImage {
  ImageData image;
  ImageUploadResult result;
};

class ImageUtility {
 public:
  /// Gets nothing when there is no picture.
  using FileHandler = std::function<void(std::optional<Filetable>)>;

  explicit ImageUtility(Frame& frame) : frame_(frame) {}

  /// A name in the temporary directory that hasn't been used in this run.
  Filetable newFiletable();

  /// Both ask for access where it is needed. Without access, `done` is never called.
  void takePhoto(Lifetime lifetime, const PhotoRequest& request, FileHandler done);
  void chooseFromLibrary(Lifetime lifetime, const PhotoRequest& request, FileHandler done);

  /// A copy beside the source. Nothing when it can't be made, and then the user has been told why: that the
  /// copy couldn't be written, or that the picture can't be used.
  std::optional<Filetable> scaleImage(const Filetable& source, const ScaleOptions& options) const;
  /// Tells the user that a picture can't be used.
  void showMemoryError() const;
  /// Tells the user why a picture that was made couldn't be written, and answers whether it was.
  bool reportWrite(WriteResult written) const;

  /// At once when the file is there; otherwise it is downloaded first.
  void getImage(Lifetime lifetime, const Download& image, FileHandler done) const;

  /// Uploads an app's background picture with one thumbnail. `done` gets nothing after a failure, which
  /// the user has been told of by then.
  void uploadAndSetSplashScreen(ImageBackend& backend, Lifetime lifetime, const SplashScreenUpload& upload,
                                std::function<void(std::optional<UploadedImage>)> done) const;

  /// Warns once for each screen key on Android 4.3 and older, and goes on at once everywhere else.
  void showImageAndroidMemoryWarningAlert(Lifetime lifetime, const std::string& screenKey, Callback then);
  /// Supplies the screen key of requests that have none: the name of the template being edited, if any.
  void setScreenKeySource(Lifetime lifetime, std::function<std::string()> source);

 private:
  void pickPhoto(const Lifetime& lifetime, PhotoSource source, const PhotoRequest& request, FileHandler done);
  void offerSettings(const Lifetime& lifetime, PhotoSource source) const;
  std::string defaultScreenKey() const;

  Frame& frame_;
  int temporaryNames_ = 0;
  Lifetime screenKeyLifetime_;
  std::function<std::string()> screenKeySource_;
};

}  // namespace zelvo

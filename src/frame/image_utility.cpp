/*
 * Gets images from the camera, the library or a download into files, and makes scaled copies for
 * upload. A pick passes through the memory warning, for the library only, then the check of
 * access, and then the platform's picker. Results come back as an optional file, and failed writes
 * are reported to the user here, so callers needn't show an alert of their own for them. A request
 * that stops at a warning or at refused access ends without calling its handler.
 */
#include "frame/image_utility.h"

#include <utility>

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/key_value_box.h"
#include "engine/platform.h"
#include "frame/frame.h"
#include "frame/photo_trimmer.h"
#include "frame/settings.h"

namespace zelvo {
namespace {

constexpr Release lastAndroidShortOfMemory{4, 3};
// Alerts count their buttons from 1, so this must match the place of "open_settings" in the list
// that `offerSettings` passes.
constexpr int openSettingsButton = 2;

bool isShortOfMemory(const Frame& frame) {
  return frame.device.isAndroid && releaseOf(frame.platform.info()) <= lastAndroidShortOfMemory;
}

// The suffix goes before the mark: for a width of 200, "image1~temp.jpg" becomes
// "image1_w200~temp.jpg" and "photo.png" becomes "photo_w200.png". It goes before every such mark,
// so "a.b.png" becomes "a_w200.b_w200.png".
std::string scaledCopyName(const std::string& name, int width) {
  const std::string suffix = fmt::format("_w{}", width);
  const char mark = name.find('~') != std::string::npos ? '~' : '.';
  std::string copy;
  for (const char character : name) {
    if (character == mark) copy += suffix;
    copy += character;
  }
  // A name with neither mark must not be its own copy's.
  return copy == name ? name + suffix : copy;
}

}  // namespace

Filetable ImageUtility::newFiletable() {
  return {.filename = fmt::format("image{}~temp.jpg", ++temporaryNames_)};
}

void ImageUtility::takePhoto(Lifetime lifetime, const PhotoRequest& request, FileHandler done) {
  pickPhoto(lifetime, PhotoSource::Camera, request, std::move(done));
}

void ImageUtility::chooseFromLibrary(Lifetime lifetime, const PhotoRequest& request, FileHandler done) {
  showImageAndroidMemoryWarningAlert(lifetime, request.screenKey,
                                     [=, this] { pickPhoto(lifetime, PhotoSource::Library, request, done); });
}

void ImageUtility::pickPhoto(const Lifetime& lifetime, PhotoSource source, const PhotoRequest& request,
                             FileHandler done) {
  Platform& platform = frame_.platform;
  // Everything but the platform is captured by value, because this may run after the method has
  // returned, once the user has answered the request for access.
  const auto open = [=, this, &platform] {
    // Access is looked up again here, since this runs both straight away and after a request. The
    // new file name is drawn only once access is certain.
    if (platform.access(source) != Access::Granted) return offerSettings(lifetime, source);
    const Filetable file = request.file ? *request.file : newFiletable();
    platform.pickPhoto(lifetime, source, frame_.folders.pathOf(file).value(),
                       [this, file, done](std::optional<WriteResult> written) {
                         // No result at all gives no file and no alert; a failed write gives no
                         // file either, but `reportWrite` tells the user.
                         done(written && reportWrite(*written) ? std::optional(file) : std::nullopt);
                       });
  };
  if (platform.access(source) != Access::MustAsk) return open();
  platform.requestAccess(lifetime, source, [open](bool granted) {
    if (granted) open();
  });
}

void ImageUtility::offerSettings(const Lifetime& lifetime, PhotoSource source) const {
  frame_.showTranslatedAlert(lifetime, source == PhotoSource::Camera ? "alert_208" : "alert_209",
                             {.buttons = {"ok", "open_settings"}}, [this](int button) {
                               if (button == openSettingsButton) frame_.platform.openUrl("app-settings:");
                             });
}

void ImageUtility::showImageAndroidMemoryWarningAlert(Lifetime lifetime, const std::string& screenKey,
                                                      Callback then) {
  if (!isShortOfMemory(frame_)) return then();
  const std::string key = screenKey.empty() ? defaultScreenKey() : screenKey;
  KeyValueBox warnings(frame_.folders, frame_.engine.storage, "ImageWarnings");
  // The warning is shown once for each screen key, and later calls go straight on.
  if (warnings.get(key).value_or(false)) return then();

  // Noted before the alert opens, so it counts as shown even if the back key closes it. In that
  // case `then` isn't run, but the next attempt goes through without a warning.
  warnings.set(key, true);
  warnings.save();
  frame_.showTranslatedAlert(std::move(lifetime), "image_should_be_has_less_memory",
                             {.sound = Sound::Warning}, [then = std::move(then)](int button) {
                               if (button != 0) then();
                             });
}

void ImageUtility::setScreenKeySource(Lifetime lifetime, std::function<std::string()> source) {
  screenKeyLifetime_ = std::move(lifetime);
  screenKeySource_ = std::move(source);
}

std::string ImageUtility::defaultScreenKey() const {
  // The source may refer to things that end with its lifetime, so it is called only while that
  // lasts.
  const std::string key = screenKeyLifetime_.alive() ? screenKeySource_() : "";
  return key.empty() ? "screen" : key;
}

std::optional<Filetable> ImageUtility::scaleImage(const Filetable& source,
                                                  const ScaleOptions& options) const {
  Filetable copy{source.baseDir, source.filename, options.width};
  // The HD image is the source file itself under the new width: nothing is written.
  if (options.hdImage) return copy;

  copy.filename = scaledCopyName(source.filename, options.width);
  const auto from = frame_.folders.pathOf(source);
  const auto to = frame_.folders.pathOf(copy);
  // An earlier copy of the same name goes first, so that it can't pass for the new one if scaling
  // fails.
  if (from && to) removePath(*to);
  const auto written = from && to ? createNewScaleJpjImage(*from, *to, options.width) : std::nullopt;
  // No result means that a path was missing or the scaling itself failed. A copy that was made but
  // couldn't be written is reported below instead, so each failure shows one kind of alert.
  if (!written) {
    showMemoryError();
    return std::nullopt;
  }
  return reportWrite(*written) ? std::optional(copy) : std::nullopt;
}

void ImageUtility::showMemoryError() const {
  frame_.showTranslatedAlert("image_memory_error");
}

bool ImageUtility::reportWrite(WriteResult written) const {
  if (!written) frame_.showWriteFailure(written);
  return static_cast<bool>(written);
}

void ImageUtility::getImage(Lifetime lifetime, const Download& image, FileHandler done) const {
  const Filetable file{.baseDir = image.directory, .filename = image.filename};
  // For a file that is already there, `done` runs before this method returns; otherwise it runs
  // after the download.
  if (frame_.folders.fileExists(image.filename, image.directory)) return done(file);
  downloadFile(frame_, std::move(lifetime), image, [file, done = std::move(done)](bool saved) {
    done(saved ? std::optional(file) : std::nullopt);
  });
}

void ImageUtility::uploadAndSetSplashScreen(ImageBackend& backend, Lifetime lifetime,
                                            const SplashScreenUpload& upload,
                                            std::function<void(std::optional<UploadedImage>)> done) const {
  const bool skipsScaling = frame_.settings.debug && frame_.device.isSimulator;
  const auto thumbnail = scaleImage(upload.source, {.width = upload.thumbnailWidth, .hdImage = skipsScaling});
  // `scaleImage` has already told the user why, so only the caller remains to be told.
  if (!thumbnail) return done(std::nullopt);

  ImageData image(upload.source);
  image.addThumbnail(upload.thumbnailWidth, *thumbnail);
  // The callback carries its own copy of `image`, as the local one ends with this method.
  image.uploadAndCreateThumbnails(
      backend, {.uploadName = upload.uploadName, .useUploadReply = upload.useUploadReply},
      std::move(lifetime), [image, done = std::move(done)](const ImageUploadResult& result) {
        done(result.completed() ? std::optional(UploadedImage{image, result}) : std::nullopt);
      });
}

}  // namespace zelvo

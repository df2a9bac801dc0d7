// Stand-ins for what the document layer needs of the layers above it. Requests and timers wait until the
// test answers them.
#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/text.h"
#include "document/document_locale.h"
#include "document/editing_host.h"
#include "document/image_backend.h"
#include "document/image_data.h"

namespace zelvo {

/// Marks what it translates with a leading "é", stands at 17:05 local time on 9 March 2021, and writes a
/// decimal comma.
class FakeLocale : public DocumentLocale {
 public:
  static std::time_t at(int year, int month, int day, int hour, int minute = 0) {
    std::tm parts{0, minute, hour, day, month - 1, year - 1900, 0, 0, -1};
    return std::mktime(&parts);
  }

  std::string translate(std::string_view key) const override { return "é" + std::string(key); }
  std::string formatPlaceholderDate(std::time_t time) const override { return "day " + std::to_string(time); }
  std::time_t now() const override { return at(2021, 3, 9, 17, 5); }
  std::string_view decimalSign() const override { return ","; }
};

class FakeEditingHost : public EditingHost {
 public:
  void after(Lifetime lifetime, std::chrono::milliseconds, Callback callback) override {
    timers_.push_back(lifetime.guard(std::move(callback)));
  }
  void showUploadProgress(int done, int total) override {
    gear = std::to_string(done) + "/" + std::to_string(total);
  }
  void hideUploadProgress() override { gear.clear(); }

  void runTimers() {
    for (const Callback& timer : std::exchange(timers_, {})) timer();
  }

  /// Empty while the gear is hidden.
  std::string gear;

 private:
  std::vector<Callback> timers_;
};

class FakeImageBackend : public ImageBackend {
 public:
  explicit FakeImageBackend(Folders folders) : folders_(std::move(folders)) {}

  const Folders& folders() const override { return folders_; }
  ImageOwner currentOwner() const override { return owner; }

  void uploadImage(Lifetime lifetime, const ImageUploadRequest& request, ReplyHandler done) override {
    uploads.push_back(request);
    waiting_.push_back({request.file.filename, lifetime.guard(std::move(done))});
  }
  void resizeImage(Lifetime lifetime, const ImageResizeRequest& request, ReplyHandler done) override {
    resizes.push_back(request);
    waiting_.push_back({request.fileName, lifetime.guard(std::move(done))});
  }
  void downloadImage(Lifetime, const ImageDownloadRequest& request, std::function<void(bool)> done) override {
    downloads.push_back(request);
    done(online && writeFile(*folders_.pathOf(request.target), "downloaded"));
  }
  void tellWriteFailure(WriteResult failure) override { writeFailures.push_back(failure); }

  /// Answers the oldest request with an address that ends in its file's name, and a later date each time.
  void answer() { reply(ImageReply{"https://files.example/" + waiting_.at(0).name, ++date}); }
  void answerAll() {
    while (!waiting_.empty()) answer();
  }
  /// Nothing fails the oldest request.
  void reply(const std::optional<ImageReply>& reply) {
    const ReplyHandler done = waiting_.at(0).done;
    waiting_.pop_front();
    done(reply);
  }

  /// A temporary picture, as an editor makes one.
  ImageData newPicture(const std::string& name, const std::vector<int>& thumbWidths = {}) const {
    ImageData picture(newFile(name));
    for (const int width : thumbWidths) picture.addThumbnail(width, newFile(std::to_string(width) + name));
    return picture;
  }

  ImageOwner owner{"1", "App-1"};
  bool online = true;
  std::time_t date = 100;
  std::vector<ImageUploadRequest> uploads;
  std::vector<ImageResizeRequest> resizes;
  std::vector<ImageDownloadRequest> downloads;
  std::vector<WriteResult> writeFailures;

 private:
  struct Request {
    std::string name;
    ReplyHandler done;
  };

  Filetable newFile(const std::string& name) const {
    if (!writeFile(folders_.temporary / name, name)) throw std::runtime_error("can't write " + name);
    return {Directory::Temporary, name};
  }

  Folders folders_;
  std::deque<Request> waiting_;
};

}  // namespace zelvo

/*
 * Polls the link's count of pending pictures on the host's timer, showing progress until it
 * reaches zero.
 */
#include "document/image_checkout.h"

#include <algorithm>

namespace zelvo {
namespace {

constexpr std::chrono::milliseconds pollInterval{100};

}  // namespace

void ImageCheckout::checkoutImages(std::shared_ptr<const Link> link, Callback done) {
  cancel();
  poll(std::move(link), std::move(done));
}

void ImageCheckout::cancel() {
  timer_.end();
  if (std::exchange(total_, 0) > 0) host_.hideUploadProgress();
}

void ImageCheckout::poll(std::shared_ptr<const Link> link, Callback done) {
  const int pending = link->getNumberOfPendingImages();
  if (pending == 0) {
    // Hides the gear and resets the total before `done` runs, so `done` may start another wait.
    cancel();
    return done();
  }
  // The total grows if more uploads join: 3 pending shows 0 of 3, then 5 pending shows 0 of 5, and
  // 1 pending shows 4 of 5.
  total_ = std::max(total_, pending);
  host_.showUploadProgress(total_ - pending, total_);
  host_.after(timer_.restart(), pollInterval, [this, link, done] { poll(link, done); });
}

}  // namespace zelvo

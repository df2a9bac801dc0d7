// Waits, under the loading gear, until no picture below a link is still uploading.
#pragma once

#include <memory>

#include "base/lifetime.h"
#include "document/editing_host.h"
#include "document/link.h"

namespace zelvo {

class ImageCheckout {
 public:
  explicit ImageCheckout(EditingHost& host) : host_(host) {}

  /// Replaces any wait before it. With nothing pending, `done` runs before this returns.
  void checkoutImages(std::shared_ptr<const Link> link, Callback done);
  /// Ends the wait without calling its completion.
  void cancel();

 private:
  void poll(std::shared_ptr<const Link> link, Callback done);

  EditingHost& host_;
  /// The pictures that were pending at first; 0 while the gear isn't showing.
  int total_ = 0;
  Scope timer_;
};

}  // namespace zelvo

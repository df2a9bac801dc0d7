// What the editing controller needs of the application around it: a timer, the loading gear and an alert.
#pragma once

#include <chrono>

#include "base/lifetime.h"

namespace zelvo {

class EditingHost {
 public:
  virtual ~EditingHost() = default;

  virtual void after(Lifetime lifetime, std::chrono::milliseconds delay, Callback callback) = 0;

  /// Shows the modal loading gear, if it isn't showing yet, and labels it with the translation of
  /// "uploading" and the count: "Uploading 1/3".
  virtual void showUploadProgress(int done, int total) = 0;
  virtual void hideUploadProgress() = 0;
};

}  // namespace zelvo

// A shell that may stand beside the app and keep it up to date. The desktop has none.
#pragma once

#include <functional>
#include <string>

#include "base/lifetime.h"

namespace zelvo {

class OutsideLoader {
 public:
  enum class State { UpdateAvailable, Downloaded };
  using Listener = std::function<void(State)>;

  virtual ~OutsideLoader() = default;

  virtual std::string getAppVersionString() const = 0;
  virtual void checkForNewVersions(Lifetime lifetime, Listener listener) = 0;
  virtual void downloadPackage(Lifetime lifetime, Listener listener) = 0;
  /// The app has something of its own to show.
  virtual void removeLaunchImage() = 0;
};

}  // namespace zelvo

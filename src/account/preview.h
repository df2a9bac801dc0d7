// What the apps list needs of the view that shows an app's preview. It waits, from when it is made, for one
// of these two calls.
#pragma once

#include <string>

#include "base/lifetime.h"

namespace zelvo {

class Preview {
 public:
  virtual ~Preview() = default;

  virtual const Lifetime& lifetime() const = 0;
  virtual void loadUrl(const std::string& url) = 0;
  /// Takes it off the screen without a word.
  virtual void abort() = 0;
};

}  // namespace zelvo

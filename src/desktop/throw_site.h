// The call stack of the latest throw on this thread. The C++ library's own throw routine is wrapped, so that
// every throw notes it, the library's included, before the stack unwinds.
#pragma once

#include <array>

namespace zelvo {

struct ThrowSite {
  static constexpr int deepestFrame = 48;

  std::array<void*, deepestFrame> frames{};
  int count = 0;
};

/// This thread's. Nothing owns it, since a throw can come from anywhere.
const ThrowSite& lastThrowSite();

}  // namespace zelvo

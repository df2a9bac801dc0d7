// The real app as the bench runs it, both in the bench's own process and in the one that it starts and times.
#pragma once

#include "bench/timing.h"
#include "desktop/launch/installation.h"

namespace zelvo::bench {

/// An iPhone's screen, as wide as every frame is measured, on an account that is quick to sign in to.
inline InstallationOptions appOptions(const Path& dataFolder) {
  return {.dataFolder = dataFolder,
          .device = "iphone",
          .launch = {.language = Language::English, .tutorialOff = true},
          .windowWidth = static_cast<int>(framePixels.width),
          .passwordCost = server::PasswordCost::Cheap};
}

}  // namespace zelvo::bench

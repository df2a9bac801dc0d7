// The window system's side of a program. One of these must outlive every Phone.
#pragma once

#include <memory>
#include <string>

#include "base/files.h"
#include "engine/http.h"

namespace zelvo {

class Toolkit {
 public:
  enum class Display { Desktop, Offscreen };

  /// The reach holds for every web view of the process, and every Phone in it should be given the same.
  Toolkit(Display display, Reach reach);
  ~Toolkit();

  /// Whether there is a desktop to open a window on.
  static bool hasDesktop();
  /// Where this user's programs keep their data, with a folder for ours.
  static Path userDataFolder();

  /// Runs until the window is closed or the app exits.
  int run();

 private:
  struct Application;
  std::unique_ptr<Application> application_;
};

}  // namespace zelvo

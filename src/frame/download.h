// Fetches a picture into one of the app's directories, by default under the loading gear.
#pragma once

#include <functional>
#include <string>

#include "base/folders.h"
#include "base/lifetime.h"

namespace zelvo {

struct Frame;

struct Download {
  std::string url;
  std::string filename;
  Directory directory = Directory::Documents;
  bool showsGear = true;
};

/// A file keeps its address when it changes, so caches on the way are given a new one.
std::string uncachedUrl(const std::string& url);

/// `done` always comes later. A failure shows no alert, and leaves a file of that name as it was.
void downloadFile(Frame& frame, Lifetime lifetime, const Download& download,
                  std::function<void(bool saved)> done);

}  // namespace zelvo

#include "frame/download.h"

#include <fmt/core.h>

#include "base/random.h"
#include "engine/http.h"
#include "frame/frame.h"
#include "frame/loading_gear.h"

namespace zelvo {

void downloadFile(Frame& frame, Lifetime lifetime, const Download& download, std::function<void(bool)> done) {
  const auto file = frame.folders.pathOf(download.filename, download.directory);
  if (!file) return frame.loop.post(lifetime, [done = std::move(done)] { callIfSet(done, false); });

  const auto gear = download.showsGear ? showLoadingGear(frame, lifetime) : Weak<LoadingGear>();
  // A file keeps its address when it changes, so caches on the way are given a new one.
  const char separator = download.url.find('?') == std::string::npos ? '?' : '&';
  const std::string url = fmt::format("{}{}v={}", download.url, separator, randomInt(1, 100));
  frame.http.download(lifetime, url, *file, [gear, done = std::move(done)](bool saved) {
    if (gear) gear->hide();
    callIfSet(done, saved);
  });
}

}  // namespace zelvo

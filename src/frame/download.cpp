#include "frame/download.h"

#include <fmt/core.h>

#include "base/random.h"
#include "engine/http.h"
#include "frame/frame.h"
#include "frame/loading_gear.h"

namespace zelvo {

std::string uncachedUrl(const std::string& url) {
  const char separator = url.find('?') == std::string::npos ? '?' : '&';
  return fmt::format("{}{}v={}", url, separator, randomInt(1, 100));
}

void downloadFile(Frame& frame, Lifetime lifetime, const Download& download, std::function<void(bool)> done) {
  const auto file = frame.folders.pathOf(download.filename, download.directory);
  if (!file) return frame.loop.post(lifetime, [done = std::move(done)] { callIfSet(done, false); });

  const auto gear = download.showsGear ? showLoadingGear(frame, lifetime) : Weak<LoadingGear>();
  frame.http.download(lifetime, uncachedUrl(download.url), *file, [gear, done = std::move(done)](bool saved) {
    if (gear) gear->hide();
    callIfSet(done, saved);
  });
}

}  // namespace zelvo

// A real web view of the platform.
#pragma once

#include <string>

#include "base/folders.h"
#include "engine/native_view.h"

namespace zelvo {

struct WebViewOptions {
  Size size;
  Point at;
  Anchor anchor = anchors::center;
  Color fill = colors::white;
  std::string id;
  /// Whether the page's emoji sequences that the web engine draws in parts are shown as the app draws them.
  bool wholeEmoji = false;
};

class WebView final : public NativeView {
 public:
  using Options = WebViewOptions;

  WebView(Stage& stage, const Options& options);

  /// Loads an http or https address; any other fails.
  void request(const std::string& url);
  void requestFile(const std::string& name, Directory directory);
  /// The address last asked for or reported.
  const std::string& url() const { return url_; }

  /// Always comes as an event of its own, never from inside a request.
  Signal<const WebEvent&> urlRequest;

 private:
  void report(const WebEvent& event);
  std::string drawEmoji(std::u32string_view sequence, int height);

  std::string url_;
  WebControl& control_;
};

}  // namespace zelvo

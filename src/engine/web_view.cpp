#include "engine/web_view.h"

#include "base/text.h"
#include "engine/platform.h"
#include "engine/stage.h"

namespace zelvo {

WebView::WebView(Stage& stage, const Options& options)
    : NativeView(stage, options.size, options),
      control_(host(stage.platform().makeWebControl(
          lifetime().guard([this](const WebEvent& event) { report(event); })))) {}

void WebView::request(const std::string& url) {
  url_ = url;
  const std::string lower = toLower(url);
  if (!lower.starts_with("http://") && !lower.starts_with("https://")) {
    return report({WebEvent::Kind::Failed, url});
  }
  placeControl();
  control_.load(url);
}

void WebView::requestFile(const std::string& name, Directory directory) {
  url_ = name;
  const auto file = stage().folders().pathOf(name, directory);
  if (!file) return report({WebEvent::Kind::Failed, name});
  placeControl();
  control_.loadFile(*file);
}

void WebView::report(const WebEvent& event) {
  loop().post(*this, [this, event] {
    url_ = event.url;
    urlRequest.emit(event);
  });
}

}  // namespace zelvo

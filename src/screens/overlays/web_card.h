// A large white card that shows a web page, or a no-signal picture when there is no network.
#pragma once

#include <optional>
#include <string>

#include "screens/overlays/kinds/overlay_scene.h"

namespace zelvo {

class WebView;
struct WebEvent;

class WebCard : public Overlay_Scene {
 protected:
  WebCard(Frame& frame, std::string url, const std::optional<std::string>& title,
          std::optional<Point> reference);

  virtual void onRequest(const WebEvent&) {}

 private:
  void didShow() final;
  void willHide() final;
  void showPage();

  std::string url_;
  double pageTop_;
  Scope probe_{lifetime()};
  Weak<WebView> webView_;
};

}  // namespace zelvo

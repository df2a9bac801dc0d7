// A browser that fills the screen, with an address that can be edited in its bar.
#pragma once

#include <string>

#include "screens/overlays/kinds/overlay_mini_browser.h"

namespace zelvo {

class TextField;
class WebView;

struct MiniBrowserOptions {
  /// With none, the portal of the settings.
  std::string url;
  Color barColor = Color::rgb255(22, 185, 100);
  Color bgColor = colors::white;
  Callback onComplete;
};

class MiniBrowserOverlay final : public Overlay_MiniBrowser {
 public:
  using Options = MiniBrowserOptions;

  MiniBrowserOverlay(Frame& frame, const Options& options);

 private:
  TextField& addAddressField(Color barColor);
  void addAddressFrame(const Rect& box, Color barColor);
  void didShow() override;
  void willHide() override;

  std::string startUrl_;
  TextField& address_;
  Weak<WebView> webView_;
};

}  // namespace zelvo

// The card that shows any web address, and reports where the page goes.
#pragma once

#include <functional>
#include <string>

#include "screens/overlays/web_card.h"

namespace zelvo {

struct WebviewOverlayOptions {
  std::string url;
  std::optional<Point> reference;
  /// For everything that the web view reports. It may hide the overlay.
  std::function<void(Overlay&, const WebEvent&)> onUrlChange;
  /// Called once the card has gone, however it was closed. It may open another overlay.
  Callback onComplete;
};

class WebviewOverlay final : public WebCard {
 public:
  using Options = WebviewOverlayOptions;

  WebviewOverlay(Frame& frame, const Options& options)
      : WebCard(frame, options.url, std::nullopt, options.reference), options_(options) {}

 private:
  void onRequest(const WebEvent& event) override { callIfSet(options_.onUrlChange, *this, event); }
  void didHide() override { callIfSet(options_.onComplete); }

  Options options_;
};

}  // namespace zelvo

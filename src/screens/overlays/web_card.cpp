#include "screens/overlays/web_card.h"

#include "engine/http.h"
#include "engine/image.h"
#include "engine/web_view.h"
#include "frame/frame.h"
#include "frame/settings.h"

namespace zelvo {
namespace {

constexpr double heightShare = 0.8;
constexpr Duration probeLimit = 4s;
constexpr Point noSignalPosition{300, 450};

}  // namespace

WebCard::WebCard(Frame& frame, std::string url, const std::optional<std::string>& title,
                 std::optional<Point> reference)
    : Overlay_Scene(frame, {.title = title,
                            .reference = reference,
                            .height = heightShare * frame.metrics.H,
                            .bgColor = colors::white}),
      url_(std::move(url)),
      // A web view can't be clipped, so it stays clear of the rounded corners.
      pageTop_(title ? TOPNAVBAR : cornerRadius()) {}

void WebCard::didShow() {
  const Settings& settings = frame().settings;
  frame().http.probe(probe_, settings.probeHost, settings.probePort, probeLimit, [this](bool reached) {
    if (reached) return showPage();
    view().add<Image>({.file = "assets/images/noSignalChart.png", .at = noSignalPosition, .id = "no_signal"});
  });
}

void WebCard::showPage() {
  webView_ = view().add<WebView>({.size = {sceneWidth(), sceneHeight() - pageTop_ - cornerRadius()},
                                  .at = {0, pageTop_},
                                  .anchor = anchors::topLeft,
                                  .id = "web_page"});
  webView_->urlRequest.connect(*webView_, [this](const WebEvent& event) { onRequest(event); });
  webView_->request(url_);
}

void WebCard::willHide() {
  probe_.end();
  if (webView_) webView_->remove();
}

}  // namespace zelvo

#include "screens/overlays/mini_browser_overlay.h"

#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/web_view.h"
#include "frame/fonts.h"
#include "frame/frame.h"
#include "frame/settings.h"
#include "widgets/fields/text_field.h"

namespace zelvo {
namespace {

constexpr double wellHeight = 60;
constexpr double wellMarginRight = 5;
constexpr double wellRadius = 12;
constexpr Color wellColor = colors::black.withAlpha(0.1);
constexpr double addressSize = 30;
constexpr double addressMarginLeft = 12;
constexpr double addressMarginRight = 10;
constexpr double hintAlpha = 0.6;

FieldLook addressLook(Color ink) {
  return {.fontStyle = FONT1,
          .fontSize = addressSize,
          .fontColor = ink,
          .hintFontColor = ink.withAlpha(hintAlpha),
          .marginLeft = addressMarginLeft,
          .marginRight = addressMarginRight,
          .clearButtonImage = "assets/images/iconCancelBlack.png"};
}

}  // namespace

MiniBrowserOverlay::MiniBrowserOverlay(Frame& frame, const Options& options)
    : Overlay_MiniBrowser(
          frame,
          {.bgColor = options.bgColor, .barColor = options.barColor, .onComplete = options.onComplete}),
      startUrl_(options.url.empty() ? frame.settings.portalUrl : options.url),
      address_(addAddressField(inkOn(options.barColor))) {
  address_.userInput.connect(*this, [this](const FieldEvent& event) {
    const bool isEntered = event.phase == InputPhase::Submitted || event.phase == InputPhase::Ended;
    if (isEntered && webView_) webView_->request(event.value);
  });
}

TextField& MiniBrowserOverlay::addAddressField(Color ink) {
  const Rect& room = barRoom();
  const double width = room.width - wellMarginRight;
  view().add<Rectangle>({.size = {width, wellHeight},
                         .radius = wellRadius,
                         .at = room.at(anchors::left),
                         .anchor = anchors::left,
                         .fill = wellColor});
  auto& field = view().add<TextField>(frame(), {.id = "address",
                                                .hintText = frame().trans("paste_a_link"),
                                                .cellWidth = width,
                                                .cellHeight = room.height,
                                                .inputType = InputType::Url,
                                                .dismissKeyboardOnSubmission = true,
                                                .look = addressLook(ink)});
  field.setPosition(room.at(anchors::topLeft));
  return field;
}

void MiniBrowserOverlay::didShow() {
  const Rect page = pageArea();
  webView_ = view().add<WebView>({.size = page.size(), .at = page.center(), .id = "web_page"});
  webView_->urlRequest.connect(*webView_, [this](const WebEvent& event) {
    if (event.kind == WebEvent::Kind::Link) address_.setText(event.url);
  });
  webView_->request(startUrl_);
  address_.setText(startUrl_);
}

void MiniBrowserOverlay::willHide() {
  if (webView_) webView_->remove();
  stage().dismissKeyboard();
}

}  // namespace zelvo

#include "screens/overlays/mini_browser_overlay.h"

#include "engine/image.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/web_view.h"
#include "frame/fonts.h"
#include "frame/frame.h"
#include "frame/settings.h"
#include "widgets/fields/text_field.h"

namespace zelvo {
namespace {

// The address frame: a dark well whose corners are rounded off by corner pieces in the bar's colour.
constexpr double frameHeight = 60;
constexpr double frameMarginRight = 5;
constexpr double frameStroke = 2;
constexpr Color frameFill = colors::black.withAlpha(0.1);
constexpr const char* frameCorner = "assets/images/textFieldCorner.png";
constexpr Size cornerSize{12, 12};

constexpr double addressHeight = 100;
constexpr double addressSize = 36;
constexpr double addressMarginLeft = 5;
constexpr double addressMarginRight = 10;
constexpr Color hintGrey = Color::grey255(150);
/// A fixed text, which the browser shows in every language.
constexpr const char* addressHint = "Search or past link";

FieldLook addressLook(Color frame) {
  return {.fontStyle = FONT1,
          .fontSize = addressSize,
          .fontColor = inkOn(frame),
          .hintFontColor = legibleOn(hintGrey, frame, leastForLargeText),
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
      address_(addAddressField(options.barColor)) {
  address_.userInput.connect(*this, [this](const FieldEvent& event) {
    const bool isEntered = event.phase == InputPhase::Submitted || event.phase == InputPhase::Ended;
    if (isEntered && webView_) webView_->request(event.value);
  });
}

TextField& MiniBrowserOverlay::addAddressField(Color barColor) {
  const Rect& room = barRoom();
  addAddressFrame(
      {room.left(), room.center().y - frameHeight / 2, room.width - frameMarginRight, frameHeight}, barColor);
  auto& field = view().add<TextField>(frame(), {.id = "address",
                                                .hintText = addressHint,
                                                .cellWidth = room.width,
                                                .cellHeight = addressHeight,
                                                .inputType = InputType::Url,
                                                .dismissKeyboardOnSubmission = true,
                                                .mask = "assets/masks/TextFieldAddressMask.png",
                                                .look = addressLook(darkenColor(barColor, frameFill.alpha))});
  field.setPosition({room.left(), room.center().y - addressHeight / 2});
  return field;
}

void MiniBrowserOverlay::addAddressFrame(const Rect& box, Color barColor) {
  view().add<Rectangle>({.size = box.size(),
                         .at = box.center(),
                         .fill = frameFill,
                         .stroke = {frameStroke, barColor},
                         .id = "address_frame"});
  const std::pair<Anchor, double> corners[] = {{anchors::topLeft, 0},
                                               {anchors::bottomLeft, 270},
                                               {anchors::topRight, 90},
                                               {anchors::bottomRight, 180}};
  for (const auto& [corner, turn] : corners) {
    // Each piece is centred on its own quarter of the corner, so that it turns in place.
    const Point inward{corner.x < 0.5 ? 1.0 : -1.0, corner.y < 0.5 ? 1.0 : -1.0};
    const Point at = box.at(corner) + Point{inward.x * cornerSize.width, inward.y * cornerSize.height} * 0.5;
    view()
        .add<Image>({.file = frameCorner, .size = cornerSize, .at = at, .fill = barColor})
        .setRotation(turn);
  }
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

#include "screens/overlays/popup_overlay.h"

#include "engine/native_text.h"
#include "frame/frame.h"
#include "frame/texts.h"

namespace zelvo {
namespace {

constexpr double margin = 20;
constexpr double addressWidth = 588;

}  // namespace

PopupOverlay::PopupOverlay(Frame& frame, const Options& options)
    : OverlayActionPanel(frame, {.buttons = {{.label = frame.trans("ok"),
                                              .onRelease = [this] { confirm(); },
                                              .textAlign = Align::Center,
                                              .id = "ok"}}}),
      options_(options) {
  auto& title = view().add<Text>({.text = frame.trans("here_is_your_mobile_web_app"),
                                  .font = FONT5,
                                  .at = {sceneWidth() / 2, margin},
                                  .anchor = anchors::top,
                                  .fill = colors::black});
  stringFontSize(title, addressWidth);
  addressTop_ = title.bounds().bottom() + margin;
}

void PopupOverlay::didShow() {
  address_ = view().add<NativeText>({.text = options_.url,
                                     .multiline = true,
                                     .font = FONT4,
                                     .align = Align::Center,
                                     .editable = false,
                                     .size = {addressWidth, sceneHeight() - addressTop_},
                                     .at = {sceneWidth() / 2, addressTop_},
                                     .anchor = anchors::top,
                                     .id = "address"});
}

void PopupOverlay::willHide() {
  if (address_) address_->remove();
}

void PopupOverlay::confirm() {
  if (!isOpen()) return;
  closeOverlay();
  callIfSet(options_.onComplete);
}

}  // namespace zelvo

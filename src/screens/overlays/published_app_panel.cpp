#include "screens/overlays/published_app_panel.h"

#include "account/account.h"
#include "account/apps_list.h"
#include "base/text.h"
#include "frame/frame.h"
#include "frame/overlay_controller.h"
#include "frame/settings.h"
#include "frame/texts.h"
#include "screens/overlays/webview_overlay.h"
#include "screens/stack/app_icon.h"
#include "screens/stack/services.h"

namespace zelvo {
namespace {

constexpr double cardRadius = 26;
constexpr Color accent = Color::rgb255(215, 48, 126);
constexpr Color pressedGrey = Color::grey(0.6);
constexpr double iconSide = 116;
/// Of the icon together with the two buttons beside it, whose places count from the icon's centre.
constexpr double headScale = 1.2;
constexpr Point closePosition{235, -32};
constexpr Point sharePosition{207, 54};
constexpr Size buttonTarget{70, 70};
constexpr double titleY = 150;
constexpr double titleSize = 32;
constexpr Size titleTarget{480, 80};
constexpr double linkGap = 18;
constexpr double linkSeparation = 2;
constexpr double linkHeight = 40;
constexpr double linkSize = 20;
constexpr Color pressedTitleColor = Color::grey(0.5);
constexpr Color pressedLinkColor = Color::grey(0.7);

}  // namespace

void PublishedAppPanel::show(Services& services, const Options& options) {
  if (options.app) services.frame.overlays.showOverlay<PublishedAppPanel>(services, options);
}

PublishedAppPanel::PublishedAppPanel(Frame& frame, Services& services, const Options& options)
    : OverlayActionPanel(frame, {.radius = cardRadius}), services_(services), options_(options) {
  addIconAndButtons();
  addTitle();
  addLegalLink("privacy_policy", "/home/privacy", -1);
  addLegalLink("terms_of_use", "/home/terms", 1);
}

void PublishedAppPanel::addIconAndButtons() {
  auto& head = view().add<Group>(Point{sceneWidth() / 2, 0});
  head.setScale(headScale);
  head.add<AppIcon>(options_.app->getIconThumbnail(), iconSide);
  newButtonWithImage(
      frame(), head,
      {.image = "assets/images/overlay_corss_button.png",
       .colors = {colors::white, pressedGrey},
       .size = buttonTarget,
       .button = {.onRelease = [this] { leave({}); }, .at = closePosition, .id = "published_close"}});
  const auto share = [this] { leave([this](App& app) { services_.share.emit({app}); }); };
  newButtonWithImage(frame(), head,
                     {.image = frame().device.isApple ? "assets/images/share_button_ios.png"
                                                      : "assets/images/share_button_android.png",
                      .colors = {accent, pressedGrey},
                      .size = buttonTarget,
                      .button = {.onRelease = share, .at = sharePosition, .id = "published_share"}});
}

void PublishedAppPanel::addTitle() {
  const auto open = [this] {
    leave([this](App& app) { services_.account.APPSLIST.openViewAppUrl(app.getUserAppGuid()); });
  };
  auto& title =
      newTextButton(frame(), view(),
                    {.text = toUpper(frame().trans("view_app")),
                     .font = FONT5,
                     .fontSize = titleSize,
                     .size = titleTarget,
                     .colors = {accent, pressedTitleColor},
                     .button = {.onRelease = open, .at = {sceneWidth() / 2, titleY}, .id = "view_app"}});
  title.setEnabled(!options_.app->getAppReviewStatus());
}

void PublishedAppPanel::addLegalLink(const char* key, const char* path, double side) {
  const auto choose = [this, path] {
    if (!isOpen()) return;
    legalUrl_ = frame().settings.webSiteUrl + path;
    closeOverlay();
  };
  const Size size{sceneWidth() / 2, linkHeight};
  const Point center{sceneWidth() / 2 + side * (linkSeparation + size.width / 2),
                     sceneHeight() + linkGap + linkHeight / 2};
  newTextButton(frame(), view(),
                {.text = frame().trans(key),
                 .font = FONT4,
                 .fontSize = linkSize,
                 .size = size,
                 .colors = {colors::white, pressedLinkColor},
                 .button = {.onRelease = choose, .at = center, .id = key}});
}

void PublishedAppPanel::leave(const std::function<void(App&)>& action) {
  if (!isOpen()) return;
  closeOverlay();
  callIfSet(options_.onComplete, action != nullptr);
  if (options_.app) callIfSet(action, *options_.app);
}

void PublishedAppPanel::didHide() {
  if (!legalUrl_) return;
  frame().overlays.showOverlay<WebviewOverlay>(
      {.url = *legalUrl_,
       .onComplete = [&services = services_, options = options_] { show(services, options); }});
}

}  // namespace zelvo

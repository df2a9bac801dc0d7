/*
 * Answers share requests with a worded message and the app's address. A request that names no
 * service goes straight to the general sheet, along with the download link. One that names a
 * service first waits for the app's icon and then goes through showPopup, which asks whether the
 * phone can show that sheet. Both ways use the texts that takeTexts stored last.
 */
#include "screens/builder/social_network_controller.h"

#include "account/app.h"
#include "engine/platform.h"
#include "frame/frame.h"
#include "frame/settings.h"
#include "screens/stack/services.h"

namespace zelvo {
namespace {

/// An app that isn't published has no address to give away, so the maker's stands in.
std::string addressOf(const App& app, const Settings& settings) {
  return app.getAppUrl().value_or(settings.webSiteUrl);
}

}  // namespace

SocialNetworkController::SocialNetworkController(Services& services) : frame_(services.frame) {
  takeTexts();
  services.share.connect(scope_, [this](const ShareRequest& request) {
    request.service.empty() ? shareAnywhere(request) : shareWithService(request);
  });
}

void SocialNetworkController::takeTexts() {
  socialMessage_ = frame_.trans("social_message");
  shareMessage_ = frame_.trans("share_message");
}

void SocialNetworkController::shareAnywhere(const ShareRequest& request) {
  std::string address = addressOf(request.app, frame_.settings);
  if (request.app.getAppReviewStatus()) address += "/pwa";
  frame_.platform.share(
      scope_,
      {.message = socialMessage_ + "\n" + address + "\n\n" + frame_.trans("create_an_app_with"),
       .links = {frame_.settings.downloadUrl()}},
      guarded(request.lifetime, request.done));
}

void SocialNetworkController::shareWithService(const ShareRequest& request) {
  const std::string address = addressOf(request.app, frame_.settings);
  const bool isMail = request.service == "email";
  ShareSheet sheet{.kind = isMail ? ShareSheet::Kind::Mail : ShareSheet::Kind::Social,
                   .service = request.service,
                   .subject = isMail ? shareMessage_ : "",
                   .message = socialMessage_ + "\n" + address};
  // The message holds the address in either case; only a social sheet also gets it as a link.
  if (!isMail) sheet.links = {address};
  // The sheet is copied into the callback, which is mutable so that it can add the attachment and
  // move the sheet on. Without an icon the sheet goes out unattached.
  request.app.getFullSizeIcon(scope_, [this, sheet, done = guarded(request.lifetime, request.done)](
                                          std::optional<Filetable> icon) mutable {
    if (icon) sheet.attachment = frame_.folders.pathOf(*icon);
    showPopup(std::move(sheet), std::move(done));
  });
}

void SocialNetworkController::showPopup(ShareSheet sheet, Callback done) {
  if (frame_.platform.canShare(sheet)) {
    return frame_.platform.share(scope_, std::move(sheet), std::move(done));
  }
  // From here on only an alert is shown, and done isn't called. On Apple devices the alert's key
  // names the service, as in "configure_email"; elsewhere one key serves them all.
  if (frame_.device.isSimulator) return frame_.showTranslatedAlert("sharing_needs_device");
  frame_.showTranslatedAlert(frame_.device.isApple ? "configure_" + sheet.service
                                                   : "configureforandroid_twitter");
}

}  // namespace zelvo

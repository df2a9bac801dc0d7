// The operations of the apps list that act on one app on the backend.
#include "account/account.h"
#include "account/apps_list.h"
#include "account/backend_communication_controller.h"
#include "account/preview.h"
#include "document/manifest_controller.h"
#include "engine/platform.h"
#include "frame/frame.h"
#include "frame/loading_gear.h"
#include "frame/settings.h"

namespace zelvo {
namespace {

constexpr int publicationPendingCode = 504;

}  // namespace

void AppsList::GetAppInfo(Lifetime lifetime, Completion done) {
  if (!selected_) return guarded(lifetime, std::move(done))(false);
  selected_->synchronise(lifetime, std::move(done));
}

void AppsList::upload(const AppId& id, Completion done) {
  if (getApp(id) != getApp()) return uploads_.upload(id, std::move(done));
  account_.manifestController.ensureSaved(account_, [this, id, done = std::move(done)](bool saved) {
    if (!saved) return callIfSet(done, false);
    uploads_.upload(id, done);
  });
}

void AppsList::SetAppManifest(Lifetime lifetime, Completion done) {
  done = guarded(lifetime, std::move(done));
  if (!selected_) return done(false);
  upload(selected_->getUserAppGuid(), std::move(done));
}

void AppsList::readyToPublish(Lifetime lifetime, Completion done) {
  done = guarded(lifetime, std::move(done));
  const ManifestController& document = account_.manifestController;
  if (!document.linksEmpty() && document.validateFirstIndex()) return done(true);
  account_.frame.showTranslatedAlert(account_, document.linksEmpty() ? "alert_105" : "alert_203", {},
                                     [done](int) { done(false); });
}

void AppsList::publishApp(Lifetime lifetime, std::function<void(PublishResult)> done) {
  done = guarded(lifetime, std::move(done));
  if (!selected_) return done(PublishResult::Failed);

  const auto finish = [gear = showLoadingGear(account_.frame, account_), done](PublishResult result) {
    if (gear) gear->hide();
    done(result);
  };
  const auto answered = [this, app = selected_, finish](const BackendReply& reply) {
    if (reply.refused()) {
      if (reply.errorCode() == publicationPendingCode) return finish(PublishResult::Pending);
      account_.errorFired.emit(reply.errorCode());
    }
    if (!app || !reply.succeeded()) return finish(PublishResult::Failed);
    app->setAppInfo(reply.json());
    save();
    catchUp(app->getUserAppGuid(), reply.lastUpdatedUtc());
    finish(PublishResult::Published);
  };
  upload(selected_->getUserAppGuid(), [this, app = selected_, finish, answered](bool uploaded) {
    if (!app || !uploaded) return finish(PublishResult::Failed);
    account_.API.send(Operation::PublishApplication, app->requestParams(), account_, answered);
  });
}

void AppsList::generatePreview(Lifetime lifetime, PreviewOptions options) {
  if (!selected_) return;
  const Callback goOn = account_.lifetime().guard(
      [this, id = selected_->getUserAppGuid(), preview = Weak(account_.newPreview()),
       done = guarded(lifetime, std::move(options.onComplete))] { showPreview(id, preview, done); });
  if (!account_.manifestController.isTabMenuAllowed() || selected_->isMenuChanged()) return goOn();

  selected_->setMenuChanged();
  save();
  account_.frame.showTranslatedAlert(
      account_, "change_menu_permission", {.buttons = {"yes", "no"}},
      [this, lifetime, selection = selection_.lifetime(), change = options.onChangeMenu, goOn](int button) {
        if (button != 1 || !selection.alive()) return goOn();
        if (change && lifetime.alive()) return change(goOn);
        account_.manifestController.getManifest().setMenuType(MenuType::Tabs);
        account_.manifestController.saveManifest();
        goOn();
      });
}

void AppsList::showPreview(const AppId& id, Weak<Preview> preview, Callback done) {
  upload(id, [this, id, preview, done](bool uploaded) {
    if (!preview) return;
    const App* app = getApp(id);
    if (!app || !uploaded) return preview->abort();
    // With no address the page fails to load, and the view says so.
    const std::string url = app->getPreviewUrl().value_or("");
    if (app->getAppReviewStatus() && !url.empty()) {
      account_.frame.openUrl(url);
      preview->abort();
    } else {
      preview->loadUrl(url);
    }
    done();
  });
}

void AppsList::setIcon(const Filetable& picture, Lifetime lifetime, Completion done) {
  done = guarded(lifetime, std::move(done));
  if (!selected_) return done(false);
  account_.API.uploadImage(
      Operation::ImageUpload, picture,
      selected_->requestParams({{"FileName", App::fullSizeIconName}, {"FileType", "jpg"}}), account_,
      [this, app = selected_, done](const BackendReply& reply) {
        const auto url = reply.text("ImageURL");
        if (!app || !url) return done(false);
        app->setIconUrl(url);
        app->deleteIconFiles();
        touchApp(app->getUserAppGuid(), reply.lastUpdatedUtc());
        app->fetchThumbnail([done] { done(true); });
      });
}

void AppsList::resetIcon(Lifetime lifetime, Completion done) {
  done = guarded(lifetime, std::move(done));
  if (!selected_) return done(false);
  const auto answered = [this, app = selected_, done](const BackendReply& reply) {
    if (!app || !reply.succeeded()) return done(false);
    app->setIconUrl(std::nullopt);
    touchApp(app->getUserAppGuid(), reply.lastUpdatedUtc());
    done(true);
  };
  account_.API.send(Operation::ResetIcon, selected_->requestParams(), account_, answered, underGear);
}

void AppsList::sendNotification(const std::string& message, int daysValid, Lifetime lifetime,
                                Completion done) {
  done = guarded(lifetime, std::move(done));
  if (!selected_) return done(false);
  account_.API.send(
      Operation::SetAppNotification,
      selected_->requestParams({{"Message", message}, {"Recurring", false}, {"DaysValid", daysValid}}),
      account_, [done](const BackendReply& reply) { done(reply.succeeded()); }, underGear);
}

void AppsList::deleteApp(const AppId& id, Lifetime lifetime, Completion done) {
  done = guarded(lifetime, std::move(done));
  const App* app = getApp(id);
  if (!app) return done(false);
  const auto answered = [this, id, done](const BackendReply& reply) {
    if (App* deleted = getApp(id); deleted && reply.succeeded()) {
      remove(*deleted);
      save();
    }
    done(reply.succeeded());
  };
  account_.API.send(Operation::DeleteUserApp, app->requestParams(), account_, answered, underGear);
}

std::string AppsList::getWebAppUrl(const AppId& id) const {
  const App* app = getApp(id);
  return app ? app->getWebAppUrl() : account_.frame.settings.webSiteUrl;
}

void AppsList::openViewAppUrl(const AppId& id) const {
  account_.frame.openUrl(getWebAppUrl(id));
}

}  // namespace zelvo

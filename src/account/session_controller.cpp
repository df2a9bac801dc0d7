#include "account/session_controller.h"

#include "account/account.h"
#include "account/apps_list.h"
#include "account/backend_communication_controller.h"
#include "account/user_data.h"
#include "engine/platform.h"
#include "frame/frame.h"
#include "frame/settings.h"

namespace zelvo {
namespace {

const AlertOptions noOrYes{.buttons = {"no", "yes"}};
constexpr int yes = 2;

}  // namespace

void SessionController::start() {
  account_.frame.platform.systemEvent.connect(account_, [this](SystemEvent event) {
    if (event == SystemEvent::Resume) onNewSession(SessionType::ApplicationResume);
  });
  onNewSession(SessionType::ApplicationStart);
}

void SessionController::onNewSession(SessionType type) {
  report(Operation::AppSession,
         {{"sessionType", type == SessionType::ApplicationStart ? "applicationStart" : "applicationResume"}});
  account_.userData.synchronise();
  account_.APPSLIST.softSynchronise();
  account_.frame.platform.setBadge(0);
  if (account_.loader && account_.userData.isSignedIn()) {
    account_.loader->checkForNewVersions(account_, updateListener());
  }
}

RequestParams SessionController::getSystemParameters() const {
  const SystemInfo& info = account_.frame.platform.info();
  return {{"appName", applicationName},
          {"architecture", info.architecture},
          {"build", buildNumber},
          {"environment", info.environment},
          {"model", info.model},
          {"platformName", info.platformName},
          {"platformVersion", info.platformVersion},
          {"maxTextureSize", info.maxTextureSize},
          {"maxTextureUnits", info.maxTextureUnits},
          {"targetAppStore", info.targetAppStore},
          {"appVersionString", account_.loader ? account_.loader->getAppVersionString() : version}};
}

void SessionController::report(Operation operation, const RequestParams& details) const {
  const RequestParams sender = account_.userData.getCredentials().value_or(
      RequestParams{{"userguid", std::nullopt}, {"devicetoken", std::nullopt}});
  account_.API.send(operation, joined(joined(sender, details), getSystemParameters()));
}

OutsideLoader::Listener SessionController::updateListener() {
  return [this](OutsideLoader::State state) {
    state == OutsideLoader::State::UpdateAvailable ? offerDownload() : offerRestart();
  };
}

void SessionController::offerDownload() {
  account_.frame.platform.setBadge(1);
  account_.frame.showTranslatedAlert(account_, "update_available", noOrYes, [this](int button) {
    if (button == yes) account_.loader->downloadPackage(account_, updateListener());
  });
}

void SessionController::offerRestart() {
  if (std::exchange(isOfferingRestart_, true)) return;
  account_.frame.showTranslatedAlert(account_, "update_complete", noOrYes, [this](int button) {
    isOfferingRestart_ = false;
    if (button == yes) account_.frame.platform.requestExit();
  });
}

}  // namespace zelvo

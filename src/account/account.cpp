/*
 * Builds the services of an account as one block, binds the public references to them, and then
 * connects two signals: a saved document and lost documents. Each service is handed the account
 * while it is still being built. Following the sessions is left to start(), which can therefore
 * count on a complete account.
 */
#include "account/account.h"

#include "account/account_images.h"
#include "account/apps_list.h"
#include "account/backend_communication_controller.h"
#include "account/document_host.h"
#include "account/ks_error_controller.h"
#include "account/notifications_handler.h"
#include "account/session_controller.h"
#include "account/user_data.h"
#include "document/manifest_controller.h"
#include "engine/engine.h"
#include "frame/frame.h"

namespace zelvo {

/// While they are being made, the services may use only the account's upper half.
struct Account::Services {
  explicit Services(Account& account)
      : errorController(account),
        API(account),
        notifications(account),
        userData(account),
        documentHost(account),
        manifestController(account.frame.folders.documents, documentHost, account.frame.engine.storage),
        APPSLIST(account),
        sessionController(account),
        images(account) {}

  KSErrorController errorController;
  BackendCommunicationController API;
  NotificationsHandler notifications;
  UserData userData;
  // Stands before manifestController, whose constructor is handed it: members are built in the
  // order declared here.
  DocumentHost documentHost;
  ManifestController manifestController;
  AppsList APPSLIST;
  SessionController sessionController;
  AccountImages images;
};

Account::Account(Frame& frame, OutsideLoader* loader)
    : frame(frame),
      loader(loader),
      services_(std::make_unique<Services>(*this)),
      API(services_->API),
      notifications(services_->notifications),
      userData(services_->userData),
      manifestController(services_->manifestController),
      APPSLIST(services_->APPSLIST),
      sessionController(services_->sessionController),
      errorController(services_->errorController),
      images(services_->images),
      locale(services_->documentHost) {
  // Whoever has built something needs no offer of help.
  manifestController.saved.connect(*this, [this] {
    userData.removeHelpReminder();
    this->frame.checkDocumentsFolder();
  });
  this->frame.documentsLost.connect(*this, [this] {
    userData.save();
    for (const App* app : APPSLIST.apps()) {
      // The folder comes before fetchThumbnail(), which downloads into it. Saving the list doesn't
      // wait for the pictures.
      app->createAppFolder();
      app->fetchThumbnail([] {});
    }
    APPSLIST.save();
    if (manifestController.hasFile()) manifestController.saveManifest();
  });
}

Account::~Account() {
  frame.clearStage();
  // Ended by hand while the services still exist. Left to its own destructor, scope_ would outlast
  // services_, because it is declared before it.
  scope_.end();
}

void Account::start() {
  userData.start();
  sessionController.start();
}

}  // namespace zelvo

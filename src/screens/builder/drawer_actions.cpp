/*
 * Carries out a tapped drawer row. The constructor connects carryOut to the drawer's signal, and
 * carryOut looks up the selected app at each tap and dispatches on the entry's action. Moves
 * within the wizard uncover the drawer, jump the stack and then close the drawer, while
 * publishing, and previewing an unpublished app, first pass through ifReadyToPublish.
 */
#include "screens/builder/drawer_actions.h"

#include <fmt/core.h>

#include "account/account.h"
#include "account/apps_list.h"
#include "account/user_data.h"
#include "base/text.h"
#include "engine/platform.h"
#include "frame/frame.h"
#include "frame/settings.h"
#include "frame/tutorial.h"
#include "screens/builder/apps_list_scene.h"
#include "screens/builder/drawer.h"
#include "screens/builder/home_screen_host.h"
#include "screens/builder/wizard_flow.h"
#include "screens/overlays/published_app_panel.h"
#include "screens/stack/services.h"
#include "screens/stack/wizard_steps.h"

namespace zelvo {
namespace {

// The guids and the token are escaped because they land in a query string. A missing user guid or
// device token leaves its parameter empty, as in "userguid=&userappguid=", and doesn't drop it.
std::string servicesUrl(const Settings& settings, const UserData& user, const App& app) {
  return fmt::format("{}/appuser/loginfromapp?userguid={}&userappguid={}&devicetoken={}",
                     settings.servicesUrl, urlEscape(user.getUserGuid().value_or("")),
                     urlEscape(app.getUserAppGuid()), urlEscape(user.getDeviceToken().value_or("")));
}

}  // namespace

DrawerActions::DrawerActions(Services& services, Drawer& drawer, WizardFlow& wizard, AppsListScene& appsList,
                             HomeScreenHost& homeScreen)
    : services_(services), drawer_(drawer), wizard_(wizard), appsList_(appsList), homeScreen_(homeScreen) {
  drawer.optionSelected.connect(drawer, [this](const DrawerEntry& entry) { carryOut(entry); });
}

void DrawerActions::carryOut(const DrawerEntry& entry) {
  // With no app selected, whatever row was tapped leads to the first step, and goToStep then
  // leaves the status label as it was.
  App* app = services_.account.APPSLIST.getApp();
  // A synchronisation may have found that the app was deleted on another phone.
  if (!app) return goToStep(wizardParameters.front());
  switch (entry.action) {
    case DrawerAction::GoToStep: return goToStep(*entry.step);
    case DrawerAction::Screens: return goToScreens();
    case DrawerAction::Preview: return preview(*app);
    case DrawerAction::Publish: return publish(*app);
    case DrawerAction::Share: return services_.share.emit({*app});
    case DrawerAction::Services: return openServices(*app);
  }
}

// Both nested callbacks hold the step by reference, so it must outlive them. Pass an element of
// wizardParameters, as carryOut does, and not a local copy.
void DrawerActions::goToStep(const WizardStep& step) {
  if (const App* app = services_.account.APPSLIST.getApp()) wizard_.showStatusOf(*app);
  drawer_.uncover([this, &step] {
    wizard_.jumpTo(step.id);
    drawer_.close([this, &step] {
      if (step.tutorialStep) services_.frame.tutorial.playTutorial(drawer_, *step.tutorialStep);
    });
  });
}

void DrawerActions::goToScreens() {
  if (const App* app = services_.account.APPSLIST.getApp()) wizard_.showStatusOf(*app);
  drawer_.uncover([this] {
    // The jump is refused while the stack is moving or when the scene isn't on it. The drawer
    // closes either way, but the menu must only appear over the step it belongs to.
    const bool arrived = wizard_.jumpTo(stepIds::menuStyle);
    drawer_.close();
    if (arrived) homeScreen_.show();
  });
}

void DrawerActions::preview(const App& app) {
  AppsList& apps = services_.account.APPSLIST;
  if (app.isPublished()) return apps.openViewAppUrl(app.getUserAppGuid());
  ifReadyToPublish(
      [this, &apps] { apps.generatePreview(drawer_, {.onComplete = [this] { appsList_.synchronise(); }}); });
}

void DrawerActions::publish(App& app) {
  // The app is held weakly because it may be deleted while the upload runs. The result is
  // therefore checked together with the app before either is used.
  ifReadyToPublish([this, app = Weak(app)] {
    services_.account.APPSLIST.publishApp(drawer_, [this, app](PublishResult result) {
      if (result == PublishResult::Failed || !app) return;
      drawer_.refresh();
      showPublishedPanel(*app);
    });
  });
}

void DrawerActions::showPublishedPanel(App& app) {
  // Asks again whether the app exists and is published, since both may have changed while the
  // panel was open. The panel's own answer is ignored.
  const auto leave = [this, app = Weak(app)](bool) {
    if (!app || !app->isPublished()) return;
    drawer_.close();
    appsList_.synchronise();
  };
  PublishedAppPanel::show(services_, {.app = app, .onComplete = drawer_.lifetime().guard(leave)});
}

void DrawerActions::openServices(const App& app) {
  // Built before any callback, so that those below carry a string and not a reference to the app.
  const std::string url = servicesUrl(services_.frame.settings, services_.account.userData, app);
  if (app.getAppReviewStatus()) return drawer_.close([this, url] { services_.frame.openUrl(url); });

  // Shared by both ways below: at once when the list is already current, otherwise after the jump
  // to it.
  const Callback show = [this, url] { drawer_.close([this, url] { appsList_.openServices(url); }); };
  if (wizard_.isOnAppsList()) return show();
  // The page rides in the apps list's panel, which doesn't show over a step.
  drawer_.uncover([this, show] {
    wizard_.jumpTo(stepIds::appsList);
    show();
  });
}

void DrawerActions::ifReadyToPublish(Callback proceed) {
  services_.account.APPSLIST.readyToPublish(drawer_, [proceed = std::move(proceed)](bool ready) {
    if (ready) proceed();
  });
}

}  // namespace zelvo

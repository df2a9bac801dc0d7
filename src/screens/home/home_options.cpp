/*
 * Runs the Preview and Publish buttons of the home screen. A released button first asks APPSLIST
 * whether the app is ready, and only a yes leads on to preview() or publish(). The second button
 * reads "update" once the app is published, and is relabelled when the panel shown after
 * publishing completes. A tutorial for publishing is tried shortly after construction.
 */
#include "screens/home/home_options.h"

#include "account/account.h"
#include "account/apps_list.h"
#include "document/manifest_controller.h"
#include "frame/frame.h"
#include "frame/tutorial.h"
#include "screens/overlays/published_app_panel.h"
#include "screens/stack/services.h"

namespace zelvo {
namespace {

constexpr const char* previewId = "preview";
// Positions count from 1, so this has to match the order of the buttons given to the constructor.
constexpr int publishPosition = 2;
constexpr Duration tutorialDelay = 350ms;

}  // namespace

HomeOptions::HomeOptions(Services& services)
    : OptionsPanelButtons(services.frame, {.buttons = {{previewId, "Preview"}, {"publish", "Publish"}},
                                           .type = PanelButtonType::Separate,
                                           .id = "home_options"}),
      services_(services) {
  button(publishPosition).setHighlighted(true);
  labelPublishButton();
  released.connect(*this, [this](const std::string& id) {
    services_.frame.audioController.play(Sound::Touch);
    // The id is captured by copy, since the answer may come after the signal's argument is gone.
    services_.account.APPSLIST.readyToPublish(*this, [this, id](bool ready) {
      if (ready) id == previewId ? preview() : publish();
    });
  });
  loop().after(*this, tutorialDelay, [this] { playPublishTutorial(); });
}

bool HomeOptions::isPublished() const {
  const App* app = services_.account.APPSLIST.getApp();
  return app && app->isPublished();
}

void HomeOptions::labelPublishButton() {
  button(publishPosition).setText(services_.frame.trans(isPublished() ? "update" : "publish"));
}

void HomeOptions::playPublishTutorial() {
  Tutorial& tutorial = services_.frame.tutorial;
  if (tutorial.isPublishTutorialCompleted || services_.account.manifestController.linksEmpty()) return;
  tutorial.playTutorial(*this, "publish", [this, &tutorial] {
    open();
    // Set only when the tutorial calls back, so one that never gets that far is offered again.
    tutorial.isPublishTutorialCompleted = true;
  });
}

void HomeOptions::preview() {
  services_.account.APPSLIST.generatePreview(
      *this, {.onChangeMenu = [this](const Callback& goOn) { changeMenu.emit(goOn); }});
}

void HomeOptions::publish() {
  services_.account.APPSLIST.publishApp(*this, [this](PublishResult result) {
    App* app = services_.account.APPSLIST.getApp();
    if (result == PublishResult::Failed || !app) return;
    const auto onComplete = [this](bool) {
      labelPublishButton();
      if (isPublished()) published.emit();
    };
    // The guard drops the completion if these buttons are gone before the panel calls it.
    PublishedAppPanel::show(services_, {.app = *app, .onComplete = lifetime().guard(onComplete)});
  });
}

}  // namespace zelvo

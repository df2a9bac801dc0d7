#include "app/application.h"

#include "account/account.h"
#include "account/notifications_handler.h"
#include "account/user_data.h"
#include "app/screens.h"
#include "app/system_interface.h"
#include "engine/engine.h"
#include "frame/frame.h"
#include "frame/scene_names.h"
#include "frame/translations.h"
#include "frame/tutorial.h"
#include "screens/preview/app_preview.h"
#include "widgets/fields/text_input.h"

namespace zelvo {

Application::Application(Engine& engine, Settings settings, const LaunchOptions& options)
    : frame_(std::make_unique<Frame>(engine, std::move(settings))),
      account_(std::make_unique<Account>(*frame_, options.loader)),
      screens_(std::make_unique<Screens>(*account_)) {
  AppPreview::install(*account_);
  frame_->tutorial.giveKeyboard = [](Node& control) {
    if (auto* field = dynamic_cast<TextInput*>(&control)) field->setKeyboardFocus();
  };
  callIfSet(options.observe, *frame_);
  setUpSystemInterface(*frame_);
  if (options.language) frame_->translations.setLanguage(*options.language);
  screens_->socialNetworkController.takeTexts();
  if (options.tutorialOff) frame_->tutorial.setOn(false);
  if (options.noFirstScene) return;

  engine.loop.dispatch([this] {
    account_->notifications.notificationRecievedFromOutSide();
    passLanguageGate();
  });
}

Application::~Application() {
  screens_.reset();
  account_.reset();
  // Nothing saved is lost when the app closes, nor when another starts after it in the same process; what
  // couldn't be saved has its last chance.
  frame_->engine.storage.writeKeptNow();
}

void Application::passLanguageGate() {
  if (frame_->translations.getLanguage()) return passAccountGate();
  frame_->scenes.goTo(sceneNames::language,
                      LanguageSceneParams{.onComplete = [this](std::optional<Language> chosen) {
                        if (chosen) frame_->translations.setLanguage(*chosen);
                        screens_->socialNetworkController.takeTexts();
                        passAccountGate();
                      }});
}

void Application::passAccountGate() {
  account_->start();
  const char* scene = account_->userData.isSignedIn() ? sceneNames::builder : sceneNames::login;
  frame_->scenes.goTo(scene);
}

}  // namespace zelvo

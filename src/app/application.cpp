#include "app/application.h"

#include "app/system_interface.h"
#include "engine/engine.h"
#include "frame/frame.h"
#include "frame/scene_names.h"
#include "frame/translations.h"
#include "frame/tutorial.h"

namespace zelvo {

Application::Application(Engine& engine, Settings settings, const LaunchOptions& options)
    : frame_(std::make_unique<Frame>(engine, std::move(settings))) {
  callIfSet(options.observe, *frame_);
  setUpSystemInterface(*frame_);
  if (options.language) frame_->translations.setLanguage(*options.language);
  if (options.tutorialOff) frame_->tutorial.setOn(false);
  engine.loop.dispatch([this] { passLanguageGate(); });
}

Application::~Application() {
  frame_->clearStage();
}

void Application::passLanguageGate() {
  if (frame_->translations.getLanguage()) return passAccountGate();
  if (!frame_->scenes.isDefined(sceneNames::language)) return;
  frame_->scenes.goTo(sceneNames::language,
                      LanguageSceneParams{.onComplete = [this](std::optional<Language> chosen) {
                        if (chosen) frame_->translations.setLanguage(*chosen);
                        passAccountGate();
                      }});
}

void Application::passAccountGate() {
  if (frame_->scenes.isDefined(sceneNames::login)) frame_->scenes.goTo(sceneNames::login);
}

}  // namespace zelvo

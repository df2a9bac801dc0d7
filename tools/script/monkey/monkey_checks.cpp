// How the monkey makes sure that the app can still be used.

#include <algorithm>

#include "engine/scene_manager.h"
#include "engine/stage.h"
#include "frame/frame.h"
#include "frame/scene_names.h"
#include "frame/translations.h"
#include "script/monkey/monkey.h"
#include "script/script_runner.h"

namespace zelvo {
namespace {

constexpr Duration restStep = 1s;
constexpr int mostRests = 40;
constexpr int mostStepsOut = 300;
constexpr double wanderingShare = 0.4;

/// The screens from which the back key leaves the app.
constexpr std::string_view outermostScreens[] = {"LoginScene", "AppsListScene"};
/// What has to be tapped even where there is a back key: the wizard is left through its drawer.
constexpr std::string_view gates[] = {"tutorial_spot", "drawer_apps_list"};
/// Parts of the names of the controls that do the back key's work on a phone without one.
constexpr std::string_view waysOut[] = {"back", "close", "quit", "cancel", "outside", "done"};

}  // namespace

void Monkey::comeToRest() {
  repliesDue_ = 0;
  driver().settle();
  runner_.checkFaults();
  look();
}

void Monkey::checkNotBlocked() {
  comeToRest();
  for (int rests = 0; sighting_.controls.empty() || sighting_.hasGear; ++rests) {
    if (rests == mostRests) {
      throw DriverError((sighting_.hasGear ? "the gear never goes" : "touches stay blocked") +
                        std::string(". On the screen:\n") + driver().dump());
    }
    // What covers the screen may only be waiting to be tapped away.
    tapAnywhere();
    driver().wait(restStep);
    look();
  }
}

void Monkey::checkWayOut() {
  const auto isOut = [this] {
    return runner_.frame().scenes.currentName() == sceneNames::language ||
           std::ranges::any_of(outermostScreens, [&](auto screen) { return sighting_.shows(screen); });
  };
  for (int steps = 0; !isOut(); ++steps) {
    if (steps == mostStepsOut) throw DriverError("there is no way out. On the screen:\n" + driver().dump());
    stepOut();
    checkNotBlocked();
  }
  if (!runner_.frame().device.isAndroid) return;

  const Target question =
      Target::text(runner_.frame().translations.getAlertTranslation("exit_an_app").description);
  for (int steps = 0; !driver().sees(question); ++steps) {
    if (steps == mostStepsOut) throw DriverError("the back key doesn't offer to leave the app");
    stepOut();
    checkNotBlocked();
  }
  pressBack();
}

void Monkey::stepOut() {
  // An alert may be asking whether to leave, and the back key would say no.
  if (sighting_.hasDialog) return tapControl();
  for (const std::string_view gate : gates) {
    if (const LiveControl* control = sighting_.find(gate)) return tap(*control);
  }
  if (runner_.frame().device.isAndroid) return pressBack();

  // Done may be the only way out, and be waiting for a title.
  if (runner_.frame().stage.keyboardFocus() && dice_.chance(wanderingShare)) return type();
  std::vector<LiveControl> ways;
  std::ranges::copy_if(sighting_.controls, std::back_inserter(ways), [](const LiveControl& control) {
    return std::ranges::any_of(
        waysOut, [&](std::string_view part) { return control.name.find(part) != std::string::npos; });
  });
  if (!ways.empty() && !dice_.chance(wanderingShare)) return tap(dice_.oneOf(ways));
  dice_.chance(wanderingShare) ? tapAnywhere() : tapControl();
}

}  // namespace zelvo

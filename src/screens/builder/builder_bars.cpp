/*
 * Lays out the bars at the top of the builder. The backing and the progress dots keep their place
 * in the group, while both navigation bars sit in a row of their own that can slide sideways.
 */
#include "screens/builder/builder_bars.h"

#include <ranges>

#include "engine/image.h"
#include "engine/transition.h"
#include "frame/frame.h"
#include "frame/layout.h"
#include "frame/translations.h"
#include "screens/builder/apps_list_scene.h"
#include "screens/stack/wizard_steps.h"
#include "widgets/bars/status_bar.h"

namespace zelvo {
namespace {

constexpr Duration slideTime = 250ms;

// Skips the first entry, so a table of five steps would give four ids.
std::vector<std::string> idsOfSteps() {
  std::vector<std::string> ids;
  for (const WizardStep& step : wizardParameters | std::views::drop(1)) ids.emplace_back(step.id);
  return ids;
}

}  // namespace

BuilderBars::BuilderBars(Frame& frame, Options options)
    : Group(frame.stage, {0, -TOTALBARH}),
      frame_(frame),
      statusBar_(add<KSStatusBar>(frame, idsOfSteps())),
      row_(add<Group>()),
      wizardOptions_(std::move(options.wizard)) {
  const double notch = frame.metrics.halfSafeAreaHeightFactor;
  auto& backing = add<Group>();
  backing.setClip(Rect{0, 0, contentWidth + 1, TOTALBARH + notch});
  newBlueprintBG(backing);
  // Added after the dots and the row, so it has to be sent behind them.
  backing.toBack();

  auto& listBar = row_.add<KSAppsListNavBar>(frame, std::move(options.appsList));
  listBar.setY(STATUSBARH + notch);
  const auto entitle = [&frame, &listBar] { listBar.setTitle(frame.trans("apps_list")); };
  frame.translations.languageChanged.connect(listBar, entitle);
  // The connection only covers later changes of language, so the first title is set here.
  entitle();
}

KSWizardNavBar& BuilderBars::wizardBar() {
  if (!wizardBar_) {
    // The options are moved out, so they serve for this one bar. It stands one slideDistance to
    // the right, and a row at -slideDistance shows it at x 0.
    wizardBar_ = &row_.add<KSWizardNavBar>(frame_, std::move(wizardOptions_));
    wizardBar_->setPosition(
        {AppsListScene::slideDistance, STATUSBARH + frame_.metrics.halfSafeAreaHeightFactor});
    wizardBar_->toBack();
  }
  return *wizardBar_;
}

void BuilderBars::slideIn() {
  animate(*this, {.y = 0, .time = slideTime});
}

}  // namespace zelvo

/*
 * Gives a bench the app's services and a group to build in, and meets its needs before it starts.
 * A bench that needs an app runs only after the first app of the list has been opened; others run
 * at once. What they print goes to a redirected printer if there is one, otherwise to the printed
 * signal, which also feeds the console on the screen.
 */
#include "harness/workbench.h"

#include "account/account.h"
#include "account/apps_list.h"
#include "app/application.h"
#include "engine/scroll_view.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "frame/frame.h"
#include "harness/bench.h"

namespace zelvo {
namespace {

constexpr double consoleMargin = 30;
constexpr double consoleFontSize = 26;
constexpr double consoleLineGap = 12;

}  // namespace

Workbench::Workbench(Application& application, OutsideWorld outside)
    : Group(application.frame().stage),
      frame(application.frame()),
      metrics(frame.metrics),
      account(application.account()),
      apps(account.APPSLIST),
      document(account.manifestController),
      screens(application.screens()),
      outside(std::move(outside)) {}

void Workbench::run(const Bench& bench) {
  using enum Bench::Needs;
  // The console is there before the bench runs, so it catches the first line printed, including
  // the message about a missing app.
  if (bench.needs == Console || bench.needs == AppAndConsole) addConsole();
  if (bench.needs == Nothing || bench.needs == Console) return bench.run(*this);

  if (apps.empty()) return print("This bench needs an app, and the data folder has none.");
  // The bench is captured by value, because the answer may come after run() has returned. If the
  // app can't be opened, the bench doesn't run.
  apps.appSelected(apps.apps().front()->getUserAppGuid(), *this, [this, bench](bool opened) {
    if (opened) bench.run(*this);
  });
}

void Workbench::print(const std::string& label, const std::string& value) {
  if (printer_) return printer_(label, value);
  // "size" and "12" are sent as "size 12"; without a value the label goes alone.
  printed.emit(value.empty() ? label : label + ' ' + value);
}

void Workbench::addBackground(Color color) {
  add<Rectangle>({.size = metrics.size(), .at = metrics.center(), .fill = color});
}

void Workbench::addConsole() {
  Rect area = metrics.area().grown(-consoleMargin);
  area.y += metrics.halfSafeAreaHeightFactor;
  Group& lines = add<ScrollView>({.frame = area}).content();
  // top lives in the listener from one line to the next: after a text 30 high at 0, the next
  // starts at 30 + 12 = 42.
  printed.connect(lines, [&lines, width = area.width, top = 0.0](const std::string& line) mutable {
    const auto& text = lines.add<Text>(
        {.text = line, .size = consoleFontSize, .width = width, .at = {0, top}, .anchor = anchors::topLeft});
    top += text.height() + consoleLineGap;
  });
}

}  // namespace zelvo

// zelvo-watched-app: the app as the bench times its start. It starts as `zelvo` does, and links what `zelvo`
// links, so that the start pays for nothing of the bench's own. It prints a line at the list's first frame,
// and then the number of paints in the idle time. It never ends by itself, unless the list doesn't come.

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include <CLI/CLI.hpp>

#include "bench/app_options.h"
#include "desktop/toolkit.h"
#include "engine/renderer.h"

namespace zelvo::bench {
namespace {

constexpr Duration longestStart = 60s;
constexpr Duration restPoll = 50ms;
/// The list is at rest when nothing moves and no timer is due within this.
constexpr Duration shortTimer = 600ms;

bool holds(const Node& node, const std::string& id) {
  const auto childHolds = [&](const auto& child) { return holds(*child, id); };
  return node.id() == id || (node.asGroup() && std::ranges::any_of(node.asGroup()->children(), childHolds));
}

void report(long number) {
  std::printf("%ld\n", number);
  std::fflush(stdout);
}

/// Counts the paint events of the whole program, from the one that first shows the list.
class ListWatcher final : public QObject {
 public:
  ListWatcher(Phone& phone, Duration idleTime) : phone_(phone), idleTime_(idleTime) {
    qApp->installEventFilter(this);
    QTimer::singleShot(longestStart, this, [] { QApplication::exit(1); });
  }

 private:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Paint || (paints_ == 0 && !showsList())) return false;
    // Queued, so that the painting is over by then.
    if (paints_++ == 0) {
      QMetaObject::invokeMethod(
          this, [this] { listShown(); }, Qt::QueuedConnection);
    }
    return false;
  }

  /// The list's first frame is the one that begins its entrance: its rows are made, and then drop into view.
  bool showsList() const {
    return phone_.renderer().paintCount() > 0 && holds(phone_.engine().stage, "app_1");
  }

  void listShown() {
    report(paints_);
    countOnceAtRest();
  }

  void countOnceAtRest() {
    QTimer::singleShot(restPoll, this, [this] {
      const Loop& loop = phone_.loop();
      if (loop.isMoving() || loop.hasTimerWithin(shortTimer) || phone_.engine().http.pendingCount() > 0 ||
          phone_.engine().files.pendingCount() > 0 || phone_.engine().stage.needsPaint()) {
        return countOnceAtRest();
      }
      QTimer::singleShot(idleTime_, this, [this, before = paints_] { report(paints_ - before); });
    });
  }

  Phone& phone_;
  Duration idleTime_;
  long paints_ = 0;
};

int run(const Path& dataFolder, const std::optional<std::string>& backend, Duration idleTime) {
  Toolkit toolkit(Toolkit::Display::Desktop, Reach::Loopback);
  InstallationOptions options = appOptions(dataFolder);
  options.backend = backend;
  options.launch = {};
  Installation installation(std::move(options));
  if (const auto fault = installation.open()) {
    std::fprintf(stderr, "%s\n", fault->c_str());
    return 1;
  }
  const ListWatcher watcher(installation.phone(), idleTime);
  return toolkit.run();
}

}  // namespace
}  // namespace zelvo::bench

int main(int argc, char** argv) {
  zelvo::Path dataFolder;
  int idleMilliseconds = 0;
  std::optional<std::string> backend;
  CLI::App commandLine("Starts the app on a data folder that the bench has filled, and reports its paints.",
                       "zelvo-watched-app");
  commandLine.add_option("data", dataFolder)->required();
  commandLine.add_option("idle", idleMilliseconds)->required();
  commandLine.add_option("backend", backend);
  CLI11_PARSE(commandLine, argc, argv);
  return zelvo::bench::run(dataFolder, backend, zelvo::Duration(idleMilliseconds));
}

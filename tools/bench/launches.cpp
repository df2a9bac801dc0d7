#include "bench/launches.h"

#include <QApplication>
#include <QTimer>

#include <fmt/core.h>

#include "base/json.h"
#include "bench/child_process.h"
#include "bench/sample_app.h"
#include "desktop/toolkit.h"
#include "engine/renderer.h"

namespace zelvo::bench {
namespace {

constexpr int appCount = 20;
constexpr int startsPerRound = 2;
constexpr Duration longestStart = 60s;
constexpr Duration restPoll = 50ms;
/// The list is at rest when nothing moves and no timer is due within this.
constexpr Duration shortTimer = 600ms;

bool holds(const Node& node, const std::string& id) {
  const auto childHolds = [&](const auto& child) { return holds(*child, id); };
  return node.id() == id || (node.asGroup() && std::ranges::any_of(node.asGroup()->children(), childHolds));
}

void report(long number) {
  fmt::print("{}\n", number);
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

/// Answers the port of its backend. The stored addresses hold it, so every later backend takes the same.
int install(const Path& dataFolder) {
  SampleApp app(dataFolder);
  app.addApps(appCount);
  const int port = app.backendPort();
  if (!writeFile(dataFolder / "settings.json", Json{{"localBackendPort", port}}.dump())) {
    throw DriverError("can't write the settings");
  }
  return port;
}

double timeToFirstLine(const std::vector<std::string>& command) {
  std::optional<ChildProcess> child;
  return timeOf([&] { child.emplace(command).readLine(); });
}

}  // namespace

LaunchFigures measureLaunches(const Effort& effort) {
  const ScratchFolder data;
  const int port = install(data.path());
  const Path self = std::filesystem::read_symlink("/proc/self/exe");
  const std::vector<std::string> emptyWindow{self.parent_path() / "zelvo-empty-window"};
  // The backend stands in for a hosted one, so it runs in this process rather than the app's.
  LoadedBackend backend;
  if (const auto fault = backend.start({.dataFolder = data / "server", .port = port})) {
    throw DriverError(*fault);
  }
  const std::vector<std::string> app{self, "app", data.path(), std::to_string(effort.idleTime.count()),
                                     backend.url()};

  std::vector<double> appTimes;
  std::vector<double> emptyTimes;
  for (int count = 0; count < effort.rounds * startsPerRound; ++count) {
    appTimes.push_back(timeToFirstLine(app));
    emptyTimes.push_back(timeToFirstLine(emptyWindow));
  }

  ChildProcess idleApp(app);
  ChildProcess idleWindow(emptyWindow);
  idleWindow.readLine();
  idleApp.readLine();
  const double paints = std::stod(idleApp.readLine());
  return {.start = {median(appTimes), median(emptyTimes)},
          .memory = {idleApp.peakMegabytes(), idleWindow.peakMegabytes(), "MB"},
          .idlePaints = {.value = paints, .unit = ""}};
}

int runWatchedApp(const Path& dataFolder, const std::optional<std::string>& backend, Duration idleTime) {
  Toolkit toolkit(Toolkit::Display::Desktop, Reach::Loopback);
  InstallationOptions options = SampleApp::options(dataFolder);
  options.backend = backend;
  options.launch = {};
  Installation installation(std::move(options));
  if (const auto fault = installation.open()) throw DriverError(*fault);
  const ListWatcher watcher(installation.phone(), idleTime);
  return toolkit.run();
}

}  // namespace zelvo::bench

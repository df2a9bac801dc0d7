#include "bench/launches.h"

#include "base/json.h"
#include "bench/child_process.h"
#include "bench/sample_app.h"

namespace zelvo::bench {
namespace {

constexpr int appCount = 20;
constexpr int startsPerRound = 2;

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
  const Path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const std::vector<std::string> emptyWindow{programs / "zelvo-empty-window"};
  // The backend stands in for a hosted one, so it runs in this process rather than the app's.
  LoadedBackend backend;
  if (const auto fault = backend.start({.dataFolder = data / "server", .port = port})) {
    throw DriverError(*fault);
  }
  const std::vector<std::string> app{programs / "zelvo-watched-app", data.path(),
                                     std::to_string(effort.idleTime.count()), backend.url()};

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

}  // namespace zelvo::bench

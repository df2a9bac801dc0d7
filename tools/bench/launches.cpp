#include "bench/launches.h"

#include <array>

#include <fmt/core.h>

#include "base/json.h"
#include "bench/child_process.h"
#include "bench/sample_app.h"

namespace zelvo::bench {
namespace {

constexpr int appCount = 20;
constexpr int startsPerRound = 2;

/// The names of a bakery in scripts that none of the app's own faces has.
constexpr std::array scriptNames{"מאפייה", "مخبز", "बेकरी", "ร้านเบเกอรี่", "பேக்கரி", "ዳቦ ቤት", "বেকারি"};

std::vector<std::string> latinNames() {
  std::vector<std::string> names;
  for (int number = 1; number <= appCount; ++number) names.push_back(fmt::format("Bakery {}", number));
  return names;
}

std::vector<std::string> namesInScripts() {
  std::vector<std::string> names;
  for (int number = 1; number <= appCount; ++number) {
    names.push_back(fmt::format("{} {}", scriptNames[(number - 1) % scriptNames.size()], number));
  }
  return names;
}

/// Answers the port of its backend. The stored addresses hold it, so every later backend takes the same.
int install(const Path& dataFolder, const std::vector<std::string>& names) {
  SampleApp app(dataFolder);
  app.addApps(names);
  const int port = app.backendPort();
  if (!writeFile(dataFolder / "settings.json", Json{{"localBackendPort", port}}.dump())) {
    throw DriverError("can't write the settings");
  }
  return port;
}

/// An installation of the app, with the backend that stands in for a hosted one.
struct Installed {
  Installed(const std::vector<std::string>& names, const Effort& effort) : port(install(data.path(), names)) {
    if (const auto fault = backend.start({.dataFolder = data / "server", .port = port})) {
      throw DriverError(*fault);
    }
    const Path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    command = {programs / "zelvo-watched-app", data.path(), std::to_string(effort.idleTime.count()),
               backend.url()};
  }

  const ScratchFolder data;
  const int port;
  // It runs in this process rather than the app's.
  LoadedBackend backend;
  std::vector<std::string> command;
};

double timeToFirstLine(const std::vector<std::string>& command) {
  std::optional<ChildProcess> child;
  return timeOf([&] { child.emplace(command).readLine(); });
}

}  // namespace

LaunchFigures measureLaunches(const Effort& effort) {
  const Installed latin(latinNames(), effort);
  const Installed scripts(namesInScripts(), effort);
  const Path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const std::vector<std::string> emptyWindow{programs / "zelvo-empty-window"};

  std::vector<double> appTimes;
  std::vector<double> scriptTimes;
  std::vector<double> emptyTimes;
  for (int count = 0; count < effort.rounds * startsPerRound; ++count) {
    appTimes.push_back(timeToFirstLine(latin.command));
    scriptTimes.push_back(timeToFirstLine(scripts.command));
    emptyTimes.push_back(timeToFirstLine(emptyWindow));
  }

  ChildProcess idleApp(latin.command);
  ChildProcess idleWindow(emptyWindow);
  idleWindow.readLine();
  idleApp.readLine();
  const double paints = std::stod(idleApp.readLine());
  return {.start = {median(appTimes), median(emptyTimes)},
          .startScripts = {median(scriptTimes), median(emptyTimes)},
          .memory = {idleApp.peakMegabytes(), idleWindow.peakMegabytes(), "MB"},
          .idlePaints = {.value = paints, .unit = ""}};
}

}  // namespace zelvo::bench

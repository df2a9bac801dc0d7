// zelvo-harness: opens one of the developer benches in place of the app.
#include <algorithm>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "desktop/launch/command_line.h"
#include "desktop/toolkit.h"
#include "harness/harness.h"

namespace {

constexpr int shotWidth = 640;

// Returns the exit status, so that main can report and leave in one statement.
int fail(std::string_view message) {
  fmt::print(stderr, "zelvo-harness: {}\n", message);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zelvo;
  HarnessOptions options;
  std::string name;
  bool list = false;
  Path shot;

  CLI::App commandLine(
      "Opens one screen, widget or operation of Zelvo by itself. Without --data it runs on a "
      "scratch folder, with a signed-in account and a sample app.",
      "zelvo-harness");
  commandLine.add_option("bench", name, "The bench to open");
  commandLine.add_flag("--list", list, "Names every bench");
  addInstallationOptions(commandLine, options.installation);
  addNetworkFlag(commandLine, options.installation.reach);
  commandLine.add_flag("--meter", options.meter,
                       "Shows memory and frame rate; a long press removes the meter");
  std::optional<std::uint64_t> lowMemory;
  commandLine
      .add_option("--low-memory", lowMemory,
                  "Warns of low memory when the system has less than this left for the program")
      ->type_name("MB");
  commandLine.add_option("--shot", shot, "Runs offscreen for a few virtual seconds, and saves the screen")
      ->type_name("FILE.png");
  // The macro itself returns from main, after --help as well as after a wrong argument.
  CLI11_PARSE(commandLine, argc, argv);
  // From megabytes to bytes: 64 becomes 64 * 1048576 = 67108864.
  if (lowMemory) options.lowMemoryBound = *lowMemory << 20;

  const std::vector<Bench> benches = allBenches();
  // Comes before the name is looked up, so --list works without a bench.
  if (list) {
    for (const Bench& bench : benches) fmt::print("{:38}{}\n", bench.name, bench.summary);
    return 0;
  }
  const auto bench = std::ranges::find(benches, name, &Bench::name);
  if (bench == benches.end()) return fail("Name one of the benches that --list shows.");

  const bool inWindow = shot.empty();
  if (inWindow && !Toolkit::hasDesktop()) return fail("There is no desktop to open a window on. Try --shot.");
  if (!inWindow) {
    options.installation.user = DesktopPlatform::User::Script;
    options.installation.windowWidth = shotWidth;
  }

  // Declared before the harness and therefore destroyed after it.
  Toolkit toolkit(inWindow ? Toolkit::Display::Desktop : Toolkit::Display::Offscreen,
                  options.installation.reach);
  Harness harness(options);
  if (const auto fault = harness.open()) return fail(*fault);

  int status = 0;
  // The workbench exists only once open() has succeeded.
  Workbench& workbench = harness.workbench();
  workbench.printed.connect(workbench, [](const std::string& line) {
    fmt::print("{}\n", line);
    // Output to a pipe or file is buffered in blocks; without the flush a reader would get the
    // lines late.
    std::fflush(stdout);
  });
  // An error doesn't stop the run. It is reported at once and turns the exit status of a shot to
  // 1, while in a window the status is the toolkit's.
  harness.phone().loop().uncaughtError.connect(workbench, [&status](const UncaughtError& error) {
    status = fail("uncaught error: " + error.message);
  });
  // Started after both listeners are connected, so that they hear the bench from its first line.
  harness.run(*bench);

  if (inWindow) return toolkit.run();
  // A shot that can't be saved fails the program even if the bench ran without errors.
  return harness.shoot(shot) ? status : fail(shot.string() + " can't be written.");
}

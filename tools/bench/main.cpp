// zelvo-bench: measures the real app, each figure against a yardstick taken in the same run. It judges
// nothing: it fails only when something can't be measured.

#include <algorithm>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "base/json.h"
#include "bench/launches.h"
#include "bench/reference_scene.h"
#include "bench/tour.h"
#include "desktop/toolkit.h"

namespace zelvo::bench {
namespace {

struct Figure {
  const char* name;
  double limit;
  /// The worst of them is the figure.
  std::vector<Measurement> cases;

  double value() const { return std::ranges::max(cases, {}, &Measurement::ratio).ratio(); }
};

std::vector<Figure> measure(const Effort& effort) {
  // Everything measured runs against a backend on this machine.
  const Toolkit toolkit(Toolkit::Display::Offscreen, Reach::Loopback);
  Yardstick yardstick;
  const Measurement referenceFrame = yardstick.referenceFrame(effort);
  const TourFigures tour = measureTour(yardstick, effort);
  const LaunchFigures launches = measureLaunches(effort);
  return {{"reference_frame", 0.5, {referenceFrame}},
          {"worst_frame", 2.5, tour.motions},
          {"open_editor", 8, tour.editorOpenings},
          {"idle_paints", 0, {launches.idlePaints}},
          {"start", 3, {launches.start}},
          {"memory", 3, {launches.memory}},
          {"long_list", 1.5, {tour.longList}},
          {"growth", 1.02, {tour.growth}}};
}

std::string describe(const Measurement& measured) {
  if (measured.unit.empty()) return {};
  return fmt::format("{0:.2f} {2} over {1:.2f} {2}", measured.value, measured.yardstick, measured.unit);
}

void printTable(const std::vector<Figure>& figures) {
  constexpr auto row = "{:<36}{:>7.3f}{:>9}  {}\n";
  fmt::print("{:<36}{:>7}{:>9}\n", "figure", "value", "at most");
  for (const Figure& figure : figures) {
    if (figure.cases.size() == 1) {
      fmt::print(row, figure.name, figure.value(), figure.limit, describe(figure.cases.front()));
      continue;
    }
    fmt::print(row, figure.name, figure.value(), figure.limit, "the worst of:");
    for (const Measurement& measured : figure.cases) {
      fmt::print(row, "  " + measured.subject, measured.ratio(), "", describe(measured));
    }
  }
}

void printJson(const std::vector<Figure>& figures) {
  Json values = Json::object();
  for (const Figure& figure : figures) values[figure.name] = figure.value();
  fmt::print("{}\n", values.dump(2));
}

}  // namespace
}  // namespace zelvo::bench

int main(int argc, char** argv) {
  using namespace zelvo;
  using namespace zelvo::bench;

  bool json = false;
  bool brief = false;
  CLI::App commandLine("Measures Zelvo's speed and memory, offscreen.", "zelvo-bench");
  commandLine.add_flag("--json", json, "Prints one object of the figures' names and values");
  commandLine.add_flag("--brief", brief, "Only tries each measurement out; the values mean little");

  // How the bench starts the app as a process of its own. An empty group keeps it out of the help.
  Path dataFolder;
  int idleMilliseconds = 0;
  std::optional<std::string> backend;
  CLI::App& app = *commandLine.add_subcommand("app")->group("");
  app.add_option("data", dataFolder)->required();
  app.add_option("idle", idleMilliseconds)->required();
  app.add_option("backend", backend);
  CLI11_PARSE(commandLine, argc, argv);

  try {
    if (app.parsed()) return runWatchedApp(dataFolder, backend, Duration(idleMilliseconds));
    const auto figures = measure(brief ? Effort::brief() : Effort());
    json ? printJson(figures) : printTable(figures);
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}

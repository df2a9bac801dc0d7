// zelvo-bench: measures the real app, each figure against a yardstick taken in the same run. It judges
// nothing: it fails only when something can't be measured.

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <ranges>
#include <set>
#include <string_view>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "base/files.h"
#include "base/json.h"
#include "bench/comparison.h"
#include "bench/launches.h"
#include "bench/reference_scene.h"
#include "bench/serving.h"
#include "bench/tour.h"
#include "desktop/toolkit.h"

namespace zelvo::bench {
namespace {

// Says which side of the aim is good, and thereby which case counts as the worst: the largest
// ratio under AtMost, the smallest under AtLeast.
enum class Aim { AtMost, AtLeast };

/// One repeat's taking of a figure.
struct Figure {
  // The key that --only, partOf() and the JSON output share, so a new name has to match in each of
  // them.
  const char* name;
  // Only printed beside the figure; no result is compared with it here.
  double aim;
  /// The worst of them is the figure.
  std::vector<Measurement> cases;
  // A figure is a cost unless its entry says otherwise, as serving_under_sign_ins does.
  Aim direction = Aim::AtMost;

  // Needs at least one case, as the largest or least of an empty range is undefined. Cases of 1.2
  // and 1.4 give 1.4 under AtMost and 1.2 under AtLeast.
  double value() const {
    const auto ratios = cases | std::views::transform(&Measurement::ratio);
    return direction == Aim::AtMost ? std::ranges::max(ratios) : std::ranges::min(ratios);
  }
};

/// The measurements that give the figures, each taken only when one of its figures is asked for.
enum class Part { Reference, Tour, Launches, Serving };

// A name that isn't listed here falls through to the tour. A new figure of another part therefore
// needs a line here, or asking for it alone would run the tour and print a value that was never
// measured.
Part partOf(std::string_view figure) {
  if (figure == "reference_frame") return Part::Reference;
  if (figure == "idle_paints" || figure == "start" || figure == "start_scripts" || figure == "memory")
    return Part::Launches;
  if (figure == "serving_under_sign_ins" || figure == "sign_in_memory") return Part::Serving;
  return Part::Tour;
}

/// The figures in the order they are printed; `only` names those to take, or none for all of them.
std::vector<Figure> measureOnce(const Effort& effort, const std::set<std::string>& only) {
  // Parts are chosen by the figures asked for: {"start"} runs the launches alone, while an empty
  // set runs everything.
  const auto wanted = [&](Part part) {
    return only.empty() ||
           std::ranges::any_of(only, [&](const std::string& name) { return partOf(name) == part; });
  };
  // Its constructor makes a QPixmap, which Qt allows only once an application object exists, so
  // this has to run after measure() has set up the toolkit. The reference frame and the tour share
  // this one, with its running frame count.
  Yardstick yardstick;
  const Measurement referenceFrame =
      wanted(Part::Reference) ? yardstick.referenceFrame(effort) : Measurement{};
  const TourFigures tour = wanted(Part::Tour) ? measureTour(yardstick, effort) : TourFigures{};
  const LaunchFigures launches = wanted(Part::Launches) ? measureLaunches(effort) : LaunchFigures{};
  const ServingFigures serving =
      wanted(Part::Serving) ? measureServingUnderSignIns(effort) : ServingFigures{.underSignIns = {{}}};
  // Every figure gets an entry, even when its part was skipped and it holds nothing but a default
  // measurement. The names here and in figureNames must stay the same.
  std::vector<Figure> figures{{"reference_frame", 0.3, {referenceFrame}},
                              {"worst_frame", 1.5, tour.motions},
                              {"open_editor", 5, tour.editorOpenings},
                              {"done_frame", 1.6, {tour.doneFrame}},
                              {"idle_paints", 0, {launches.idlePaints}},
                              {"start", 2.3, {launches.start}},
                              {"start_scripts", 2.8, {launches.startScripts}},
                              {"memory", 2.5, {launches.memory}},
                              {"long_list", 1.5, {tour.longList}},
                              {"growth", 1.02, {tour.growth}},
                              {"serving_under_sign_ins", 0.8, serving.underSignIns, Aim::AtLeast},
                              {"sign_in_memory", 400, {serving.peakMemory}}};
  // Drops those placeholders, and also the figures that were taken merely because they share a
  // part: asking for "start" measures the memory too, but leaves one entry.
  if (!only.empty())
    std::erase_if(figures, [&](const Figure& figure) { return !only.contains(figure.name); });
  return figures;
}

// The names that --only accepts. One that is missing here can't be asked for, and one that
// measureOnce() doesn't know would pass the check and then leave no figure at all.
const std::vector<std::string> figureNames{"reference_frame",
                                           "worst_frame",
                                           "open_editor",
                                           "done_frame",
                                           "idle_paints",
                                           "start",
                                           "start_scripts",
                                           "memory",
                                           "long_list",
                                           "growth",
                                           "serving_under_sign_ins",
                                           "sign_in_memory"};

/// Every repeat's taking of each figure, in the same order.
using Repeats = std::vector<std::vector<Figure>>;

// The outer index is the repeat and the inner one the figure. As each repeat gets the same `only`,
// a figure keeps its index throughout, which takings() relies on.
Repeats measure(const Effort& effort, const std::set<std::string>& only) {
  // Without a folder of its own at run time, every program started here warns of it at length.
  const ScratchFolder runtime;
  // Done before the toolkit is made, and inherited by the programs started later. A folder that
  // the session already has is kept.
  if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
    // The XDG rules want this folder to be open to its owner alone.
    std::filesystem::permissions(runtime.path(), std::filesystem::perms::owner_all);
    ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 0);
  }
  // Everything measured runs against a backend on this machine.
  const Toolkit toolkit(Toolkit::Display::Offscreen, Reach::Loopback);
  Repeats repeats;
  // Each repeat goes through all the figures before the next begins, so the takings of one figure
  // are spread over the whole run instead of following each other directly.
  for (int repeat = 0; repeat < effort.repeats; ++repeat) repeats.push_back(measureOnce(effort, only));
  return repeats;
}

struct Spread {
  double median;
  double least;
  double most;
};

// Needs at least one value. After a single repeat all three numbers are the same.
Spread spreadOf(const std::vector<double>& values) {
  return {median(values), std::ranges::min(values), std::ranges::max(values)};
}

/// The figure's value, or a case's ratio, in each repeat.
std::vector<double> takings(const Repeats& repeats, std::size_t figure,
                            std::optional<std::size_t> caseIndex = {}) {
  // The worst case is picked anew in each repeat, so a figure's median can differ from the median
  // of each of its cases. With case ratios of 1.0, 1.6, 1.0 and 1.2, 1.0, 1.5 the worst are 1.2,
  // 1.6, 1.5: the figure's median is 1.5, but the cases' are 1.0 and 1.2.
  std::vector<double> values;
  for (const auto& repeat : repeats) {
    const Figure& taken = repeat.at(figure);
    values.push_back(caseIndex ? taken.cases.at(*caseIndex).ratio() : taken.value());
  }
  return values;
}

std::string describe(const Measurement& measured) {
  if (measured.unit.empty()) return {};
  // A figure of its own, such as a size, rather than a ratio.
  if (measured.yardstick == 1) return fmt::format("{:.2f} {}", measured.value, measured.unit);
  // The numbered fields let the unit appear twice: 3.2 over 2 in "ms" reads "3.20 ms over 2.00
  // ms".
  return fmt::format("{0:.2f} {2} over {1:.2f} {2}", measured.value, measured.yardstick, measured.unit);
}

void printTable(const Repeats& repeats) {
  // It is constexpr so that fmt can check it against the arguments while compiling. The column
  // widths are repeated in the heading below and have to change together.
  constexpr auto row = "{:<36}{:>8.3f}{:>8.3f}{:>8.3f}{:>11}  {}\n";
  fmt::print("The median of {} repeats, with the least and the most; the last column describes the last.\n",
             repeats.size());
  fmt::print("{:<36}{:>8}{:>8}{:>8}{:>11}\n", "figure", "median", "least", "most", "aim");
  // Supplies the names, aims and descriptions, while the numbers come from all repeats. There must
  // be at least one, as back() on an empty vector is undefined.
  const std::vector<Figure>& last = repeats.back();
  for (std::size_t index = 0; index < last.size(); ++index) {
    const Figure& figure = last[index];
    const Spread spread = spreadOf(takings(repeats, index));
    const std::string aim = fmt::format("{} {}", figure.direction == Aim::AtMost ? "<=" : ">=", figure.aim);
    // A lone case is described on the figure's own row; several get an indented row each.
    const bool single = figure.cases.size() == 1;
    fmt::print(row, figure.name, spread.median, spread.least, spread.most, aim,
               single ? describe(figure.cases.front()) : "the worst of:");
    if (single) continue;
    for (std::size_t caseIndex = 0; caseIndex < figure.cases.size(); ++caseIndex) {
      const Spread cases = spreadOf(takings(repeats, index, caseIndex));
      // The aim stays blank, since it holds for the worst case and not for each one.
      fmt::print(row, "  " + figure.cases[caseIndex].subject, cases.median, cases.least, cases.most, "",
                 describe(figure.cases[caseIndex]));
    }
  }
}

// Writes medians alone, without spread, unit or aim, keyed by the figures' names.
void printJson(const Repeats& repeats) {
  Json values = Json::object();
  const std::vector<Figure>& last = repeats.back();
  for (std::size_t index = 0; index < last.size(); ++index) {
    values[last[index].name] = median(takings(repeats, index));
  }
  fmt::print("{}\n", values.dump(2));
}

}  // namespace
}  // namespace zelvo::bench

int main(int argc, char** argv) {
  using namespace zelvo;
  using namespace zelvo::bench;

  // CLI11 keeps references to these variables and fills them while parsing, so they have to
  // outlive the parse.
  bool json = false;
  bool brief = false;
  std::set<std::string> only;
  // Empty when the option isn't given, so that the effort's own count stands.
  std::optional<int> repeatCount;
  std::string against;
  CLI::App commandLine("Measures Zelvo's speed and memory, offscreen.", "zelvo-bench");
  commandLine.add_flag("--json", json, "Prints one object of the figures' names and values");
  commandLine.add_flag("--brief", brief, "Only tries each measurement out; the values mean little");
  commandLine.add_option("--only", only, "Takes only these figures, and what they are measured with")
      ->check(CLI::IsMember(figureNames));
  commandLine.add_option("--repeats", repeatCount, "How often each figure is taken")
      ->check(CLI::PositiveNumber);
  commandLine
      .add_option("--against", against,
                  "Takes the figures of the build in this folder too, in turns with this one's, and "
                  "compares them")
      ->check(CLI::ExistingDirectory);

  // Returns from main by itself for --help and for a value that fails its check, before anything
  // is measured.
  CLI11_PARSE(commandLine, argc, argv);

  try {
    Effort effort = brief ? Effort::brief() : Effort();
    // Comes after the choice of effort, so --brief with --repeats 5 keeps the brief settings but
    // takes five repeats.
    if (repeatCount) effort.repeats = *repeatCount;
    if (!against.empty()) {
      compare({.against = against, .repeats = effort.repeats, .brief = brief, .only = only}, json);
      return 0;
    }
    const Repeats repeats = measure(effort, only);
    // Printing waits until every repeat is done, so a failure in the last one leaves no partial
    // table behind.
    json ? printJson(repeats) : printTable(repeats);
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}

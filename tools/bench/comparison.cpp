/*
 * Runs two builds of the bench as child processes, turn by turn, and sets their figures side by
 * side. Each build is first asked which figures it knows; each turn then adds one number per
 * figure to that build's takings. The position in those lists stands for the turn, and compared
 * relies on it to pair takings made close together. The rows it makes go out as a table or as
 * JSON, where a missing number shows as a dash or as null.
 */
#include "bench/comparison.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

#include "base/json.h"
#include "bench/child_process.h"
#include "bench/timing.h"

namespace zelvo::bench {
namespace {

/// One build's bench and its takings of each figure, one a repeat.
struct Bench {
  Path program;
  /// The figures that its --only accepts, in the order that it prints them.
  std::vector<std::string> figures;
  std::map<std::string, std::vector<double>> takings;

  std::optional<double> medianOf(const std::string& figure) const {
    const auto found = takings.find(figure);
    if (found == takings.end()) return std::nullopt;
    return median(found->second);
  }
};

/// The figures that a bench knows, by its help, which lists those that --only accepts between braces. An
/// older build has nothing else to ask.
std::vector<std::string> figuresOf(const Path& program) {
  const std::string help = ChildProcess({program, "--help"}).readToEnd();
  const auto option = help.find("--only");
  // A search that starts from npos finds nothing and gives npos again, so the three results can be
  // checked together afterwards.
  const auto open = help.find('{', option);
  const auto close = help.find('}', open);
  if (option == std::string::npos || open == std::string::npos || close == std::string::npos) {
    throw std::runtime_error("can't tell which figures " + program.string() + " takes");
  }
  std::vector<std::string> figures;
  for (std::size_t begin = open + 1; begin < close;) {
    // The last name has no comma after it and ends at the brace: "{a,b}" gives "a" and then "b".
    // Spaces aren't trimmed.
    const std::size_t end = std::min(help.find(',', begin), close);
    figures.push_back(help.substr(begin, end - begin));
    begin = end + 1;
  }
  return figures;
}

void takeOnce(Bench& bench, const Comparison& comparison) {
  std::vector<std::string> command{bench.program, "--json", "--repeats", "1"};
  if (comparison.brief) command.emplace_back("--brief");
  // Stays false when figures were asked for but this build knows none of them. It must not run
  // then, because without any --only it would take them all.
  bool asked = comparison.only.empty();
  for (const std::string& figure : comparison.only) {
    if (std::ranges::find(bench.figures, figure) == bench.figures.end()) continue;
    command.insert(command.end(), {"--only", figure});
    asked = true;
  }
  if (!asked) return;
  const auto values = parseJson(ChildProcess(command).readToEnd());
  if (!values || !values->is_object()) {
    throw std::runtime_error(bench.program.string() + " printed no figures");
  }
  for (const auto& [figure, value] : values->items()) bench.takings[figure].push_back(value.get<double>());
}

/// The ratio of two takings, when it means something.
std::optional<double> ratioOf(std::optional<double> value, std::optional<double> against) {
  // A zero below the line would give an infinite ratio or none at all, so it counts as missing.
  if (!value || !against || *against == 0) return std::nullopt;
  return *value / *against;
}

// Both forms are nine characters wide, which keeps the columns in line.
std::string shown(std::optional<double> value) {
  return value ? fmt::format("{:>9.3f}", *value) : fmt::format("{:>9}", "-");
}

/// A figure in both builds.
struct Compared {
  std::string figure;
  std::optional<double> value;
  std::optional<double> against;
  std::optional<double> ratio;
  /// Of the ratios of the takings of one turn.
  std::optional<double> least;
  std::optional<double> most;
};

// Takings of 2, 3, 4 against 1, 2, 4 have medians 3 and 2, so the ratio is 1.5. The turns give 2,
// 1.5 and 1, so the least is 1 and the most is 2.
Compared compared(const std::string& figure, const Bench& own, const Bench& other) {
  Compared row{.figure = figure, .value = own.medianOf(figure), .against = other.medianOf(figure)};
  row.ratio = ratioOf(row.value, row.against);
  // Past this point both builds have takings, so the lookups below can't throw.
  if (!row.value || !row.against) return row;
  const auto& ownTakings = own.takings.at(figure);
  const auto& otherTakings = other.takings.at(figure);
  for (std::size_t turn = 0; turn < std::min(ownTakings.size(), otherTakings.size()); ++turn) {
    if (const auto ratio = ratioOf(ownTakings[turn], otherTakings[turn])) {
      // The first ratio stands in for the missing value, and so starts off both the least and the
      // most.
      row.least = std::min(row.least.value_or(*ratio), *ratio);
      row.most = std::max(row.most.value_or(*ratio), *ratio);
    }
  }
  return row;
}

void printTable(const std::vector<Compared>& rows, const Bench& own, const Bench& other, int repeats) {
  fmt::print("This build is {}, against {}; each took every figure {} times, in turns.\n",
             own.program.string(), other.program.string(), repeats);
  fmt::print(
      "The ratio is this build's median over the other's, with the least and the most of the\n"
      "ratios of the takings of one turn.\n");
  fmt::print("{:<36}{:>9}{:>9}{:>9}{:>9}{:>9}\n", "figure", "this", "against", "ratio", "least", "most");
  for (const Compared& row : rows) {
    fmt::print("{:<36}{}{}{}{}{}\n", row.figure, shown(row.value), shown(row.against), shown(row.ratio),
               shown(row.least), shown(row.most));
  }
  // A median hides whether a figure kept its aim in every taking.
  fmt::print("\nEach taking, in the order of the turns:\n");
  for (const Compared& row : rows) {
    for (const Bench* bench : {&own, &other}) {
      const auto found = bench->takings.find(row.figure);
      if (found == bench->takings.end()) continue;
      std::string values;
      for (const double value : found->second) values += fmt::format("{:>9.3f}", value);
      fmt::print("{:<36}{:<9}{}\n", row.figure, bench == &own ? "this" : "against", values);
    }
  }
}

void printJson(const std::vector<Compared>& rows) {
  const auto toJson = [](std::optional<double> number) { return number ? Json(*number) : Json(); };
  // An explicit object, so that no rows print as {} rather than null.
  Json values = Json::object();
  for (const Compared& row : rows) {
    values[row.figure] = {{"this", toJson(row.value)},
                          {"against", toJson(row.against)},
                          {"ratio", toJson(row.ratio)},
                          {"least", toJson(row.least)},
                          {"most", toJson(row.most)}};
  }
  fmt::print("{}\n", values.dump(2));
}

}  // namespace

void compare(const Comparison& comparison, bool json) {
  // The running executable itself. It is started afresh like the other build, so that both are
  // measured in processes of their own.
  Bench own{.program = std::filesystem::read_symlink("/proc/self/exe")};
  Bench other{.program = std::filesystem::absolute(comparison.against) / "bin" / "zelvo-bench"};
  if (!std::filesystem::is_regular_file(other.program)) {
    throw std::runtime_error("there is no " + other.program.string());
  }
  own.figures = figuresOf(own.program);
  other.figures = figuresOf(other.program);

  for (int repeat = 0; repeat < comparison.repeats; ++repeat) {
    // With five repeats, this build goes first in the turns 0, 2 and 4, and the other in 1 and 3.
    const bool ownFirst = repeat % 2 == 0;
    takeOnce(ownFirst ? own : other, comparison);
    takeOnce(ownFirst ? other : own, comparison);
  }

  // This build's figures in its own order, then those that only the other one knows.
  std::vector<Compared> rows;
  for (const Bench* taken : {&own, &other}) {
    for (const std::string& figure : taken->figures) {
      const bool listed =
          std::ranges::any_of(rows, [&](const Compared& row) { return row.figure == figure; });
      // Figures that nobody asked for have no takings and get no row; one that both builds know is
      // listed once, at its place in this build's order.
      if (taken->takings.contains(figure) && !listed) rows.push_back(compared(figure, own, other));
    }
  }
  json ? printJson(rows) : printTable(rows, own, other, comparison.repeats);
}

}  // namespace zelvo::bench

// zelvo-fuzz: feeds mutations of real inputs to one of the readers of outside data. Use the sanitize build.

#include <chrono>
#include <fstream>
#include <map>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "desktop/toolkit.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/mutator.h"

namespace zelvo {
namespace {

using Clock = std::chrono::steady_clock;

// The same seed gives the same series of mutations as long as the target's seeds are the same; the
// time only decides how far into the series a run gets.
struct FuzzOptions {
  std::string target;
  int seconds = 60;
  unsigned seed = 1;
  std::vector<Path> cases;
};

// Reads back what fuzz() leaves in the finding file. Only the first newline separates, so later
// ones belong to the bytes.
FuzzInput readInput(const Path& file) {
  const std::string text = readFile(file).value();
  const std::size_t lineEnd = text.find('\n');
  return {text.substr(0, lineEnd), text.substr(lineEnd + 1)};
}

// Nothing is caught here: an exception from the reader goes up to main() and skips the removal of
// the finding file, which therefore still holds the input that caused it.
void fuzz(FuzzTarget& target, const FuzzOptions& options) {
  for (const Path& file : options.cases) {
    fmt::print(stderr, "{}\n", file.string());
    target.run(readInput(file));
  }

  // There must be at least one, since pick() takes a remainder by their number.
  const std::vector<FuzzInput> seeds = target.seeds();
  const Path suspect = options.target + "-finding";
  Mutator mutator(options.seed);
  long runs = 0, accepted = 0;
  // The clock is read between runs, so a slow one is never cut short. With 0 seconds only the
  // earlier cases are run.
  for (const auto end = Clock::now() + std::chrono::seconds(options.seconds); Clock::now() < end; ++runs) {
    FuzzInput input = mutator.pick(seeds);
    // The label stays that of the picked seed; the second seed lends only bytes.
    input.bytes = mutator.mutate(input.bytes, mutator.pick(seeds).bytes);
    // Written first, since a crash leaves no chance to.
    std::ofstream(suspect, std::ios::binary) << input.label << '\n' << input.bytes;
    accepted += target.run(input);
  }
  removePath(suspect);
  fmt::print("{}: {} runs from {} seeds in {} s, {} accepted\n", options.target, runs, seeds.size(),
             options.seconds, accepted);
}

}  // namespace
}  // namespace zelvo

int main(int argc, char** argv) {
  using namespace zelvo;

  // Serves both the check of the argument and the lookup, so at() below finds whatever passed the
  // check.
  const std::map<std::string, std::unique_ptr<FuzzTarget> (*)()> targets{{"document", makeDocumentTarget},
                                                                         {"archive", makeArchiveTarget},
                                                                         {"reply", makeReplyTarget},
                                                                         {"backend", makeBackendTarget}};
  FuzzOptions options;
  CLI::App commandLine(
      "Fuzzes one reader of outside data. The input that breaks it is left in TARGET-finding.", "zelvo-fuzz");
  commandLine.add_option("target", options.target)->required()->check(CLI::IsMember(targets));
  commandLine.add_option("cases", options.cases, "Earlier findings, to run first")->check(CLI::ExistingFile);
  commandLine.add_option("--seconds", options.seconds, "How long to go on")->capture_default_str();
  commandLine.add_option("--seed", options.seed, "Chooses the mutations")->capture_default_str();
  CLI11_PARSE(commandLine, argc, argv);

  // Made before the target and destroyed after it, also when an exception ends the run.
  const Toolkit toolkit(Toolkit::Display::Offscreen, Reach::Loopback);
  try {
    fuzz(*targets.at(options.target)(), options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}

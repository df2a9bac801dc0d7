// zelvo-corpus: runs one reader over inputs kept in files, such as its corpus, or writes its seeds. Any
// build can run it; the fuzz preset's programs find new inputs.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "desktop/toolkit.h"
#include "fuzz/fuzz_target.h"

namespace zelvo {
namespace {

struct CorpusOptions {
  std::string target;
  std::vector<Path> inputs;
  std::optional<Path> seedFolder;
};

/// The files given, and those in the folders given, in order of name.
std::vector<Path> filesIn(const std::vector<Path>& paths) {
  std::vector<Path> files;
  for (const Path& path : paths) {
    if (!std::filesystem::is_directory(path)) {
      files.push_back(path);
      continue;
    }
    std::vector<Path> inside;
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
      if (entry.is_regular_file()) inside.push_back(entry.path());
    }
    std::ranges::sort(inside);
    files.insert(files.end(), inside.begin(), inside.end());
  }
  return files;
}

/// Named by their contents, as libFuzzer names what it keeps, so that writing them again adds only new ones.
void writeSeeds(FuzzTarget& target, const Path& folder) {
  makeFolder(folder);
  const auto seeds = target.seeds();
  for (const FuzzInput& seed : seeds) {
    const std::string file = seed.file();
    const Path path = folder / fmt::format("seed-{:016x}", std::hash<std::string>{}(file));
    if (!writeFile(path, file)) throw std::runtime_error(path.string() + " couldn't be written");
  }
  fmt::print("{} seeds in {}\n", seeds.size(), folder.string());
}

int runInputs(FuzzTarget& target, const std::vector<Path>& paths) {
  const std::vector<Path> files = filesIn(paths);
  long accepted = 0;
  for (const Path& file : files) {
    const auto bytes = readFile(file);
    if (!bytes) {
      fmt::print(stderr, "{} can't be read\n", file.string());
      return 1;
    }
    fmt::print(stderr, "{}\n", file.string());
    accepted += target.runOrAbort(FuzzInput::parse(*bytes));
  }
  fmt::print("{} inputs, {} accepted\n", files.size(), accepted);
  return 0;
}

}  // namespace
}  // namespace zelvo

int main(int argc, char** argv) {
  using namespace zelvo;

  CorpusOptions options;
  CLI::App commandLine(
      "Runs one reader of outside data over the inputs in files or folders, or writes its seeds.",
      "zelvo-corpus");
  commandLine.add_option("target", options.target, "archive, backend, document or reply")->required();
  commandLine.add_option("inputs", options.inputs, "Files, or folders of them")->check(CLI::ExistingPath);
  commandLine.add_option("--seeds", options.seedFolder, "Writes the reader's seeds into this folder");
  CLI11_PARSE(commandLine, argc, argv);

  const Toolkit toolkit(Toolkit::Display::Offscreen, Reach::Loopback);
  try {
    const auto target = FuzzTarget::named(options.target);
    if (options.seedFolder) writeSeeds(*target, *options.seedFolder);
    return runInputs(*target, options.inputs);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}

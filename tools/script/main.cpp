// zelvo-drive: runs the real app offscreen from a script.

#include <iostream>
#include <iterator>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "desktop/launch/command_line.h"
#include "desktop/toolkit.h"
#include "script/script_runner.h"

namespace zelvo {
namespace {

void run(ScriptRunner& runner, const Path& script) {
  const bool fromInput = script == "-";
  try {
    if (fromInput) {
      // Reads standard input to its end before the first command runs.
      runner.run(std::string(std::istreambuf_iterator<char>(std::cin), {}), "input");
    } else {
      runner.runFile(script);
    }
    // What the last command started may still be going on. Both calls stand inside the try so that
    // a fault which shows only now gets a picture too.
    runner.driver().settle();
    runner.checkFaults();
  } catch (const DriverError& error) {
    // A script "tests/login.txt" gives "login-failure.png" in the working directory, and standard
    // input gives "input-failure.png".
    const Path picture =
        std::filesystem::absolute((fromInput ? "input" : script.stem().string()) + "-failure.png");
    // Has to happen here, as the runner is already destroyed when main's handler gets the error.
    const bool saved = runner.driver().remote().saveScreenshot(picture);
    throw DriverError(
        fmt::format("{}\n{} {}", error.what(), saved ? "Screenshot:" : "Can't write", picture.string()));
  }
}

}  // namespace
}  // namespace zelvo

int main(int argc, char** argv) {
  using namespace zelvo;

  InstallationOptions options;
  std::string language;
  Path script;
  std::vector<std::string> codes;
  codes.reserve(std::size(allLanguages));
  for (const Language known : allLanguages) codes.emplace_back(codeOf(known));

  CLI::App commandLine("Runs Zelvo offscreen from a script, on a fresh data folder unless one is given.",
                       "zelvo-drive");
  addInstallationOptions(commandLine, options);
  addNetworkFlag(commandLine, options.reach);
  commandLine.add_option("--language", language, "Starts as if this language had been chosen")
      ->check(CLI::IsMember(codes))
      ->type_name("CODE");
  commandLine.add_flag("--no-tutorial", options.launch.tutorialOff, "Starts with the tutorial switched off");
  commandLine.add_option("--width", options.windowWidth, "Of the screen and of screenshots, in pixels")
      ->check(CLI::Range(200, 4000));
  commandLine.add_option("script", script, "The script, or - for standard input")->required();
  commandLine.footer(ScriptRunner::reference());
  // This macro returns from main by itself, after --help as after a wrong option, so the options
  // and the language are filled in only below it.
  CLI11_PARSE(commandLine, argc, argv);
  options.launch.language = languageOf(language);

  // Declared before the runner so that it outlives it. It also reads the options before they are
  // moved away.
  const Toolkit toolkit(Toolkit::Display::Offscreen, options.reach);
  try {
    ScriptRunner runner(std::move(options));
    run(runner, script);
  } catch (const DriverError& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}

// zelvo: the app in a phone-shaped window.

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "desktop/launch/command_line.h"
#include "desktop/launch/installation.h"
#include "desktop/toolkit.h"

namespace {

constexpr const char* controls = R"(Controls:
  mouse or touch screen   a finger; hold the button for a long press
  wheel                   scrolls
  Ctrl+wheel              pinches
  Esc                     the back key (android)
  Ctrl+K                  shakes the phone
  minimise and restore    leaves the app and resumes it)";

int fail(std::string_view message) {
  fmt::print(stderr, "zelvo: {}\n", message);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zelvo;

  // This program starts with the internet within reach, so it doesn't offer --network.
  InstallationOptions options{.dataFolder = Toolkit::userDataFolder(), .reach = Reach::Internet};
  CLI::App commandLine("Build a mobile app of your own without programming.", "zelvo");
  addInstallationOptions(commandLine, options);
  commandLine.set_version_flag("--version", version);
  commandLine.footer(controls);
  // Returns from main on --help, --version or a bad option. Coming before the check for a desktop,
  // it lets those work without one.
  CLI11_PARSE(commandLine, argc, argv);

  if (!Toolkit::hasDesktop()) {
    return fail("There is no desktop to open a window on. zelvo-drive runs the app without one.");
  }
  // Reads options.reach before the next line moves options away. Being declared first, the toolkit
  // is also destroyed after the installation that runs on it.
  Toolkit toolkit(Toolkit::Display::Desktop, options.reach);
  Installation installation(std::move(options));
  if (const auto fault = installation.open()) return fail(*fault);
  return toolkit.run();
}

/*
 * Binds command-line options straight to the caller's variables, which parsing later fills in;
 * both variables must therefore outlive the parse.
 */
#include "desktop/launch/command_line.h"

#include <CLI/CLI.hpp>

#include "desktop/device_profile.h"
#include "desktop/launch/installation.h"

namespace zelvo {

void addInstallationOptions(CLI::App& commandLine, InstallationOptions& options) {
  commandLine
      .add_option("--data", options.dataFolder,
                  "The folder that holds the account, the apps and the settings")
      ->type_name("DIR");
  // The default shown in the help is captured here, so the caller must set options.device before
  // this call.
  commandLine.add_option("--device", options.device, "The device that the window stands in for")
      ->check(CLI::IsMember(deviceNames()))
      ->type_name("NAME")
      ->capture_default_str();
  commandLine.add_option("--backend", options.backend, "A backend to use in place of the local one")
      ->type_name("URL");
}

void addNetworkFlag(CLI::App& commandLine, Reach& reach) {
  // Without the flag the callback doesn't run and reach keeps the caller's value.
  commandLine.add_flag_callback(
      "--network", [&reach] { reach = Reach::Internet; },
      "Lets requests and web pages go beyond this machine, as the app's own do; without it, any host but "
      "the loopback's fails at once");
}

}  // namespace zelvo

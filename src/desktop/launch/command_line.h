// The options that every program which runs the app understands.
#pragma once

#include "engine/http.h"

namespace CLI {
class App;
}

namespace zelvo {

struct InstallationOptions;

/// Adds --data, --device and --backend.
void addInstallationOptions(CLI::App& commandLine, InstallationOptions& options);
/// Adds --network, for the programs that keep to this machine unless it is given.
void addNetworkFlag(CLI::App& commandLine, Reach& reach);

}  // namespace zelvo

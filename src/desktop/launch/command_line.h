// The options that every program which runs the app understands.
#pragma once

namespace CLI {
class App;
}

namespace zelvo {

struct InstallationOptions;

/// Adds --data, --device and --backend.
void addInstallationOptions(CLI::App& commandLine, InstallationOptions& options);

}  // namespace zelvo

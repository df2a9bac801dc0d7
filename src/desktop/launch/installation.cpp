#include "desktop/launch/installation.h"

#include <QLockFile>

#include <fmt/core.h>

#include "base/text.h"
#include "desktop/device_profile.h"

namespace zelvo {

struct Installation::Lock : QLockFile {
  using QLockFile::QLockFile;
};

Installation::Installation(InstallationOptions options) : options_(std::move(options)) {
  options_.dataFolder = std::filesystem::absolute(options_.dataFolder);
}

Installation::~Installation() = default;

std::optional<std::string> Installation::open() {
  const std::string folder = dataFolder().string();
  if (!makeFolder(dataFolder())) return fmt::format("The data folder {} can't be made.", folder);
  lock_ = std::make_unique<Lock>(QString::fromStdString(dataFolder() / "lock"));
  // A lock is stale only when its process has gone, however long ago it was taken.
  lock_->setStaleLockTime(0);
  if (!lock_->tryLock()) {
    if (lock_->error() != QLockFile::LockFailedError) {
      return fmt::format("The data folder {} can't be written to.", folder);
    }
    return fmt::format(
        "Zelvo is already running with the data folder {}. Close it, or give this one another with --data.",
        folder);
  }
  removeDrafts(dataFolder());

  auto loaded = loadSettings(dataFolder());
  if (const auto* fault = std::get_if<std::string>(&loaded)) return *fault;
  settings_ = std::get<Settings>(std::move(loaded));
  if (options_.backend) {
    if (auto fault = settings_.useBackend(*options_.backend)) return fault;
  }
  if (settings_.needsLocalBackend()) {
    if (auto fault = startBackend()) return fault;
    settings_.useLocalBackend(backend_.url());
  }
  startApp();
  return std::nullopt;
}

std::optional<std::string> Installation::startBackend() {
  server::BackendOptions options{.dataFolder = dataFolder() / "server",
                                 .port = options_.anyPort ? 0 : settings_.localBackendPort,
                                 .tileUrl = settings_.mapTileUrl,
                                 .passwordCost = options_.passwordCost};
  if (options_.user == DesktopPlatform::User::Person) return backend_.start(options);

  // Stored addresses hold the port, so a script's backend goes back to the one it had if that is free.
  const Path portFile = options.dataFolder / "script-port";
  options.tileUrl.clear();
  options.port = static_cast<int>(parseInteger(readFile(portFile).value_or("")).value_or(0));
  if (backend_.start(options)) {
    options.port = 0;
    if (auto fault = backend_.start(options)) return fault;
  }
  if (writeFile(portFile, std::to_string(backend_.port()))) return std::nullopt;
  return fmt::format("{} can't be written.", portFile.string());
}

void Installation::startApp() {
  SystemInfo device = deviceProfile(options_.device);
  if (settings_.simulator) device.environment = "simulator";
  phone_.emplace(PhoneOptions{dataFolder(), std::move(device), options_.user, options_.windowWidth});
  application_.emplace(phone_->engine(), settings_, options_.launch);
  options_.launch = {.observe = options_.launch.observe};
}

void Installation::stopApp() {
  application_.reset();
  phone_.reset();
}

}  // namespace zelvo

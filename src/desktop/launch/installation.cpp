/*
 * Brings the app up in one data folder and takes it down again. open() locks the folder first,
 * then reads the settings, starts a local backend if they need one, and ends with startApp(),
 * which builds the phone and the application on top of it. Each step that fails returns its
 * sentence at once, and the later steps don't run.
 */
#include "desktop/launch/installation.h"

#include <cerrno>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "base/text.h"
#include "desktop/device_profile.h"

namespace zelvo {

/// The kernel lets go of the lock when its process ends however it ends, so no lock is ever stale: a file
/// that holds the process's id, as a QLockFile is, costs a few milliseconds of every start to check after a
/// crash.
struct Installation::Lock {
  enum class Outcome { Taken, Held, Failed };

  Outcome take(const Path& file) {
    // A flock belongs to the open file, not to the process, so a child that inherited the
    // descriptor would keep the folder locked after this process ended; O_CLOEXEC closes it in
    // programs started from here.
    descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) return Outcome::Failed;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return Outcome::Taken;
    return errno == EWOULDBLOCK ? Outcome::Held : Outcome::Failed;
  }

  ~Lock() {
    if (descriptor >= 0) ::close(descriptor);
  }

  int descriptor = -1;
};

Installation::Installation(InstallationOptions options) : options_(std::move(options)) {
  // A relative folder is fixed now, so a later change of working directory can't move it.
  options_.dataFolder = std::filesystem::absolute(options_.dataFolder);
}

Installation::~Installation() = default;

std::optional<std::string> Installation::open() {
  const std::string folder = dataFolder().string();
  if (!makeFolder(dataFolder())) return fmt::format("The data folder {} can't be made.", folder);
  lock_ = std::make_unique<Lock>();
  switch (lock_->take(dataFolder() / "lock")) {
    case Lock::Outcome::Taken: break;
    case Lock::Outcome::Held:
      return fmt::format(
          "Zelvo is already running with the data folder {}. Close it, or give this one another with --data.",
          folder);
    case Lock::Outcome::Failed: return fmt::format("The data folder {} can't be written to.", folder);
  }
  // Only after the lock is taken, since until then the drafts could belong to another running
  // instance.
  removeDrafts(dataFolder());

  auto loaded = loadSettings(dataFolder());
  if (const auto* fault = std::get_if<std::string>(&loaded)) return *fault;
  settings_ = std::get<Settings>(std::move(loaded));
  // Applied before needsLocalBackend() is asked, so that the answer takes the given backend into
  // account.
  if (options_.backend) {
    if (auto fault = settings_.useBackend(*options_.backend)) return fault;
  }
  if (settings_.needsLocalBackend()) {
    if (auto fault = startBackend()) return fault;
    // The address is known only once the backend runs, as port 0 lets it take any free one.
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
  // A person's backend gets one attempt: if it can't start, the fault is reported and no other
  // port is tried.
  if (options_.user == DesktopPlatform::User::Person) return backend_.start(options);

  // Stored addresses hold the port, so a script's backend goes back to the one it had if that is free.
  const Path portFile = options.dataFolder / "script-port";
  options.tileUrl.clear();
  // A missing or unreadable number gives 0, which asks for any free port.
  options.port = static_cast<int>(parseInteger(readFile(portFile).value_or("")).value_or(0));
  // A returned value is a fault: if port 40000 was stored but is now taken, the second attempt
  // uses 0, and the port it gets is stored below for the next start.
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
  phone_.emplace(
      PhoneOptions{dataFolder(), std::move(device), options_.user, options_.windowWidth, options_.reach});
  application_.emplace(phone_->engine(), settings_, options_.launch);
  // Keeps only the observer, so that a startApp() after stopApp() doesn't apply the presets again.
  options_.launch = {.observe = options_.launch.observe};
}

void Installation::stopApp() {
  // The application goes first because it was built on the phone's engine.
  application_.reset();
  phone_.reset();
}

}  // namespace zelvo

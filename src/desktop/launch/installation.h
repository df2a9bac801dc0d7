// The app as it is installed in one data folder, running on a phone: takes the folder for itself, reads its
// settings, starts the local backend if no other is configured, and starts the app.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/application.h"
#include "desktop/launch/loaded_backend.h"
#include "desktop/phone.h"

namespace zelvo {

struct InstallationOptions {
  Path dataFolder;
  std::string device = "android";
  /// In place of every host in the settings.
  std::optional<std::string> backend;
  /// Its presets apply to the first start only.
  LaunchOptions launch;
  /// A script's local backend takes a free port and fetches no map tiles.
  DesktopPlatform::User user = DesktopPlatform::User::Person;
  std::optional<int> windowWidth;
  server::PasswordCost passwordCost = server::PasswordCost::Full;
  /// The local backend takes a free port for a person too, so that it can run beside another.
  bool anyPort = false;
  /// As the Toolkit's.
  Reach reach = Reach::Loopback;
};

class Installation {
 public:
  explicit Installation(InstallationOptions options);
  ~Installation();

  /// Nothing once the app runs; otherwise a sentence for the user on what went wrong.
  [[nodiscard]] std::optional<std::string> open();

  /// Ends the app as a closed window would. The backend goes on.
  void stopApp();
  void startApp();
  /// Takes the local backend away, and brings it back at the same address.
  void stopBackend() { backend_.stop(); }
  [[nodiscard]] std::optional<std::string> startBackend();

  const Path& dataFolder() const { return options_.dataFolder; }
  const Settings& settings() const { return settings_; }
  int backendPort() const { return backend_.port(); }
  Phone& phone() { return *phone_; }
  Application& application() { return *application_; }

 private:
  struct Lock;

  InstallationOptions options_;
  std::unique_ptr<Lock> lock_;
  Settings settings_;
  LoadedBackend backend_;
  std::optional<Phone> phone_;
  std::optional<Application> application_;
};

}  // namespace zelvo

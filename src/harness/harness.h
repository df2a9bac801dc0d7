// Runs the app with a bench in place of its first scene.
#pragma once

#include "desktop/desktop_social_services.h"
#include "desktop/launch/installation.h"
#include "harness/bench.h"
#include "harness/workbench.h"

namespace zelvo {

struct HarnessOptions {
  /// With no data folder, a scratch one is made and given the sample data.
  InstallationOptions installation;
  bool meter = false;
  /// In bytes: the system's memory warning comes when less than this is left. With none, a person's phone
  /// has the platform's bound and a scripted one no warning.
  std::optional<std::uint64_t> lowMemoryBound;
  /// Empty, and whenever the installation keeps to the loopback: the portal of the settings.
  std::string searchEngineUrl = "https://duckduckgo.com";
  /// In place of the desktop's.
  Facebook* facebook = nullptr;
  SocialActions* socialActions = nullptr;
};

class Harness {
 public:
  explicit Harness(const HarnessOptions& options);

  /// Nothing once the app runs; otherwise a sentence on what went wrong.
  [[nodiscard]] std::optional<std::string> open();
  /// The bench begins once the sample data is in place.
  void run(const Bench& bench);
  bool hasBegun() const { return hasBegun_; }
  /// For a scripted phone: lets the bench run for a few virtual seconds, and saves the screen.
  [[nodiscard]] bool shoot(const Path& file);

  Phone& phone() { return installation_.phone(); }
  Workbench& workbench() const { return *workbench_; }

 private:
  InstallationOptions installationOptions() const;

  HarnessOptions options_;
  std::optional<ScratchFolder> scratch_;
  Installation installation_;
  std::optional<DesktopFacebook> facebook_;
  std::optional<DesktopSocialActions> socialActions_;
  Weak<Workbench> workbench_;
  bool hasBegun_ = false;
};

}  // namespace zelvo

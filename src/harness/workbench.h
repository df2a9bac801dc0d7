// What a bench is handed: the app's services, and a group at the screen's origin to build in. It lies over
// the scenes and under the overlays, and lasts until the app ends.
#pragma once

#include <string>

#include "base/color.h"
#include "engine/group.h"

namespace zelvo {

class Application;
class AppsList;
class Facebook;
class ManifestController;
class SocialActions;
struct Account;
struct Bench;
struct Frame;
struct Metrics;
struct Screens;

/// What the benches use of the world beyond the app and its backend.
struct OutsideWorld {
  Facebook& facebook;
  SocialActions& socialActions;
  std::string searchEngineUrl;
};

class Workbench : public Group {
 public:
  using Printer = std::function<void(const std::string& label, const std::string& value)>;

  Workbench(Application& application, OutsideWorld outside);

  /// Gets ready what the bench needs, and runs it.
  void run(const Bench& bench);

  /// A line of diagnostics. Never pass a password or a token.
  void print(const std::string& label, const std::string& value = {});
  /// Hands every later print to `printer` in place of `printed`.
  void redirectPrints(Printer printer) { printer_ = std::move(printer); }
  /// Covers the content area.
  void addBackground(Color color = colors::white);

  Frame& frame;
  const Metrics& metrics;
  Account& account;
  AppsList& apps;
  ManifestController& document;
  Screens& screens;
  const OutsideWorld outside;

  Signal<const std::string&> printed;

 private:
  void addConsole();

  Printer printer_;
};

}  // namespace zelvo

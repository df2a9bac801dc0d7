// The real app on an iPhone's screen, with a new account, and the content that it is measured with. It starts
// on the wizard's first step.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "script/script_runner.h"

namespace zelvo::bench {

class SampleApp {
 public:
  /// The grid's last slot stays vacant.
  static constexpr int slotCount = 12;
  static constexpr int shortListSlot = 1;
  static constexpr int longListSlot = 2;

  /// With no data folder it uses a fresh one.
  explicit SampleApp(const Path& dataFolder = {});

  static Target slot(int number) { return "#slot_" + std::to_string(number); }
  /// The name of the template that fillHomeScreen() puts there.
  static std::string contentOf(int slot);

  Driver& driver() { return runner_.driver(); }
  Phone& phone() { return runner_.phone(); }
  int backendPort() { return runner_.installation().backendPort(); }
  /// Script lines, which may include the journeys' steps.
  void run(std::string_view lines);

  /// From the wizard's picture step to the crop frame, with a photo as large as a camera's.
  void chooseBackground();
  /// From the wizard's last step to a grid with a screen of another kind in each slot.
  void fillHomeScreen();
  /// Registers apps of those names that have an icon of their own.
  void addApps(const std::vector<std::string>& names);

 private:
  Account& account() { return runner_.installation().application().account(); }
  Path writePhoto(const std::string& name, int width, int height);

  ScriptRunner runner_;
};

}  // namespace zelvo::bench

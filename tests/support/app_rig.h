// The fixture of a journey that also looks behind the screen: the whole app with its local backend, on a
// fresh data folder, worked by script lines.
#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "script/script_runner.h"

namespace zelvo {

class AppsList;
class Bitmap;
class ManifestController;
struct Account;

class AppRig : public testing::Test {
 protected:
  explicit AppRig(InstallationOptions options = {
                      .launch = {.language = Language::English, .tutorialOff = true}});
  ~AppRig() override;

  /// The lines read as if they stood in tests/journeys/, so `include steps/...` works. A failing line throws,
  /// which ends the test.
  void run(std::string_view lines);
  /// Once the screen is at rest; see keepShot().
  void shot(const std::string& name);

  /// The picture at that address.
  Bitmap download(const std::string& url);

  Driver& driver() { return runner.driver(); }
  Frame& frame() { return runner.frame(); }
  Application& application() { return runner.installation().application(); }
  Account& account();
  AppsList& apps();
  ManifestController& document();
  /// Saves the open document, and answers once the file has been written.
  bool saveDocument();
  Surroundings& surroundings() { return runner.phone().platform().surroundings(); }

  ScriptRunner runner;
};

}  // namespace zelvo

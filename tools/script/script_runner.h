// Runs the real app offscreen and works it from plain-text scripts. A text, a picture or a glyph that the
// app asks for and lacks, and an uncaught error, fail the line during which they happen.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/launch/installation.h"
#include "drive/driver.h"

namespace zelvo {

class ScriptLine;

class ScriptRunner {
 public:
  /// With no data folder it uses a fresh one. Throws DriverError when the app can't start.
  explicit ScriptRunner(InstallationOptions options);

  /// The commands and targets, for --help.
  static std::string reference();

  /// Throws DriverError, which names the line. Files that a script reads are found from the folder of `file`.
  void run(std::string_view script, const Path& file);
  void runFile(const Path& file);
  /// Throws DriverError if the app has reported a fault since the last call.
  void checkFaults();

  /// These three are new objects after a restart.
  Driver& driver() { return *driver_; }
  Phone& phone() { return installation_.phone(); }
  Frame& frame() { return installation_.application().frame(); }

  Installation& installation() { return installation_; }
  void restart();
  /// Without waiting for the screen to come to rest.
  void restartAtOnce();
  /// Starts the app as on a new phone, which only a fresh data folder allows.
  void reinstall();
  bool hasFreshDataFolder() const { return installation_.dataFolder() == scratch_ / "data"; }
  /// Queues the photo picker's next answer. A drawing is handed over as a JPEG, as a camera would.
  void answerPhoto(const Path& file);

 private:
  struct Command;
  static const std::vector<Command>& commands();

  InstallationOptions scripted(InstallationOptions options);
  void watch(Frame& frame);
  void runLine(ScriptLine& line);
  Target target(ScriptLine& line);
  Target translated(const std::string& key);
  void inspect(const Path& picture);
  void expectUrl(const Target& address);

  ScratchFolder scratch_;
  std::vector<std::string> faults_;
  Installation installation_;
  std::optional<Driver> driver_;
  Path scriptFolder_;
  int includeDepth_ = 0;
  int photoCount_ = 0;
};

}  // namespace zelvo

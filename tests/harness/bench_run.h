// One bench running offscreen on the sample data. An uncaught error, or a text, picture or glyph that is
// missing, is noted as a fault.
#pragma once

#include <algorithm>

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/art_library.h"
#include "engine/typesetter.h"
#include "frame/frame.h"
#include "frame/translations.h"
#include "harness/harness.h"

namespace zelvo {

// The order of the members matters. They are built as declared, so both lists exist before the
// harness opens and may report a fault, and they outlive it at the end.
class BenchRun {
 public:
  explicit BenchRun(std::string_view name, HarnessOptions options = {})
      : harness(scripted(std::move(options))), driver(openedPhone()) {
    workbench().printed.connect(workbench(), [this](const std::string& line) { prints.push_back(line); });
    const auto benches = allBenches();
    // A name that is not in the list gives an index one past the end, and at() throws.
    harness.run(benches.at(std::ranges::find(benches, name, &Bench::name) - benches.begin()));
    EXPECT_TRUE(driver.waitUntil([this] { return harness.hasBegun(); }));
  }

  // A test that expects a fault must empty the list before the run ends, or it fails here.
  ~BenchRun() { EXPECT_THAT(faults, testing::IsEmpty()); }

  Workbench& workbench() const { return harness.workbench(); }
  DesktopPlatform& platform() { return harness.phone().platform(); }

  /// Waits for a print that holds `part`.
  bool hasPrinted(std::string_view part) {
    // Searches everything printed since the start, so a line that came before the call counts too.
    const auto holdsPart = [part](const std::string& line) { return line.find(part) != std::string::npos; };
    return driver.waitUntil([&] { return std::ranges::any_of(prints, holdsPart); });
  }

  std::vector<std::string> prints;
  std::vector<std::string> faults;
  Harness harness;
  Driver driver;

 private:
  HarnessOptions scripted(HarnessOptions options) {
    // These settings replace whatever the caller passed, including its launch observer. The rest,
    // such as a data folder, is kept.
    options.searchEngineUrl.clear();
    options.installation.user = DesktopPlatform::User::Script;
    options.installation.windowWidth = 320;
    options.installation.launch.observe = [this](Frame& frame) {
      // The connections get copies of note, since it is local to this call. It holds a pointer to
      // the run, so the run must stay where it was built.
      const auto note = [this](const std::string& fault) { faults.push_back(fault); };
      frame.translations.missing.connect(frame, note);
      frame.stage.art().missing.connect(frame, note);
      frame.stage.typesetter().missingGlyph.connect(frame,
                                                    [note](const Paragraph& text) { note(text.text); });
      frame.loop.uncaughtError.connect(frame, [note](const UncaughtError& error) { note(error.message); });
    };
    return options;
  }

  Phone& openedPhone() {
    if (const auto fault = harness.open()) throw DriverError(*fault);
    return harness.phone();
  }
};

}  // namespace zelvo

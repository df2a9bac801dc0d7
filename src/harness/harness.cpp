/*
 * Opens the installation without its first scene, puts a workbench on the stage and lets one bench
 * run there. open() has to succeed before run(), since it makes the workbench that run() posts to,
 * and shoot() follows run(), whose posted work raises hasBegun_. If no data folder is given, a
 * scratch one is used, and its presence later decides whether sample data goes in before the
 * bench.
 */
#include "harness/harness.h"

#include "account/account.h"
#include "desktop/remote_control.h"
#include "frame/frame.h"
#include "harness/memory_analytics.h"
#include "harness/sample_data.h"

namespace zelvo {
namespace {

using RealClock = std::chrono::steady_clock;

constexpr Duration longestSetUp = 20s;
constexpr Duration shotDelay = 4100ms;
/// In real time: how long the whole shot may wait for requests and pages, and a page is given to paint.
constexpr Duration patience = 20s;
constexpr Duration webPaintTime = 400ms;

}  // namespace

// scratch_ must be set before installation_, because installationOptions() reads its path.
Harness::Harness(const HarnessOptions& options)
    : options_(options),
      scratch_(options.installation.dataFolder.empty() ? std::make_optional<ScratchFolder>() : std::nullopt),
      installation_(installationOptions()) {}

InstallationOptions Harness::installationOptions() const {
  InstallationOptions options = options_.installation;
  options.launch.noFirstScene = true;
  if (scratch_) {
    options.dataFolder = scratch_->path();
    options.launch.language = options.launch.language.value_or(Language::English);
    options.launch.tutorialOff = true;
    options.passwordCost = server::PasswordCost::Cheap;
    options.anyPort = true;
  }
  return options;
}

std::optional<std::string> Harness::open() {
  if (auto fault = installation_.open()) return fault;

  Loop& loop = phone().loop();
  // A service is built here only if the caller gave none; the harness then owns it.
  const OutsideWorld outside{options_.facebook ? *options_.facebook : facebook_.emplace(loop),
                             options_.socialActions ? *options_.socialActions : socialActions_.emplace(loop),
                             options_.installation.reach == Reach::Internet ? options_.searchEngineUrl : ""};
  Application& application = installation_.application();
  workbench_ = application.frame().stage.add<Workbench>(application, outside);
  application.frame().raiseBottomNavBarOverlay();
  if (options_.lowMemoryBound) phone().platform().watchMemory(*options_.lowMemoryBound);
  if (options_.meter) MemoryAnalytics::start(application.frame().stage, phone().renderer());
  return std::nullopt;
}

void Harness::run(const Bench& bench) {
  // The bench is copied, as the sample data may be finished only after run() has returned.
  const auto begin = [this, bench] {
    hasBegun_ = true;
    workbench_->run(bench);
  };
  phone().loop().post(workbench(),
                      [this, begin] { scratch_ ? installSampleData(workbench_->account, begin) : begin(); });
}

bool Harness::shoot(const Path& file) {
  RemoteControl remote(phone());
  Loop& loop = phone().loop();
  // The deadline is fixed once, when the lambda is made, so all frames draw on the same 20 s.
  const auto isAwaiting = [&, deadline = RealClock::now() + patience] {
    return (phone().engine().http.pendingCount() + phone().engine().files.pendingCount() > 0 ||
            remote.isLoadingPage()) &&
           RealClock::now() < deadline;
  };
  // Virtual time stands still while requests or a page are outstanding: advance(0ms) only runs
  // what is due, and one frame interval passes afterwards. A slow answer thus takes nothing from
  // the bench's 4.1 s.
  const auto runFrame = [&] {
    do {
      remote.processEvents(isAwaiting() ? 2ms : 0ms);
      loop.advance(0ms);
    } while (isAwaiting());
    loop.advance(Loop::frameInterval);
  };

  while (!hasBegun_ && loop.now() < longestSetUp) runFrame();
  for (const Duration end = loop.now() + shotDelay; loop.now() < end;) {
    runFrame();
    // Every frame is painted, as in a window, for the meter to count.
    remote.paint();
  }
  const auto painted = RealClock::now() + (remote.hasWebViews() ? webPaintTime : 0ms);
  while (RealClock::now() < painted) remote.processEvents(1ms);
  return remote.saveScreenshot(file);
}

}  // namespace zelvo

/*
 * Sends random events to the app in rounds and checks in between that it hasn't failed. Each turn
 * of run() looks at the screen, makes a move, lets time pass and asks for faults, and the checks
 * for a blocked screen or a missing way out follow at the end of rounds. look() has to come first
 * in a turn, since the move, record() and pause() all go by the sighting that it leaves. The dice
 * start from the seed and pauses advance the app's own loop, so that a run can be repeated.
 */
#include "script/monkey/monkey.h"

#include <fmt/format.h>

#include "engine/stage.h"
#include "frame/frame.h"
#include "script/monkey/scripted_page.h"
#include "script/monkey/stored_files.h"
#include "script/script_runner.h"

namespace zelvo {
namespace {

constexpr std::size_t eventsReported = 30;
constexpr int eventsBetweenRests = 200;
// With 200 moves to a round, the way out is tried about every 1200 moves.
constexpr int restsBetweenWaysOut = 6;
constexpr int eventsBetweenPaints = 100;
/// More than replies are ever held back for.
constexpr int mostCoveredLooks = 20;

constexpr double hurriedShare = 0.45;
constexpr Duration hurriedPauses[] = {0ms, 0ms, 16ms, 50ms, 120ms, 250ms, 400ms};
constexpr Duration pauseStep = 128ms;
constexpr Duration longestPause = 1500ms;

constexpr double cancelledShare = 0.1;
// The files are named by width alone, so no two sizes may have the same width.
constexpr Size photoSizes[] = {{320, 240}, {240, 320}, {640, 60}, {8, 8}};

}  // namespace

Monkey::Monkey(ScriptRunner& runner, unsigned seed, Watchdog::Clock::duration stillness)
    : runner_(runner),
      seed_(seed),
      stillness_(stillness),
      dice_(seed),
      lookout_(runner),
      logFile_(fmt::format("monkey-{}.log", seed)),
      log_(logFile_) {
  const Stage& stage = runner.frame().stage;
  for (const Size size : photoSizes) {
    const Path file = photos_ / fmt::format("{}.jpg", size.width);
    if (!stage.capture(stage, {0, 0, size.width, size.height}, 1).saveJpeg(file)) {
      throw DriverError("can't write " + file.string());
    }
  }
}

// Runs after a DriverError too, so the log outlives only a process that ends without unwinding.
// The surroundings must let go of the page maker, which holds this object, and of the photos,
// whose folder goes away with it.
Monkey::~Monkey() {
  removePath(logFile_);
  Surroundings& surroundings = runner_.phone().platform().surroundings();
  surroundings.makeWebControl = {};
  surroundings.photos.clear();
  surroundings.contacts.clear();
}

Driver& Monkey::driver() const {
  return runner_.driver();
}

void Monkey::run(int count) {
  const auto start = std::chrono::steady_clock::now();
  watchdog_.emplace(Watchdog::Options{.stillness = stillness_,
                                      .heading = fmt::format("With the seed {}", seed_),
                                      .eventsReported = eventsReported});
  try {
    for (int round = 1; events_ < count; ++round) {
      // A round ends at either limit: its own number of moves, or the total of events, which
      // record() counts.
      for (int move = 1; move <= eventsBetweenRests && events_ < count; ++move) {
        look();
        // The back key or a restart would take the monkey past a cover that never goes, and hide it.
        if (coveredLooks_ > mostCoveredLooks) checkNotBlocked();
        makeMove();
        if (move % eventsBetweenPaints == 0) driver().remote().paint();
        pause();
        runner_.checkFaults();
      }
      checkNotBlocked();
      // The second condition makes a short run end with the checks as well: with a count of 50,
      // the first round is cut off at 50 events and still gets them.
      if (round % restsBetweenWaysOut == 0 || events_ >= count) {
        checkWayOut();
        checkStoredFiles(runner_.frame().folders.documents);
      }
    }
    runner_.checkFaults();
  } catch (const DriverError& error) {
    // Put away before the report is built, as no more beats will come.
    watchdog_.reset();
    std::string report = fmt::format("With the seed {}, after these events:\n", seed_);
    for (const std::string& event : lastEvents_) report += "  " + event + '\n';
    throw DriverError(report + error.what() + '\n' + summary());
  }
  watchdog_.reset();
  const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
  fmt::print("Seed {}: {} events in {:.1f} s. {}\n", seed_, events_, time.count(), summary());
}

/// Anew before every event, since the pickers use their answers up and a restart brings a new phone.
void Monkey::furnishPhone() {
  Surroundings& surroundings = runner_.phone().platform().surroundings();
  surroundings.makeWebControl = [this](WebControl::Listener listener) {
    // Adding the events sent so far gives pages made at different points different seeds, which
    // are the same again in a repeated run.
    return std::make_unique<ScriptedPage>(runner_.phone().loop(), seed_ + events_, std::move(listener));
  };
  if (surroundings.photos.empty()) {
    // The entry is added in any case. About one in ten is left empty, as if the user had
    // cancelled.
    auto& photo = surroundings.photos.emplace_back();
    if (!dice_.chance(cancelledShare)) photo = photos_ / fmt::format("{}.jpg", dice_.oneOf(photoSizes).width);
  }
  if (surroundings.contacts.empty()) {
    auto& contact = surroundings.contacts.emplace_back();
    if (!dice_.chance(cancelledShare)) {
      contact = Contact{.phones = {"+46 555 0123"}, .emails = {"bo@example.com"}};
    }
  }
}

void Monkey::look() {
  furnishPhone();
  sighting_ = lookout_.look();
  reached_.insert(sighting_.screens.begin(), sighting_.screens.end());
  // One look that finds a control and no gear starts the count again.
  coveredLooks_ = sighting_.controls.empty() || sighting_.hasGear ? coveredLooks_ + 1 : 0;
}

// Expects a sighting that names a screen whenever it has controls, because front() needs an
// element.
void Monkey::record(const std::string& event) {
  const std::string screen = sighting_.controls.empty() ? "blocked" : sighting_.screens.front();
  lastEvents_.push_back(
      fmt::format("{} at {} ms, {}: {}", ++events_, runner_.phone().loop().now().count(), screen, event));
  // The flush at each line keeps the events in the file even if the app crashes right afterwards.
  log_ << lastEvents_.back() << std::endl;
  if (watchdog_) watchdog_->beat(lastEvents_.back());
  if (lastEvents_.size() > eventsReported) lastEvents_.pop_front();
}

void Monkey::pass(Duration time) {
  // Replies arrive only when the window system is given a turn, which the driver's waits do.
  if (events_ >= repliesDue_) driver().wait(0ms);
  runner_.phone().loop().advance(time);
  if (watchdog_) watchdog_->beat();
}

void Monkey::pause() {
  if (!sighting_.controls.empty() && dice_.chance(hurriedShare)) return pass(dice_.oneOf(hurriedPauses));
  const Loop& loop = runner_.phone().loop();
  const Duration end = loop.now() + longestPause;
  // Ends early once nothing moves and no timer is due within a step. At the longest it takes 12
  // steps, or 1536 ms, since 11 steps make only 1408.
  do {
    pass(pauseStep);
  } while (loop.now() < end && (loop.isMoving() || loop.hasTimerWithin(pauseStep)));
}

std::string Monkey::summary() const {
  return fmt::format("{} screens reached: {}", reached_.size(), fmt::join(reached_, " "));
}

}  // namespace zelvo

/*
 * Plays a tutorial step as a chain of coach marks inside one group that blocks touches, and stores
 * which steps have been shown. playTutorial looks the step up in the table and hands its list of
 * names to a Sequence, which adds one mark at a time and goes on when that mark reports that it is
 * done. The Sequence only views the names, so they have to stay where they are in the table while
 * it runs.
 */
#include "frame/tutorial.h"

#include <span>

#include "engine/engine.h"
#include "engine/stage.h"
#include "engine/transition.h"
#include "frame/coach_mark.h"
#include "frame/frame.h"
#include "frame/layout.h"
#include "frame/touch_overlay.h"
#include "frame/tutorial_screens.h"

namespace zelvo {
namespace {

/// Holds the switch of the whole tutorial.
constexpr const char* offKey = "state";
constexpr double fadeInStart = 0.2;
constexpr Duration fadeInTime = 250ms;

/// The coach marks of one step in turn. It blocks touches between them too.
class Sequence final : public Group {
 public:
  Sequence(Frame& frame, Lifetime owner, std::span<const std::string> screens, Callback onDone)
      : Group(frame.stage),
        frame_(frame),
        screens_(screens),
        onDone_(std::move(onDone)),
        owner_(std::move(owner)) {
    setId("tutorial");
    addTouchBlocker(*this);
  }

  void start() {
    showNext();
    removeWith(owner_, *this);
  }

 private:
  void showNext() {
    const std::string& name = screens_.front();
    // Taken off before the mark is made, so that screens_.empty() below is true for the last mark,
    // which alone hands its touch on. With two names the first mark gets false and the second
    // true.
    screens_ = screens_.subspan(1);
    auto& mark = add<CoachMark>(
        frame_,
        {.name = name, .handsOnTouch = screens_.empty(), .onDone = [this, &name] { proceedFrom(name); }});
    mark.setAlpha(fadeInStart);
    animate(mark, {.alpha = 1, .time = fadeInTime});
  }

  void proceedFrom(const std::string& name) {
    if (screens_.empty()) {
      remove();
      callIfSet(onDone_);
    } else {
      showNext();
    }
    // Listeners hear of a mark after its successor has been added or, at the last one, after
    // onDone_ has been called.
    frame_.tutorial.dismissed.emit(name);
  }

  Frame& frame_;
  std::span<const std::string> screens_;
  Callback onDone_;
  Scope owner_;
};

}  // namespace

// The reading thread gets its own copy of the folder's path and so doesn't reach into the frame.
Tutorial::Tutorial(Frame& frame)
    : frame_(frame),
      reading_(std::async(std::launch::async,
                          [folder = frame.folders.resource] { return readTutorialTable(folder); })),
      shown_(frame.folders, frame.engine.storage, "tutorial") {}

const TutorialTable& Tutorial::table() const {
  // The first call waits for the thread and rethrows what the reading threw. get() leaves the
  // future invalid, so later calls go straight to table_.
  if (reading_.valid()) table_ = reading_.get();
  return table_;
}

Group* Tutorial::playTutorial(Lifetime lifetime, const std::string& step, Callback onDone, Repeat repeat) {
  if (!lifetime.alive()) return nullptr;
  if (repeat == Repeat::Never) {
    if (getScreenState(step)) return nullptr;
    // Stored before the first mark appears, so a step that is left halfway counts as shown. A step
    // that the table lacks is stored too, since the lookup comes after.
    setScreenState(step, true);
  }
  const auto found = steps().find(step);
  if (found == steps().end() || found->second.empty()) return nullptr;
  // The platform's text control would stand over the coach mark.
  frame_.stage.dismissKeyboard();
  auto& sequence = frame_.stage.add<Sequence>(frame_, std::move(lifetime), found->second, std::move(onDone));
  sequence.start();
  return &sequence;
}

Group* Tutorial::playTutorial(Lifetime lifetime, int step, Callback onDone) {
  return playTutorial(std::move(lifetime), "step_" + std::to_string(step), std::move(onDone));
}

void Tutorial::setOn(bool on) {
  // The stored value is the reverse of `on`: setOn(false) writes true here and for each step, and
  // playTutorial then answers null unless it is told Repeat::Always.
  shown_.set(offKey, !on);
  for (const auto& [step, screens] : steps()) shown_.set(step, !on);
  shown_.save();
}

bool Tutorial::isOn() const {
  return !getScreenState(offKey);
}

void Tutorial::storeAgain() const {
  shown_.save();
}

void Tutorial::setScreenState(const std::string& step, bool shown) {
  shown_.set(step, shown);
  shown_.save();
}

}  // namespace zelvo

/*
 * Checks which callback the back key reaches and which phases an overlay goes through. Handlers
 * and overlays write to one shared log, whose order the tests compare. An open overlay takes a
 * place among the key controller's handlers just as a screen does, which is why the overlay
 * fixture builds on that of the back key.
 */
#include <gmock/gmock.h>

#include "engine/transition.h"
#include "frame/key_controller.h"
#include "frame/overlay_controller.h"
#include "support/frame_rig.h"

namespace zelvo {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

class BackKey : public FrameRig {
 protected:
  using FrameRig::FrameRig;

  void push(Lifetime lifetime, const std::string& name) {
    keys.setBack(std::move(lifetime), [this, name] { log.push_back(name); });
  }
  void press() { phone.platform().pressBack(); }

  KeyController& keys = frame.keyController;
  Log log;
};

TEST_F(BackKey, GoesToTheLatestHandlerThatIsStillThere) {
  Scope first, second, third;
  push(first, "first");
  push(second, "second");
  push(third, "third");
  second.end();
  EXPECT_EQ(keys.depth(), 2);
  press();
  third.end();
  press();
  EXPECT_THAT(log, ElementsAre("third", "first"));
}

// The first press starts an action, so the second is swallowed. After the reset, the wait is tied
// to a group instead, and removing that group ends it without another reset.
TEST_F(BackKey, WaitsForAnActionButNotForARemovedScreen) {
  push(scope, "back");
  press();
  press();
  EXPECT_EQ(log.size(), 1);

  keys.resetKeyAction();
  auto& screen = stage.add<Group>();
  keys.keyInAction(screen);
  press();
  EXPECT_EQ(log.size(), 1);
  screen.remove();
  press();
  EXPECT_EQ(log.size(), 2);
}

// The key closes the offer as well as opening it, so the third press only takes it away again.
TEST_F(BackKey, OffersToQuitWhenNothingIsOpen) {
  press();
  driver.tap("No");
  press();
  driver.expect("Quit Zelvo?");
  press();
  driver.expectNo("Quit Zelvo?");
  EXPECT_FALSE(surroundings.exitRequested);
  press();
  driver.tap("Yes");
  driver.settle();
  EXPECT_TRUE(surroundings.exitRequested);
}

// The default is set after the screen's handler and still gives way to it: it ranks below the
// others whatever its age.
TEST_F(BackKey, ADefaultHandlerTakesThePlaceOfTheOfferWhileItLasts) {
  Scope host, screen;
  push(screen, "screen");
  keys.setDefaultCallback(host, {}, [this] { log.push_back("default"); });
  press();
  screen.end();
  press();
  EXPECT_THAT(log, ElementsAre("screen", "default"));
  host.end();
  press();
  driver.expect("Quit Zelvo?");
}

class BackKeyOnApple : public BackKey {
 protected:
  BackKeyOnApple() : BackKey(deviceProfile("iphone")) {}
};

TEST_F(BackKeyOnApple, IsTakenAndIgnored) {
  push(scope, "back");
  // True means that the event was taken, even though no handler ran.
  EXPECT_TRUE(phone.platform().keyEvent.emit({}));
  EXPECT_THAT(log, testing::IsEmpty());
}

// Both animations take time, so a test can step in halfway through an entry or an exit.
class LoggingOverlay final : public Overlay {
 public:
  LoggingOverlay(Frame& frame, Log& log, Callback afterwards = {})
      : Overlay(frame), log_(log), afterwards_(std::move(afterwards)) {}

 private:
  void animateIn(Callback done) override { animate(*this, {.time = 200ms}, {}, std::move(done)); }
  void animateOut(Callback done) override { animate(*this, {.time = 300ms}, {}, std::move(done)); }
  void create() override { log_.push_back("create"); }
  void willShow() override { log_.push_back("willShow"); }
  void didShow() override { log_.push_back("didShow"); }
  void willHide() override { log_.push_back("willHide"); }
  void destroy() override { log_.push_back("destroy"); }
  void didHide() override {
    log_.push_back("didHide");
    callIfSet(afterwards_);
  }

  Log& log_;
  Callback afterwards_;
};

class Overlays : public BackKey {
 protected:
  Overlay* show(Callback afterwards = {}) {
    return frame.overlays.showOverlay<LoggingOverlay>(log, std::move(afterwards));
  }
};

// The first close falls into the entry and is ignored. Of the two after it, one starts the exit
// and the other changes nothing.
TEST_F(Overlays, GoThroughTheirPhasesAndCloseThemselvesOnlyAtRest) {
  Overlay* overlay = show();
  overlay->closeOverlay();
  driver.settle();
  overlay->closeOverlay();
  overlay->closeOverlay();
  driver.settle();
  EXPECT_THAT(log, ElementsAre("create", "willShow", "didShow", "willHide", "destroy", "didHide"));
  EXPECT_EQ(frame.overlays.current(), nullptr);
  EXPECT_EQ(keys.depth(), 0);
}

// Unlike closeOverlay(), the key works during the entry, so didShow is never logged.
TEST_F(Overlays, TheBackKeyCutsTheEntryShortAndThenGoesToTheScreen) {
  push(scope, "screen");
  show();
  press();
  driver.settle();
  press();
  EXPECT_THAT(log, ElementsAre("create", "willShow", "willHide", "destroy", "didHide", "screen"));
}

// A request made while one is open returns null but sends the open one away, and its didHide then
// opens the next.
TEST_F(Overlays, ASecondOpensOnlyOnceTheFirstHasGone) {
  Overlay* next = nullptr;
  show([&] { next = show(); });
  EXPECT_EQ(show(), nullptr);
  EXPECT_EQ(show(), nullptr);
  driver.settle();
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(next->isOpen());
  EXPECT_EQ(keys.depth(), 1);
}

// exitOverlay() destroys at once and skips didHide. What is left of the old exit must not take the
// new overlay's handler with it.
TEST_F(Overlays, OneThatIsRemovedWhileHidingLeavesTheNextAlone) {
  show();
  frame.overlays.hideOverlay();
  frame.overlays.exitOverlay();
  show();
  driver.settle();
  EXPECT_THAT(log, ElementsAre("create", "willShow", "willHide", "destroy", "create", "willShow", "didShow"));
  EXPECT_EQ(keys.depth(), 1);
}

}  // namespace
}  // namespace zelvo

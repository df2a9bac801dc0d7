/*
 * Exercises node lifetime, error handling and timing by advancing a loop by hand and checking what
 * ran and what was destroyed. Timers, transitions and listeners are tied to a node or a Scope, and
 * the tests end that owner to see its callbacks stop. Removed nodes are observed through a flag
 * set on destruction, which shows when an event has finished.
 */
#include <atomic>
#include <stdexcept>
#include <thread>

#include <gmock/gmock.h>

#include "engine/shapes.h"
#include "engine/transition.h"
#include "support/rig.h"

namespace zelvo {
namespace {

using testing::ElementsAre;

/// Says when it is destroyed.
class Witness final : public Group {
 public:
  Witness(Stage& stage, bool& destroyed) : Group(stage), destroyed_(destroyed) {
    add<Rectangle>({.size = {200, 200}, .at = {100, 100}});
  }
  ~Witness() override { destroyed_ = true; }

 private:
  // The flag is a local of the test body, whereas the stage belongs to the fixture and outlives
  // it. A Witness must therefore be destroyed before its test returns, or its destructor writes to
  // a dead variable.
  bool& destroyed_;
};

using Ownership = Rig;

TEST_F(Ownership, AHandlerMayRemoveItsOwnNodeWhichLivesUntilTheEventIsOver) {
  bool destroyed = false;
  auto& group = stage.add<Group>();
  auto& node = group.add<Witness>(destroyed);
  const Weak<Node> weak = node;
  int laterListeners = 0;
  node.touched.connect(node, [&](const TouchEvent&) {
    // Removing the parent empties the weak reference at once, but the node itself stays usable
    // until the tap has been handled.
    group.remove();
    EXPECT_FALSE(destroyed);
    EXPECT_FALSE(weak);
    node.setX(5);
    return false;
  });
  node.touched.connect(node, [&](const TouchEvent&) { return ++laterListeners > 0; });

  driver.tap(Point{100, 100});
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(laterListeners, 0);
}

TEST_F(Ownership, RemovingAGroupSilencesEverythingBelowItButMovingDoesNot) {
  auto& first = stage.add<Group>();
  auto& second = stage.add<Group>();
  auto& node = first.add<Group>();
  int calls = 0;
  loop.every(node, 100ms, [&] { ++calls; });
  // Inserting moves the node out of the first group, so its timer survives that group's removal
  // and fires at 100 and 200 ms.
  second.insert(node);
  first.remove();
  loop.advance(250ms);
  EXPECT_EQ(calls, 2);

  loop.eachFrame(node, [&] { ++calls; });
  animate(node, {.x = 10}, Easing::Linear, [&] { ++calls; });
  second.remove();
  loop.advance(1s);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(loop.timeToNextTick(), std::nullopt);
}

TEST_F(Ownership, ACompletionMayCancelAnotherThatIsDueOnTheSameFrame) {
  auto& node = stage.add<Group>();
  Transition second;
  bool secondDone = false;
  // The lambda holds the variable by reference, so it cancels the transition assigned to it on the
  // next line. Started first, this one completes first, and the other stops short of 100.
  animate(node, {.x = 100}, Easing::Linear, [&] { second.cancel(); });
  second = animate(node, {.y = 100}, Easing::Linear, [&] { secondDone = true; });
  loop.advance(1s);
  EXPECT_FALSE(secondDone);
  EXPECT_LT(node.y(), 100);
}

TEST_F(Ownership, AThrowingHandlerReachesTheErrorListenerAndTheLoopGoesOn) {
  struct Unusual {};
  std::vector<std::string> log;
  std::vector<std::string> origins;
  loop.uncaughtError.connect(scope, [&](const UncaughtError& error) {
    log.push_back(error.message);
    origins.push_back(error.origin);
  });
  loop.after(scope, 10ms, [] { throw std::logic_error("broken"); });
  // Not every library throws a std::exception.
  loop.after(scope, 10ms, [] { throw 42; });
  loop.after(scope, 10ms, [] { throw Unusual{}; });
  loop.after(scope, 10ms, [&] { log.emplace_back("next"); });
  // A plain Group cannot take a width, which is where the expected std::bad_cast comes from.
  animate(stage.add<Group>(), {.width = 5});
  loop.advance(1s);
  const std::string silent = "an exception that says nothing of itself";
  EXPECT_THAT(log, testing::UnorderedElementsAre("broken", silent, silent, "next", "std::bad_cast"));
  // Named as the source spells them, for a person to read in a report.
  EXPECT_THAT(origins, testing::IsSupersetOf({"std::logic_error", "int", "std::bad_cast"}));
  // The name of a local type includes its enclosing function, so only the ending is compared.
  EXPECT_THAT(origins, testing::Contains(testing::EndsWith("::TestBody()::Unusual")));

  // Each event ended, so the next one runs and destroys what it removes.
  bool destroyed = false;
  auto& witness = stage.add<Witness>(destroyed);
  loop.dispatch([&] { witness.remove(); });
  EXPECT_TRUE(destroyed);
}

TEST_F(Ownership, WithNoErrorListenerAnythingThrownTravelsOnAndTheEventStillEnds) {
  EXPECT_THROW(loop.dispatch([] { throw 42; }), int);
  bool destroyed = false;
  auto& witness = stage.add<Witness>(destroyed);
  loop.dispatch([&] { witness.remove(); });
  EXPECT_TRUE(destroyed);
}

using Time = Rig;

TEST_F(Time, TimersRunInOrderAtTheirOwnTimeAndTheDateFollows) {
  std::vector<Duration> times;
  const auto note = [&] { times.push_back(loop.now()); };
  const std::time_t date = loop.date();
  Scope replaced;
  loop.after(scope, 48h, note);
  loop.after(replaced.restart(), 5ms, note);
  // Restarting the scope drops the 5 ms timer, leaving 7 ms as the first time noted.
  loop.after(replaced.restart(), 7ms, note);
  loop.advance(49h);
  EXPECT_THAT(times, ElementsAre(7ms, 48h));
  EXPECT_EQ(loop.date() - date, 49 * 3600);
}

TEST_F(Time, ATransitionIsLinearOverHalfASecondUnlessToldOtherwise) {
  auto& node = stage.add<Rectangle>({.size = {10, 10}});
  animate(node, {.x = 100, .width = 20, .alpha = 0});
  // At 250 ms this has run 100 of its 200 ms: half way, squared by the easing, gives 0.25 and y =
  // 25. The linear one is at 250 of 500 ms, so x = 50.
  animate(node, {.y = 100, .time = 200ms, .delay = 150ms}, Easing::InQuad);
  loop.advance(250ms);
  EXPECT_EQ(node.position(), (Point{50, 25}));
  EXPECT_EQ(node.width(), 15);
  EXPECT_EQ(node.alpha(), 0.5);
}

TEST_F(Time, ARelativeSequenceEndsExactlyOnTime) {
  auto& node = stage.add<Group>(Point{10, 0});
  bool done = false;
  // The steps add up to 450 ms, and x goes 10, 600, 546, 552.
  animate(node,
          {{.x = 590, .time = 250ms, .relative = true},
           {.x = -54, .time = 125ms, .relative = true},
           {.x = 6, .time = 75ms, .relative = true}},
          Easing::InOutQuad, [&] { done = true; });
  loop.advance(449ms);
  EXPECT_FALSE(done);
  loop.advance(1ms);
  EXPECT_TRUE(done);
  EXPECT_EQ(node.x(), 552);
}

TEST(Deliveries, ComeFromAnotherThreadInTheirOrderEachAsAnEventOfItsOwn) {
  Loop loop(Loop::Clock::Virtual);
  Scope scope;
  std::vector<std::string> log;
  loop.uncaughtError.connect(scope, [&](const UncaughtError& error) { log.push_back(error.message); });
  std::atomic<int> wakes = 0;
  loop.setWake([&] { ++wakes; });
  {
    // Declared before the thread, so destroyed after it: the thread is joined first, then this
    // scope ends. Its delivery still wakes the loop but never runs.
    Scope gone;
    const std::jthread other([&] {
      loop.deliver(scope, [&] {
        log.emplace_back("first");
        throw std::runtime_error("the first threw");
      });
      loop.deliver(gone, [&] { log.emplace_back("after its lifetime"); });
      loop.deliver(scope, [&] { log.emplace_back("second"); });
    });
  }
  EXPECT_EQ(wakes, 3);
  EXPECT_EQ(loop.timeToNextTick(), 0ms);
  EXPECT_TRUE(log.empty()) << "a delivery waits for the loop's next tick";
  loop.advance(0ms);
  EXPECT_THAT(log, ElementsAre("first", "the first threw", "second"));
  // The callback refers to the counter, which is destroyed before the loop.
  loop.setWake({});
}

}  // namespace
}  // namespace zelvo

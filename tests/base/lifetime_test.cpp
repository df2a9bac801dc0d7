/*
 * Checks how the end of a Scope reaches everything tied to it: child scopes, clean-ups, guarded
 * callbacks and signal listeners. A Scope hands out Lifetimes, and ending or restarting it ends
 * those handed out before. The harder cases change or destroy a scope or signal while it is still
 * running its callbacks.
 */
#include "base/lifetime.h"

#include <gmock/gmock.h>

#include "base/signal.h"

namespace zelvo {
namespace {

using testing::ElementsAre;

TEST(Scope, EndsWithItsParentAndCannotRestartAfterIt) {
  Scope parent;
  Scope child(parent.lifetime());
  const Lifetime first = child.lifetime();
  const Lifetime second = child.restart();
  EXPECT_FALSE(first.alive());
  EXPECT_TRUE(second.alive());

  parent.end();
  EXPECT_FALSE(second.alive());
  EXPECT_FALSE(child.restart().alive());
}

TEST(Scope, RunsCleanUpsOnceInReverseEvenWhenOneDestroysTheScope) {
  std::vector<int> order;
  auto scope = std::make_unique<Scope>();
  const Lifetime lifetime = *scope;
  lifetime.onEnd([&] { order.push_back(1); });
  // Registered last, so it runs first, and it destroys the scope in the middle of end(). Clean-up
  // 1 must still run, and one added after the end runs at once.
  lifetime.onEnd([&] {
    order.push_back(2);
    scope.reset();
  });
  scope->end();
  lifetime.onEnd([&] { order.push_back(3); });
  EXPECT_THAT(order, ElementsAre(2, 1, 3));
}

TEST(Lifetime, GuardSilencesACallbackAfterTheEnd) {
  Scope scope;
  int sum = 0;
  const std::function<void(int)> add = scope.lifetime().guard([&](int number) { sum += number; });
  add(1);
  scope.end();
  add(10);
  EXPECT_EQ(sum, 1);
}

TEST(Signal, NewListenersWaitAndRemovedOnesAreSkipped) {
  Signal<> signal;
  Scope all;
  Scope doomed;
  std::string heard;
  // The first emit gives "ab": 'd' is skipped because its scope has just ended, and 'n' waits for
  // the next emit. The second adds "abn", while the 'n' connected during it waits again.
  signal.connect(all, [&] {
    heard += 'a';
    doomed.end();
    signal.connect(all, [&] { heard += 'n'; });
  });
  signal.connect(doomed, [&] { heard += 'd'; });
  signal.connect(all, [&] { heard += 'b'; });
  signal.emit();
  EXPECT_EQ(heard, "ab");
  signal.emit();
  EXPECT_EQ(heard, "ababn");
}

TEST(Signal, SurvivesAListenerThatDestroysIt) {
  auto signal = std::make_unique<Signal<>>();
  Scope scope;
  int calls = 0;
  // The emit under way must still reach the second listener after the signal is gone.
  signal->connect(scope, [&] { signal.reset(); });
  signal->connect(scope, [&] { ++calls; });
  signal->emit();
  EXPECT_EQ(calls, 1);
}

TEST(InputSignal, StopsAtTheListenerThatTakesTheEvent) {
  InputSignal<int> signal;
  Scope scope;
  int passed = 0;
  signal.connect(scope, [](int number) { return number > 0; });
  // Counts the event and declines it, as the count is never below 0. Only 0 gets here, since the
  // first listener takes 1.
  signal.connect(scope, [&](int) { return ++passed < 0; });
  EXPECT_TRUE(signal.emit(1));
  EXPECT_FALSE(signal.emit(0));
  EXPECT_EQ(passed, 1);
}

}  // namespace
}  // namespace zelvo

#include <future>
#include <mutex>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/rig.h"

namespace zelvo {
namespace {

using testing::ElementsAre;

class BackgroundWrites : public Rig {
 protected:
  /// Holds the writer on another file until the test lets go, so that what is written next waits.
  void holdTheWriter() {
    engine.files.write({.file = dataFolder / "held.txt",
                        .bytes = "held",
                        .check =
                            [this, held = held_.get_future().share()](const FileWrite& write) {
                              held.wait();
                              return note(write);
                            }},
                       scope, {});
  }
  void letGo() { held_.set_value(); }
  void settle() {
    ASSERT_TRUE(driver.waitUntil([&] { return engine.files.pendingCount() == 0; }));
  }

  /// As a check: notes what is about to be written.
  bool note(const FileWrite& write) {
    const std::scoped_lock lock(mutex_);
    performed_.push_back(write.bytes);
    return true;
  }
  std::vector<std::string> performed() {
    const std::scoped_lock lock(mutex_);
    return performed_;
  }
  FileWrite writeOf(const std::string& bytes) {
    return {.file = file, .bytes = bytes, .check = [this](const FileWrite& write) { return note(write); }};
  }

  Path file = dataFolder / "App-1/record.txt";

 private:
  std::promise<void> held_;
  std::mutex mutex_;
  std::vector<std::string> performed_;
};

TEST_F(BackgroundWrites, GoInOrderAndANewerOneOvertakesThoseThatWait) {
  ASSERT_TRUE(writeFile(file, "old"));
  holdTheWriter();
  std::vector<std::string> outcomes;
  for (const char* bytes : {"first", "second", "third"}) {
    engine.files.write(writeOf(bytes), scope, [&, bytes](WriteResult written) {
      outcomes.push_back(fmt::format("{} {}", bytes, static_cast<bool>(written)));
    });
  }
  bool waited = false;
  engine.files.afterWrites(file, scope, [&] {
    waited = true;
    EXPECT_EQ(outcomes.size(), 3u) << "a wait ends after the writes that came before it";
  });
  EXPECT_TRUE(engine.files.isWriting(file));
  EXPECT_EQ(engine.files.read(file), "third");
  EXPECT_EQ(readFile(file), "old");
  EXPECT_TRUE(outcomes.empty()) << "a completion must not run inside the call";

  letGo();
  settle();
  EXPECT_THAT(performed(), ElementsAre("held", "third"));
  EXPECT_THAT(outcomes, ElementsAre("first true", "second true", "third true"));
  EXPECT_TRUE(waited);
  EXPECT_FALSE(engine.files.isWriting(file));
  EXPECT_EQ(engine.files.read(file), "third");
}

TEST_F(BackgroundWrites, ReportFailuresAndNothingOnceTheirLifetimeHasEnded) {
  ASSERT_TRUE(writeFile(file, "old"));
  std::optional<bool> refused, blocked;
  engine.files.write({.file = file, .bytes = "new", .check = [](const FileWrite&) { return false; }}, scope,
                     [&](WriteResult written) { refused = static_cast<bool>(written); });
  settle();
  engine.files.write({.file = dataFolder / "App-1", .bytes = "a folder is in the way"}, scope,
                     [&](WriteResult written) { blocked = static_cast<bool>(written); });
  {
    Scope gone;
    engine.files.write(writeOf("unheard"), gone,
                       [](WriteResult) { ADD_FAILURE() << "its lifetime has ended"; });
  }
  settle();
  EXPECT_EQ(refused, false);
  EXPECT_EQ(blocked, false);
  EXPECT_EQ(readFile(file), "unheard");
}

TEST_F(BackgroundWrites, TakeWorkAfterTheWritesBeforeItAndReportItOnTheLoop) {
  ASSERT_TRUE(writeFile(file, "old"));
  holdTheWriter();
  engine.files.write(writeOf("saved"), scope, {});
  // The job writes these on the writer's thread; they are read once its completion has come.
  std::optional<std::string> seen;
  std::thread::id worker;
  bool done = false;
  engine.files.process(
      [&] {
        seen = readFile(file);
        worker = std::this_thread::get_id();
      },
      scope, [&] { done = true; });
  {
    Scope gone;
    engine.files.process([] {}, gone, [] { ADD_FAILURE() << "its lifetime has ended"; });
  }
  std::vector<std::string> errors;
  loop.uncaughtError.connect(scope, [&](const UncaughtError& error) { errors.push_back(error.message); });
  engine.files.process([] { throw std::runtime_error("no room"); }, scope,
                       [] { ADD_FAILURE() << "a job that threw has no outcome"; });
  EXPECT_EQ(engine.files.pendingCount(), 5);
  EXPECT_FALSE(done) << "a completion must not run inside the call";

  letGo();
  settle();
  EXPECT_TRUE(done);
  EXPECT_EQ(seen, "saved") << "a job comes after the writes asked for before it";
  EXPECT_NE(worker, std::this_thread::get_id());
  EXPECT_THAT(errors, ElementsAre("no room")) << "what a job throws reaches the loop";
}

TEST_F(BackgroundWrites, AreAllOnDiskOnceTheWriterIsGone) {
  Loop loop(Loop::Clock::Virtual);
  auto writer = std::make_unique<BackgroundFiles>(loop);
  const std::string large(4 << 20, 'x');
  for (int number = 0; number < 20; ++number) {
    writer->write({.file = dataFolder / fmt::format("{}.txt", number), .bytes = large}, {}, {});
  }
  writer.reset();
  for (int number = 0; number < 20; ++number) {
    EXPECT_EQ(readFile(dataFolder / fmt::format("{}.txt", number)), large) << number;
  }
}

}  // namespace
}  // namespace zelvo

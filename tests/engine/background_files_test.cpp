/*
 * Exercises the engine's background file writer, which performs writes and jobs on a thread of its
 * own and reports their completions on the loop. A test usually holds the writer inside the check
 * of one write, queues more work behind it, looks at the state in between, then lets go and runs
 * the loop until nothing is pending. Checks run on the writer's thread, so what they record is
 * shared with the test under a mutex. Errors that reach the loop are gathered and fail the test at
 * its end unless it has said that it expects them.
 */
#include <algorithm>
#include <deque>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/rig.h"

namespace zelvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A test looks for this function's name in a stack trace, so it must keep a frame of its own and
// not be inlined.
[[gnu::noinline]] void makeRoom() {
  throw std::runtime_error("no room");
}

// This name must be absent from the same trace. Inlined, it would be absent for the wrong reason.
[[gnu::noinline]] void failOnTheLoop() {
  throw std::logic_error("unrelated");
}

/// Holds a check on the writer's thread until the test opens it, or until the test is over.
class Gate {
 public:
  ~Gate() { open(); }
  void open() {
    // Setting a promise twice throws, and the destructor opens a gate that the test may have
    // opened already, so later calls do nothing.
    if (!std::exchange(opened_, true)) promise_.set_value();
  }
  void pass() const { future_.wait(); }

 private:
  std::promise<void> promise_;
  // Made from promise_, so it has to be declared after it.
  std::shared_future<void> future_ = promise_.get_future().share();
  bool opened_ = false;
};

class BackgroundWrites : public Rig {
 protected:
  BackgroundWrites() {
    loop.uncaughtError.connect(scope, [this](const UncaughtError& error) { errors.push_back(error); });
  }
  ~BackgroundWrites() override {
    // A check still held would keep the writer, and so the phone, from going.
    for (Gate& gate : gates_) gate.open();
  }
  void TearDown() override {
    // The message is evaluated when the expectation fails, and then there is at least one error,
    // so front() has something to return.
    EXPECT_TRUE(expectsErrors || errors.empty()) << errors.front().message;
    Rig::TearDown();
  }

  /// Holds the writer on another file until the test lets go, so that what is written next waits.
  void holdTheWriter() { engine.files.write(heldWriteOf(dataFolder / "held.txt", "held", held_), scope, {}); }
  void letGo() { held_.open(); }
  // A failed ASSERT here leaves this function but not the test that called it, which goes on with
  // its own checks.
  void settle() {
    ASSERT_TRUE(driver.waitUntil([&] { return engine.files.pendingCount() == 0; }));
  }
  /// Runs the loop until `condition` holds, even while a write is held under way.
  bool runUntil(const std::function<bool()>& condition) {
    // The deadline is on the real clock because the writer's thread runs in real time. The short
    // sleep gives that thread a chance to get on, while the loop is moved on by hand.
    for (const auto end = std::chrono::steady_clock::now() + 10s; !condition();) {
      if (std::chrono::steady_clock::now() > end) return false;
      driver.remote().processEvents();
      loop.advance(1ms);
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

  /// As a check: notes what is about to be written.
  bool note(const FileWrite& write) {
    const std::scoped_lock lock(mutex_);
    performed_.push_back(write.bytes);
    return true;
  }
  // Returns a copy, so that the caller can compare it after the lock is gone.
  std::vector<std::string> performed() {
    const std::scoped_lock lock(mutex_);
    return performed_;
  }
  // The check records the bytes and lets the write proceed. A write that is overtaken before its
  // check runs therefore leaves no trace in performed().
  FileWrite writeOf(const std::string& bytes) {
    return {.file = file, .bytes = bytes, .check = [this](const FileWrite& write) { return note(write); }};
  }
  /// A write that stays under way, its check begun, until the test opens `gate`.
  FileWrite heldWriteOf(Path target, const std::string& bytes, const Gate& gate) {
    // The gate is captured by reference and must outlive the check, which is why the fixture owns
    // the gates and not the tests.
    return {.file = std::move(target), .bytes = bytes, .check = [this, &gate](const FileWrite& write) {
              {
                // The lock ends with this block, before the wait. Held any longer, it would block
                // begun() on the test's thread, and note() would then lock the same mutex a second
                // time.
                const std::scoped_lock lock(mutex_);
                begun_ = write.bytes;
              }
              gate.pass();
              return note(write);
            }};
  }
  // A deque leaves its elements in place as it grows, so references to earlier gates stay valid.
  Gate& newGate() { return gates_.emplace_back(); }
  /// The bytes of the held write whose check began last.
  std::string begun() {
    const std::scoped_lock lock(mutex_);
    return begun_;
  }
  std::vector<std::string> errorMessages() const {
    std::vector<std::string> messages(errors.size());
    std::ranges::transform(errors, messages.begin(), &UncaughtError::message);
    return messages;
  }

  Path file = dataFolder / "App-1/record.txt";
  std::vector<UncaughtError> errors;
  bool expectsErrors = false;

 private:
  Gate held_;
  std::deque<Gate> gates_;
  std::mutex mutex_;
  std::vector<std::string> performed_;
  std::string begun_;
};

// Three writes of one file wait behind the held one. The last takes the place of the other two, so
// the file is written once, yet all three callers hear that outcome in the order in which they
// asked.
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
  // A read through the engine sees the newest waiting bytes, while the disk still has the old
  // ones.
  EXPECT_EQ(engine.files.read(file), "third");
  EXPECT_EQ(readFile(file), "old");
  EXPECT_TRUE(outcomes.empty()) << "a completion must not run inside the call";

  letGo();
  settle();
  // The held write notes itself too, so it comes first; "first" and "second" never reached their
  // checks.
  EXPECT_THAT(performed(), ElementsAre("held", "third"));
  EXPECT_THAT(outcomes, ElementsAre("first true", "second true", "third true"));
  EXPECT_TRUE(waited);
  EXPECT_FALSE(engine.files.isWriting(file));
  EXPECT_EQ(engine.files.read(file), "third");
}

TEST_F(BackgroundWrites, ReportFailuresAndNothingOnceTheirLifetimeHasEnded) {
  ASSERT_TRUE(writeFile(file, "old"));
  std::optional<bool> refused, blocked;
  // A check that returns false refuses the write, and the caller is told of a failure.
  engine.files.write({.file = file, .bytes = "new", .check = [](const FileWrite&) { return false; }}, scope,
                     [&](WriteResult written) { refused = static_cast<bool>(written); });
  settle();
  // The first line of the test made App-1 a folder, as the parent of record.txt, so it can't be
  // written as a file.
  engine.files.write({.file = dataFolder / "App-1", .bytes = "a folder is in the way"}, scope,
                     [&](WriteResult written) { blocked = static_cast<bool>(written); });
  {
    Scope gone;
    // The scope ends before the loop runs again. That silences the completion but doesn't cancel
    // the write, whose bytes must still reach the disk.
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
  expectsErrors = true;
  bool toldOfThrow = false;
  // The job throws, and its completion still runs. The error is delivered after that, so the list
  // is still empty inside the completion.
  engine.files.process(&makeRoom, scope, [&] {
    EXPECT_TRUE(errors.empty()) << "what a job threw comes after its completion";
    toldOfThrow = true;
  });
  // The held write, the write of "saved" and the three jobs make five.
  EXPECT_EQ(engine.files.pendingCount(), 5);
  EXPECT_FALSE(done) << "a completion must not run inside the call";

  letGo();
  settle();
  EXPECT_TRUE(done);
  EXPECT_TRUE(toldOfThrow) << "its caller must learn that the job is over";
  EXPECT_EQ(seen, "saved") << "a job comes after the writes asked for before it";
  EXPECT_NE(worker, std::this_thread::get_id());
  EXPECT_THAT(errorMessages(), ElementsAre("no room")) << "what a job throws reaches the loop";
}

TEST_F(BackgroundWrites, ReportWhereAJobThrewAndNotWhereTheLoopLastThrew) {
  expectsErrors = true;
  holdTheWriter();
  engine.files.process(&makeRoom, scope, {});
  // Thrown and caught on the test's thread while the job still waits. If the trace were that of
  // the loop's own last throw, it would name this function.
  EXPECT_THROW(failOnTheLoop(), std::logic_error);
  letGo();
  settle();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0].stackTrace, HasSubstr("makeRoom"));
  EXPECT_THAT(errors[0].stackTrace, Not(HasSubstr("failOnTheLoop")));
}

// Writes, waits and jobs are each queued in pairs, where the first completion throws and the
// second must still run. "a" is overtaken by "b", so those two completions follow from a single
// write.
TEST_F(BackgroundWrites, OneCompletionThatThrowsKeepsNoOtherFromRunning) {
  expectsErrors = true;
  holdTheWriter();
  std::vector<std::string> heard;
  engine.files.write(writeOf("a"), scope, [](WriteResult) { throw std::runtime_error("a's completion"); });
  engine.files.write(writeOf("b"), scope, [&](WriteResult written) {
    heard.push_back(fmt::format("b {}", static_cast<bool>(written)));
  });
  engine.files.afterWrites(file, scope, [] { throw std::runtime_error("the first wait"); });
  engine.files.afterWrites(file, scope, [&] { heard.emplace_back("the second wait"); });
  engine.files.process([] {}, scope, [] { throw std::runtime_error("a job's completion"); });
  engine.files.process([] {}, scope, [&] { heard.emplace_back("the next job"); });
  letGo();
  EXPECT_TRUE(runUntil([&] { return heard.size() == 3; }));
  EXPECT_THAT(heard, ElementsAre("b true", "the second wait", "the next job"));
  EXPECT_THAT(errorMessages(), ElementsAre("a's completion", "the first wait", "a job's completion"));
  EXPECT_EQ(engine.files.pendingCount(), 0);
}

TEST_F(BackgroundWrites, AWaitEndsOnceTheWritesBeforeItHaveReportedWhateverComesAfter) {
  Gate& first = newGate();
  Gate& second = newGate();
  std::vector<std::string> heard;
  const auto hear = [&](const std::string& what) {
    return [&, what](WriteResult) { heard.push_back(what); };
  };
  engine.files.write(heldWriteOf(file, "first", first), scope, hear("first"));
  // Under way, so that the next write of the file can't take its place.
  ASSERT_TRUE(runUntil([&] { return begun() == "first"; }));
  engine.files.afterWrites(file, scope, [&] { heard.emplace_back("the wait"); });
  // The first write has begun its check and can't be overtaken, so both are performed. The wait
  // asked for between them belongs to the first alone.
  engine.files.write(heldWriteOf(file, "second", second), scope, hear("second"));
  engine.files.afterWrites(file, scope, [&] { heard.emplace_back("the later wait"); });
  first.open();
  EXPECT_TRUE(runUntil([&] { return heard.size() == 2; }));
  // Gives the later completions time to turn up if they were going to come too early.
  loop.advance(10ms);
  EXPECT_THAT(heard, ElementsAre("first", "the wait")) << "the second write is still under way";
  EXPECT_TRUE(engine.files.isWriting(file));

  second.open();
  settle();
  EXPECT_THAT(heard, ElementsAre("first", "the wait", "second", "the later wait"));
  EXPECT_EQ(readFile(file), "second");
}

// The second write overtakes the first, so both completions follow one write. The file counts as
// being written during the first of them, and no longer during the second.
TEST_F(BackgroundWrites, AFileIsBeingWrittenUntilItsLastCompletionHasBegun) {
  holdTheWriter();
  std::vector<std::string> heard;
  engine.files.write(writeOf("first"), scope, [&](WriteResult) {
    heard.push_back(fmt::format("first, and still writing: {}", engine.files.isWriting(file)));
  });
  engine.files.write(writeOf("second"), scope, [&](WriteResult) {
    heard.push_back(fmt::format("second, and still writing: {}", engine.files.isWriting(file)));
  });
  letGo();
  settle();
  EXPECT_THAT(heard, ElementsAre("first, and still writing: true", "second, and still writing: false"));
  EXPECT_FALSE(engine.files.isWriting(file));
}

TEST_F(BackgroundWrites, AWriteWhoseCheckThrowsFailsAndTheWriterGoesOn) {
  expectsErrors = true;
  ASSERT_TRUE(writeFile(file, "old"));
  std::optional<bool> broken, next;
  // The return type is spelled out because a lambda that does nothing but throw would be deduced
  // to return void.
  engine.files.write(
      {.file = file, .bytes = "new", .check = [](const FileWrite&) -> bool { throw std::bad_alloc(); }},
      scope, [&](WriteResult written) { broken = static_cast<bool>(written); });
  engine.files.write({.file = dataFolder / "next.txt", .bytes = "next"}, scope,
                     [&](WriteResult written) { next = static_cast<bool>(written); });
  settle();
  EXPECT_EQ(broken, false);
  EXPECT_EQ(readFile(file), "old");
  EXPECT_EQ(next, true);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0].message, HasSubstr("bad_alloc"));
}

// Destroying the writer must finish the writes still queued. The loop here is the test's own and
// is never run, so nothing but the destructor can be waited for.
TEST_F(BackgroundWrites, AreAllOnDiskOnceTheWriterIsGone) {
  Loop loop(Loop::Clock::Virtual);
  auto writer = std::make_unique<BackgroundFiles>(loop);
  // 4 << 20 is 4 MiB, so twenty files come to 80 MiB, enough that some are likely to be waiting
  // still when the writer goes.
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

/*
 * Shares one database connection among threads. A Turn locks the store and begins a transaction,
 * which ends in a commit or is rolled back by `pause` or the destructor. A thread of the store's
 * takes such a turn at an interval to move the counted views from memory to the database.
 * `keepErrorReport` takes no turn itself, so its caller has to hold one and commit it.
 */
#include "server/store/store.h"

#include <condition_variable>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "base/text.h"
#include "server/local_backend.h"
#include "server/mail_message.h"
#include "server/secrets.h"
#include "server/store/database.h"

namespace zelvo::server {
namespace {

constexpr int keptReports = 200;
// In bytes, 8192, for each of a report's three texts.
constexpr std::size_t reportTextLimit = 8 << 10;

}  // namespace

// The lock comes before the transaction, since a connection can have only one open at a time.
Store::Turn::Turn(Store& store, Durability durability)
    : lock_(store.mutex_), database_(*store.database_), commits_(store.commits_), durability_(durability) {
  begin();
}

Store::Turn::~Turn() {
  // A paused turn has neither lock nor transaction, so there is nothing to undo. A failed commit
  // leaves `committed_` false and is rolled back here.
  if (lock_.owns_lock() && !committed_) {
    database_.connection().tryExec("ROLLBACK");
    endDurability();
  }
}

// The setting belongs to the connection, not to the turn, so it has to be put back while the lock
// is still held, or the next turn would inherit it.
void Store::Turn::endDurability() {
  if (durability_ == Durability::Later) database_.connection().tryExec("PRAGMA synchronous = FULL");
}

void Store::Turn::begin() {
  // Outside the transaction, where alone SQLite lets it change.
  if (durability_ == Durability::Later) database_.run("PRAGMA synchronous = NORMAL");
  try {
    database_.run("BEGIN");
  } catch (...) {
    endDurability();
    throw;
  }
  // SQLite's count of rows changed since the connection opened. `pause` compares it to learn
  // whether this turn has written.
  changesBefore_ = database_.connection().getTotalChanges();
}

void Store::Turn::commit() {
  // Counted first, so that what was read before goes stale even should the commit fail half-way.
  ++commits_;
  database_.run("COMMIT");
  committed_ = true;
  endDurability();
}

void Store::Turn::pause() {
  // A count of 120 at the beginning and 121 now means that a row was changed, which the rollback
  // below would silently lose.
  if (committed_ || database_.connection().getTotalChanges() != changesBefore_) {
    throw std::logic_error("a turn that has written can't let go of the store");
  }
  database_.run("ROLLBACK");
  endDurability();
  lock_.unlock();
}

// Begins a new transaction, so what was read before the pause may be out of date; `Store::commits`
// tells whether another turn has committed since.
void Store::Turn::resume() {
  lock_.lock();
  begin();
}

Store::Store(const BackendOptions& options, std::string publicUrl)
    : database_(std::make_unique<Database>(options.dataFolder)),
      addresses(std::move(publicUrl)),
      outbox(options.dataFolder / "outbox"),
      accounts(*database_, options.passwordCost, options.resetLinkLifetime),
      apps(*database_),
      pictures(*database_, options.dataFolder / "pictures"),
      viewWriter_([this, interval = options.viewWritingInterval](const std::stop_token& stop) {
        writeViewsEvery(interval, stop);
      }) {}

Store::~Store() {
  viewWriter_.request_stop();
  // Joined here rather than by its own destructor, so that the last writing below comes after the
  // thread's. An exception mustn't leave a destructor, hence the catch.
  viewWriter_.join();
  try {
    writeCountedViews();
  } catch (const std::exception& error) {
    fmt::print(stderr, "The backend couldn't write the views it counted last: {}\n", error.what());
  }
}

void Store::writeCountedViews() {
  // A crash of the process loses none of them, and one of the system only those since the last sync, which
  // a sign-in, an upload or a checkpoint makes.
  Turn turn(*this, Turn::Durability::Later);
  const ViewTally::Counts written = apps.writeCountedViews();
  // The turn is rolled back without a commit, so `commits` doesn't rise and what others have read
  // still counts as current.
  if (written.empty()) return;
  try {
    turn.commit();
  } catch (...) {
    // Only a failed commit gets here, as `Apps::writeCountedViews` puts its counts back itself
    // when a statement fails.
    apps.keepUnwritten(written);
    throw;
  }
}

void Store::writeViewsEvery(std::chrono::milliseconds interval, const std::stop_token& stop) {
  // Guards no data: the condition variable needs a lock to wait with.
  std::mutex mutex;
  std::condition_variable_any stopped;
  std::unique_lock lock(mutex);
  bool failing = false;
  // Yields false when the interval has passed, which runs the body, and true as soon as a stop is
  // requested, which ends the loop without waiting out the interval.
  while (!stopped.wait_for(lock, stop, interval, [&] { return stop.stop_requested(); })) {
    try {
      writeCountedViews();
      if (std::exchange(failing, false))
        fmt::print(stderr, "The backend writes the views it counts again.\n");
    } catch (const std::exception& error) {
      // Once for each run of failures: pages are served all the same, and their views kept to be written.
      if (!std::exchange(failing, true)) {
        fmt::print(stderr, "The backend can't write the views it counts, and keeps them for later: {}\n",
                   error.what());
      }
    }
  }
}

void Store::keepErrorReport(const ErrorReport& report) {
  database_->run("INSERT INTO error_reports (time, message, stack_trace, system) VALUES (?, ?, ?, ?)",
                 currentTime(), cutToBytes(report.message, reportTextLimit),
                 cutToBytes(report.stackTrace, reportTextLimit), cutToBytes(report.system, reportTextLimit));
  // The row just added has the highest id. If that is 1000, ids up to 800 go and the 200 from 801
  // remain.
  database_->run("DELETE FROM error_reports WHERE id <= last_insert_rowid() - ?", keptReports);
}

void Store::postMail(const std::string& to, std::string_view subject, std::string_view text) const {
  // The random part keeps two mails of the same second in separate files.
  const Path file = outbox / fmt::format("{}-{}.eml", currentTime(), randomKey().substr(0, 8));
  const std::string domain = mailDomainOf(addresses.root());
  const std::string mail = writtenMail({.from = "Zelvo <no-reply@" + domain + ">",
                                        .to = to,
                                        .subject = std::string(subject),
                                        .text = std::string(text),
                                        .time = currentTime(),
                                        .id = randomKey() + "@" + domain});
  if (!writeFile(file, mail, FileAccess::OwnerOnly)) throw std::runtime_error("the outbox can't be written");
}

}  // namespace zelvo::server

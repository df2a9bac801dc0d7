// Everything that the backend keeps. Requests arrive on many threads and take turns at it.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "server/addresses.h"
#include "server/attempts.h"
#include "server/store/accounts.h"
#include "server/store/apps.h"
#include "server/store/pictures.h"

namespace zelvo::server {

struct BackendOptions;

struct ErrorReport {
  std::string message;
  std::string stackTrace;
  std::string system;
};

class Store {
  // Declared first, because the public members below are built on it.
  std::unique_ptr<Database> database_;
  std::mutex mutex_;
  std::atomic<std::uint64_t> commits_ = 0;

 public:
  /// One request's turn: a lock and a transaction. What isn't committed is undone. Hold it only around
  /// the database: slow work of a request (a password's hash, a picture) belongs outside it.
  class Turn {
   public:
    /// How soon what a turn commits is on the disk.
    enum class Durability {
      /// Before its commit returns.
      Synced,
      /// With the next turn that syncs, or the next checkpoint: a crash of the process loses nothing of it,
      /// one of the system may. For what only counts, such as views, so that its turn holds the store for no
      /// wait on the disk.
      Later,
    };

    explicit Turn(Store& store, Durability durability = Durability::Synced);
    ~Turn();

    void commit();
    /// Lets other requests have the store until `resume`. Only a turn that has written nothing yet may
    /// pause, since what it read is let go too.
    void pause();
    void resume();

   private:
    void begin();

    /// Back to the store's own durability, once this turn's is done with.
    void endDurability();

    std::unique_lock<std::mutex> lock_;
    Database& database_;
    std::atomic<std::uint64_t>& commits_;
    Durability durability_;
    int changesBefore_ = 0;
    bool committed_ = false;
  };

  /// Throws when the data folder can't be used.
  Store(const BackendOptions& options, std::string publicUrl);
  /// Writes the views counted since they were last written.
  ~Store();

  /// How many turns have committed, from any thread: what was read while it stays the same still holds.
  std::uint64_t commits() const { return commits_; }

  /// Writes the views that `apps` counted in memory, in a turn of its own, and throws when they can't be:
  /// then they are kept for the next time. A thread of the store's does this at the options' interval.
  void writeCountedViews();

  /// Only the latest reports are kept, since anyone may send one.
  void keepErrorReport(const ErrorReport& report);
  /// The backend sends no mail: each message becomes a file in the outbox folder.
  void postMail(const std::string& to, std::string_view subject, std::string_view text) const;

  const Addresses addresses;
  const Path outbox;
  Accounts accounts;
  Apps apps;
  Pictures pictures;
  Limits limits;

 private:
  void writeViewsEvery(std::chrono::milliseconds interval, const std::stop_token& stop);

  // Last, so that it has ended before what it uses is destroyed.
  std::jthread viewWriter_;
};

}  // namespace zelvo::server

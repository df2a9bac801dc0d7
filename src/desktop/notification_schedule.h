// The local notifications that are still to come, kept in a file so that they survive a restart.
#pragma once

#include <ctime>
#include <map>
#include <string>

#include "base/data_table.h"
#include "engine/background_files.h"
#include "engine/platform.h"
#include "engine/retrying_files.h"

namespace zelvo {

class NotificationSchedule {
 public:
  NotificationSchedule(Loop& loop, Path file, Platform& platform);

  std::string add(Duration delay, Notification notification);
  void cancel(const std::string& id);
  /// Soonest first.
  std::vector<Notification> pending() const;
  /// How many writes of the file have yet to call back.
  int pendingWrites() const { return writer_.pendingCount(); }

  /// Tells of each write of the file that failed. The schedule stays whole here, and is written again as the
  /// app's own files are.
  Signal<WriteResult>& saveFailed() { return files_.failed; }
  Signal<>& savedAgain() { return files_.safeAgain; }

  /// One that fell due while the app wasn't running comes soon after the start, as not in the foreground.
  Signal<const Notification&> due;

 private:
  struct Entry {
    std::string id;
    Notification notification;
  };

  void load();
  void save() const;
  void awaitNext();

  Loop& loop_;
  /// The schedule changes with every change of an app's date, often in a frame that has enough to do.
  BackgroundFiles writer_;
  RetryingFiles files_;
  DataTable table_;
  std::multimap<std::time_t, Entry> entries_;
  long long lastId_ = 0;
  Scope timer_;
};

}  // namespace zelvo

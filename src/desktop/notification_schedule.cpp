/*
 * Keeps notifications by due date, mirrors them to a file and emits each one when its time comes.
 * A single timer waits for the soonest entry, so every change to the entries is followed by save()
 * and awaitNext().
 */
#include "desktop/notification_schedule.h"

#include "base/json.h"

namespace zelvo {

NotificationSchedule::NotificationSchedule(Loop& loop, Path file, Platform& platform)
    : loop_(loop),
      writer_(loop),
      files_(loop, writer_, platform),
      table_(std::move(file), DataTable::Form::Plain, files_) {
  load();
  awaitNext();
}

std::string NotificationSchedule::add(Duration delay, Notification notification) {
  std::string id = std::to_string(++lastId_);
  // Dates are whole seconds, and rounding up keeps a notification from coming early: a delay of
  // 1.5 seconds at date 1000 gives 1002.
  entries_.emplace(loop_.date() + std::chrono::ceil<std::chrono::seconds>(delay).count(),
                   Entry{id, std::move(notification)});
  save();
  awaitNext();
  return id;
}

void NotificationSchedule::cancel(const std::string& id) {
  // An unknown id, or one already delivered, leaves the file and the timer alone.
  if (std::erase_if(entries_, [&](const auto& entry) { return entry.second.id == id; }) == 0) return;
  save();
  awaitNext();
}

std::vector<Notification> NotificationSchedule::pending() const {
  std::vector<Notification> notifications;
  for (const auto& [date, entry] : entries_) notifications.push_back(entry.notification);
  return notifications;
}

void NotificationSchedule::load() {
  const Json stored = table_.load().value_or(Json());
  // Counting goes on from the stored number, so an id handed out in an earlier run isn't given to
  // a new notification.
  lastId_ = integerAt(stored, "lastId").value_or(0);
  for (const Json& item : memberAt(stored, "scheduled")) {
    const std::time_t date = integerAt(item, "date").value_or(0);
    Notification notification{.text = stringAt(item, "text").value_or(""),
                              .inForeground = date > loop_.date()};
    for (const auto& [key, value] : memberAt(item, "custom").items()) {
      if (value.is_string()) notification.custom[key] = value;
    }
    entries_.emplace(date, Entry{stringAt(item, "id").value_or(""), std::move(notification)});
  }
}

void NotificationSchedule::save() const {
  Json scheduled = Json::array();
  for (const auto& [date, entry] : entries_) {
    scheduled.push_back({{"id", entry.id},
                         {"date", date},
                         {"text", entry.notification.text},
                         {"custom", entry.notification.custom}});
  }
  table_.save({{"lastId", lastId_}, {"scheduled", scheduled}});
}

void NotificationSchedule::awaitNext() {
  // Drops the earlier wait, which may be for an entry that is cancelled or no longer the soonest.
  timer_.end();
  if (entries_.empty()) return;
  loop_.after(timer_.restart(), std::chrono::seconds(entries_.begin()->first - loop_.date()), [this] {
    // The entry is taken out and the file saved before anyone is told, so listeners find the
    // schedule up to date and may change it themselves.
    const Entry entry = std::move(entries_.extract(entries_.begin()).mapped());
    save();
    awaitNext();
    due.emit(entry.notification);
  });
}

}  // namespace zelvo

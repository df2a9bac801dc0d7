#include "screens/overlays/notifications/notification_list_template.h"

#include <algorithm>
#include <tuple>

#include "document/positions.h"

namespace zelvo {

bool NotificationListTemplate::existsRow(int position) const {
  return positions::exists(rows_, position);
}

const NotificationRow* NotificationListTemplate::getRecord(int position) const {
  return existsRow(position) ? &rows_[position - 1] : nullptr;
}

void NotificationListTemplate::putRow(const PushMessage& message, int position) {
  NotificationRow added{message};
  deleteRow(position);
  if (++categories_[added.startDate] == 1) rows_.push_back({{.startDate = added.startDate}, true});
  rows_.push_back(std::move(added));
  std::ranges::stable_sort(rows_, {}, [](const NotificationRow& row) {
    return std::tuple(row.startDate, !row.isCategory, row.endDate, std::string_view(row.message));
  });
}

std::optional<int> NotificationListTemplate::deleteRow(int position) {
  const NotificationRow* row = getRecord(position);
  if (!row || row->isCategory) return std::nullopt;

  const std::time_t day = positions::take(rows_, position).startDate;
  if (--categories_.at(day) > 0) return std::nullopt;
  categories_.erase(day);
  positions::take(rows_, position - 1);
  return position - 1;
}

}  // namespace zelvo

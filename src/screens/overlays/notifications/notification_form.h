// The form in which a push message is written: its start day, its time, its end day and its text. Its origin
// is its top-left corner.
#pragma once

#include <optional>

#include "account/app.h"
#include "engine/group.h"

namespace zelvo {

class UserInputView;
struct FieldEvent;

class NotificationForm : public Group {
 public:
  NotificationForm(Account& account, Size size);

  /// Nothing until every field has reported a value. A text that was typed and erased counts as one.
  std::optional<PushMessage> message() const;
  void clear();

  /// A field has reported a value.
  Signal<> changed;

 private:
  struct Values {
    std::optional<std::time_t> startDate, time, endDate;
    std::optional<std::string> message;
  };

  void addFields(Size size);
  void store(const FieldEvent& event);

  Account& account_;
  UserInputView& view_;
  Values values_;
};

}  // namespace zelvo

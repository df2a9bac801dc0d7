// The model behind the login form: its mode, the rules and values of its fields, and what a submission does.
// It draws nothing, and announces every change. A value typed in one mode is still there in the next.
#pragma once

#include <array>
#include <map>
#include <string>

#include "base/signal.h"
#include "base/validators.h"

namespace zelvo {

struct Account;

enum class LoginMode { Registration, Login, Recovery, ResetPassword };
enum class LoginField { Email, Username, Password, RepeatPassword };
enum class FieldStatus { Neutral, Valid, Invalid };

using FieldStatuses = std::map<LoginField, FieldStatus>;

struct FieldVerdict {
  bool valid = false;
  /// The alert that explains a failure. Not every failure has one.
  std::string errorKey;
};

class FieldsController {
 public:
  explicit FieldsController(Account& account);

  const Lifetime& lifetime() const { return scope_.lifetime(); }

  static Constraints getConstraints(LoginField field);
  LoginMode currentStatus() const { return mode_; }
  const std::string& getValue(LoginField field) const { return record(field).value; }
  bool isReady() const;

  /// Stores the value, and judges it.
  FieldVerdict validateField(LoginField field, const std::string& value);
  FieldStatuses checkFieldsStatus();
  /// Moves on: from registration to login, to recovery, and round again. A new password leads to login.
  LoginMode updateStatus();
  void setResetPasswordMode(const std::string& resetId, const std::string& userName);
  /// Does nothing unless the form is ready.
  void submit();

  Signal<LoginMode> statusUpdate;
  Signal<const FieldStatuses&> fieldsStatusUpdate;
  Signal<bool /*isReady*/> completenessUpdate;
  /// The user is signed in, by way of this mode.
  Signal<LoginMode> submission;

 private:
  struct Record {
    std::string value;
    bool valid = false;
  };

  const Record& record(LoginField field) const { return records_[static_cast<std::size_t>(field)]; }
  Record& record(LoginField field) { return records_[static_cast<std::size_t>(field)]; }
  FieldVerdict judge(LoginField field) const;
  FieldStatus statusOf(LoginField field) const;
  void announceFields();
  void resetStatuses();

  Account& account_;
  LoginMode mode_ = LoginMode::Registration;
  std::array<Record, 4> records_;
  std::string resetId_;
  Scope scope_;
};

}  // namespace zelvo

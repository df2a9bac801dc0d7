/*
 * Keeps one value and one verdict for each login field, and lets the mode decide which of them
 * count. Typed values enter through validateField, which stores and judges them and then announces
 * the statuses and the readiness; submit passes the stored values on to the account's user data.
 * The modes share the records, which are cleared only on entering and leaving a password reset.
 */
#include "screens/login/fields_controller.h"

#include <algorithm>
#include <vector>

#include "account/account.h"
#include "account/notifications_handler.h"
#include "account/user_data.h"
#include "frame/frame.h"

namespace zelvo {
namespace {

using enum LoginField;

std::vector<LoginField> requiredIn(LoginMode mode) {
  switch (mode) {
    case LoginMode::Registration: return {Email, Password, RepeatPassword};
    case LoginMode::Login: return {Username, Password};
    case LoginMode::Recovery: return {Email};
    case LoginMode::ResetPassword: return {Username, Password, RepeatPassword};
  }
  return {};
}

// Login and Recovery report the registration fields too. An icon that turned green in Registration
// is thus set back when the mode changes, even if its row is out of sight.
std::vector<LoginField> reportedIn(LoginMode mode) {
  return requiredIn(mode == LoginMode::ResetPassword ? mode : LoginMode::Registration);
}

LoginMode modeAfter(LoginMode mode) {
  if (mode == LoginMode::Login) return LoginMode::Recovery;
  return mode == LoginMode::Recovery ? LoginMode::Registration : LoginMode::Login;
}

const char* errorKeyOf(LoginField field, Constraint failure) {
  if (field == Email) return "alert_205";
  if (field == Username) return "api_200";
  return failure == Constraint::MinLength ? "shorterPassword" : "";
}

}  // namespace

FieldsController::FieldsController(Account& account) : account_(account) {
  account.notifications.resetPasswordRequested.connect(
      *this, [this](const std::string& resetId, const std::string& userName) {
        setResetPasswordMode(resetId, userName);
      });
}

// The limit of RepeatPassword only serves the text field as its size: judge() compares that field
// with Password and doesn't look at its constraints.
Constraints FieldsController::getConstraints(LoginField field) {
  switch (field) {
    case Email: return {.emailFormat = true};
    case Username: return {.minLength = 4, .maxLength = 253};
    case Password: return {.minLength = 6, .maxLength = 50};
    case RepeatPassword: return {.maxLength = 50};
  }
  return {};
}

// Reads stored verdicts and judges nothing anew. A required field that hasn't been judged since
// the records were cleared counts as invalid.
bool FieldsController::isReady() const {
  return std::ranges::all_of(requiredIn(mode_), [this](LoginField field) { return record(field).valid; });
}

FieldVerdict FieldsController::validateField(LoginField field, const std::string& value) {
  // The value is stored first because judge() reads it from the record.
  record(field).value = value;
  FieldVerdict verdict = judge(field);
  record(field).valid = verdict.valid;
  // Or a password that was changed after its repeat could be registered without ever being confirmed.
  if (field == Password) record(RepeatPassword).valid = judge(RepeatPassword).valid;
  announceFields();
  return verdict;
}

// A repeat is valid only if it matches a valid password, so Password's verdict must be stored
// before the repeat is judged. With three letters in both fields the two match, but the password
// is under its minimum of 6: the repeat is invalid too, with no alert of its own.
FieldVerdict FieldsController::judge(LoginField field) const {
  if (field == RepeatPassword) {
    if (getValue(field) != getValue(Password)) return {.errorKey = "password_missmatch"};
    return {.valid = record(Password).valid};
  }
  const auto failure = getConstraints(field).firstFailure(getValue(field));
  return failure ? FieldVerdict{.errorKey = errorKeyOf(field, *failure)} : FieldVerdict{.valid = true};
}

FieldStatus FieldsController::statusOf(LoginField field) const {
  // An empty field is Neutral though it may be invalid, so an untouched form shows no errors while
  // isReady() still holds it back.
  if (field == Username || getValue(field).empty()) return FieldStatus::Neutral;
  if (!record(field).valid) return FieldStatus::Invalid;
  // Only the backend knows whether what is typed to sign in is right.
  const bool isNewValue = mode_ == LoginMode::Registration || mode_ == LoginMode::ResetPassword;
  return isNewValue ? FieldStatus::Valid : FieldStatus::Neutral;
}

FieldStatuses FieldsController::checkFieldsStatus() {
  FieldStatuses statuses;
  for (const LoginField field : reportedIn(mode_)) statuses[field] = statusOf(field);
  fieldsStatusUpdate.emit(statuses);
  return statuses;
}

void FieldsController::announceFields() {
  checkFieldsStatus();
  completenessUpdate.emit(isReady());
}

void FieldsController::resetStatuses() {
  FieldStatuses statuses;
  for (const LoginField field : reportedIn(mode_)) statuses[field] = FieldStatus::Neutral;
  // The button stays live: after a lost connection there is nothing to correct before trying again.
  fieldsStatusUpdate.emit(statuses);
}

LoginMode FieldsController::updateStatus() {
  // Cleared before anything is announced, so the new password isn't carried into the login form
  // when its rows are filled from the records.
  if (mode_ == LoginMode::ResetPassword) records_ = {};
  mode_ = modeAfter(mode_);
  announceFields();
  statusUpdate.emit(mode_);
  return mode_;
}

void FieldsController::setResetPasswordMode(const std::string& resetId, const std::string& userName) {
  resetId_ = resetId;
  records_ = {};
  // The name comes with the request and isn't typed. It is marked valid here because isReady()
  // requires Username in this mode.
  record(Username) = {.value = userName, .valid = true};
  mode_ = LoginMode::ResetPassword;
  completenessUpdate.emit(false);
  statusUpdate.emit(mode_);
}

void FieldsController::submit() {
  if (!isReady()) return;
  UserData& user = account_.userData;
  const auto signedIn = [this](bool succeeded) { succeeded ? submission.emit(mode_) : resetStatuses(); };
  switch (mode_) {
    case LoginMode::Registration:
      return user.registerUser(getValue(Email), getValue(Password), *this, signedIn);
    case LoginMode::Login:
      return user.UserDeviceLogin(getValue(Username), getValue(Password), *this, signedIn);
    case LoginMode::Recovery:
      // Success signs nobody in, so it shows an alert, emits no submission and leaves the mode as
      // it is.
      return user.resetPassword(getValue(Email), *this, [this](bool succeeded) {
        succeeded ? account_.frame.showTranslatedAlert("password_reset_request") : resetStatuses();
      });
    case LoginMode::ResetPassword:
      return user.updatePassword(getValue(Username), getValue(Password), resetId_, *this,
                                 [this](bool succeeded) {
                                   if (!succeeded) return;
                                   account_.frame.showTranslatedAlert("password_restored");
                                   // Leads from ResetPassword to Login, and clears the records on
                                   // the way.
                                   updateStatus();
                                 });
  }
}

}  // namespace zelvo

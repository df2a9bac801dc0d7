/*
 * Shows the login model as a column of rows behind a window, with a submit button and a button
 * that switches modes. Input goes from a row through onInput into the model, whose signals come
 * back to colour the icons, enable the submit button and rearrange the form. Most mode changes
 * only slide the column and resize the window; those into or out of a password reset build new
 * rows. shownMode_ is the mode last laid out, which lags behind the model's until arrange() runs.
 */
#include "screens/login/login_widget.h"

#include <algorithm>
#include <vector>

#include "account/account.h"
#include "engine/stage.h"
#include "frame/frame.h"
#include "screens/login/login_controls.h"
#include "screens/login/login_text_field.h"
#include "widgets/buttons/buttons.h"
#include "widgets/fields/user_input_view.h"

namespace zelvo {
namespace {

using enum LoginField;

constexpr double logoY = -140;
/// From the window's bottom to the middle of the submit button.
constexpr double submitGap = 70;
constexpr double statusButtonY = 405;
constexpr Size statusButtonSize{590, 70};
constexpr double statusFontSize = 34;
constexpr ButtonColors statusColors{colors::white, Color::grey(0.7)};
constexpr Duration changeTime = 200ms;

struct ModeLayout {
  /// From the top of the form. The window shows `shown` of them, starting with the one at `first`.
  std::vector<LoginField> rows;
  int first;
  int shown;
  const char* submitKey;
  /// Null where the back chevron takes the status button's place.
  const char* statusKey;

  // Also answers for places outside the rows, such as -1 or one past the end, so it can be asked
  // before indexing.
  bool shows(int index) const { return index >= first && index < first + shown; }
};

// Registration, Login and Recovery hold the same four fields, so their rows can be kept. Email and
// Username trade places, which brings the needed one next to Password, while the passwords stay at
// 2 and 3.
ModeLayout layoutOf(LoginMode mode) {
  switch (mode) {
    case LoginMode::Registration:
      return {{Username, Email, Password, RepeatPassword}, 1, 3, "register", "already_registered"};
    case LoginMode::Login:
      return {{Email, Username, Password, RepeatPassword}, 1, 2, "log_in", "forgot_user_password"};
    case LoginMode::Recovery:
      return {{Email, Username, Password, RepeatPassword}, 0, 1, "reset_password", nullptr};
    case LoginMode::ResetPassword:
      return {{Username, Password, RepeatPassword}, 0, 3, "reset_password", "already_registered"};
  }
  return {};
}

const char* hintKeyOf(LoginField field, LoginMode mode) {
  if (field == Email) return "Email";
  if (field == Username) return "user";
  if (field == RepeatPassword) return "confirm_password";
  return mode == LoginMode::ResetPassword ? "new_password" : "Password";
}

}  // namespace

LoginWidget::LoginWidget(Account& account)
    : Group(account.frame.stage),
      frame_(account.frame),
      model_(account),
      grid_(add<FieldsGrid>()),
      form_(grid_.add<UserInputView>(frame_, {.noScrollView = true, .ownerHandlesInput = true})),
      submitButton_(add<SubmissionButton>(frame_, [this] { submit(); })),
      statusButton_(newTextButton(frame_, *this,
                                  {.font = FONT1,
                                   .fontSize = statusFontSize,
                                   .size = statusButtonSize,
                                   .colors = statusColors,
                                   .button = {.onRelease = [this] { nextMode(); },
                                              .at = {Metrics::w, statusButtonY},
                                              .id = "switch_mode"}})) {
  add<Checkmark>(frame_, [this] { submit(); }).setPosition({Metrics::w, logoY});
  submitButton_.setX(Metrics::w);
  // The rows must exist before arrange() places them. The signals are connected afterwards, as the
  // first state is read straight from the model.
  createFields();
  arrange(0ms);

  model_.statusUpdate.connect(*this, [this](LoginMode mode) { onStatusUpdate(mode); });
  model_.completenessUpdate.connect(*this, [this](bool isReady) { submitButton_.setEnabled(isReady); });
  model_.fieldsStatusUpdate.connect(*this, [this](const FieldStatuses& statuses) {
    for (const auto& [field, status] : statuses) {
      // On leaving a reset, the model sends the statuses before the new mode. They include Email,
      // for which the reset layout has no row.
      if (rows_[field]) rows_[field]->setStatus(status);
    }
  });
}

void LoginWidget::createFields() {
  form_.removeAllFields();
  const LoginMode mode = model_.currentStatus();
  for (const LoginField field : layoutOf(mode).rows) {
    auto& row =
        form_.addField(add<LoginTextField>(frame_, field, hintKeyOf(field, mode), model_.getValue(field)));
    row.userInput.connect(row, [this, field](const FieldEvent& event) { onInput(field, event); });
    // The name belongs to the reset request, and the model has already marked it valid.
    if (mode == LoginMode::ResetPassword && field == Username) row.lock();
    rows_[field] = row;
  }
}

// In Login the window is 2 * 80 + 5 = 165 high, the column stands at -80 to hide the Email row,
// and the submit button is at 235. In Recovery these are 85, 0 and 155.
void LoginWidget::arrange(Duration time) {
  shownMode_ = model_.currentStatus();
  const ModeLayout layout = layoutOf(shownMode_);
  for (int index = 0; const LoginField field : layout.rows) {
    rows_[field]->setY(index * LoginTextField::pitch);
    // The edge of a hidden row reaches into the window, and mustn't take the keyboard.
    rows_[field]->setEnabled(layout.shows(index++));
  }

  const auto move = [](Node& node, double y, Duration time) {
    // A running transition would otherwise go on moving the node away from its new place.
    node.cancelTransitions();
    if (time == 0ms) return node.setY(y);
    animate(node, {.y = y, .time = time});
  };
  grid_.setVisibleFields(layout.shown, time);
  // In registration the e-mail row has just changed places, and so seems to stay where it was.
  move(form_, -layout.first * LoginTextField::pitch, shownMode_ == LoginMode::Registration ? 0ms : time);
  move(submitButton_, FieldsGrid::heightFor(layout.shown) + submitGap, time);

  submitButton_.setText(frame_.trans(layout.submitKey));
  statusButton_.setVisible(layout.statusKey != nullptr);
  if (layout.statusKey) statusButton_.setText(frame_.trans(layout.statusKey));
}

// shownMode_ still names the old mode here, so the test catches both entering and leaving a reset.
void LoginWidget::onStatusUpdate(LoginMode mode) {
  // The rows go before the keyboard does, or the one being edited would report into a model that has been
  // cleared.
  if (mode == LoginMode::ResetPassword || shownMode_ == LoginMode::ResetPassword) createFields();
  stage().dismissKeyboard();
  arrange(changeTime);
}

void LoginWidget::setKeyboardFocus() {
  // By the time the panel has landed, the user may have tapped another row or the mode may have
  // changed; neither is disturbed.
  if (shownMode_ == LoginMode::Registration && !stage().keyboardFocus()) rows_[Email]->setKeyboardFocus();
}

void LoginWidget::nextMode() {
  // The keyboard goes first, so that a last report from the edited row is judged in the mode it
  // was typed in.
  stage().dismissKeyboard();
  model_.updateStatus();
}

// Each edit is judged at once, which keeps the submit button up to date, but an alert waits until
// the user submits or leaves the row.
void LoginWidget::onInput(LoginField field, const FieldEvent& event) {
  if (event.phase == InputPhase::Began) return rows_[field]->setStatus(FieldStatus::Neutral);
  if (event.phase == InputPhase::SteppedBack) return moveBackFrom(field);
  const FieldVerdict verdict = model_.validateField(field, event.value);
  if (event.phase == InputPhase::Editing) return;

  if (!event.value.empty() && !verdict.errorKey.empty() && !hasAlerted_) {
    frame_.showTranslatedAlert(verdict.errorKey);
  }
  // Set before the keyboard is dismissed or the focus moves on, since the row can then report once
  // more. The flag keeps that report from raising a second alert, and the report clears it.
  hasAlerted_ = event.phase == InputPhase::Submitted;
  if (event.phase == InputPhase::Submitted) verdict.valid ? moveOnFrom(field) : stage().dismissKeyboard();
}

// In Login, Username at 1 leads to Password at 2, and Password leads to 3, which isn't shown, so
// the form is submitted. After the last row of Registration next is 4, past the end, so shows()
// has to be asked before the index is used.
void LoginWidget::moveOnFrom(LoginField field) {
  const ModeLayout layout = layoutOf(shownMode_);
  const int next = static_cast<int>(std::ranges::find(layout.rows, field) - layout.rows.begin()) + 1;
  layout.shows(next) ? rows_[layout.rows[next]]->setKeyboardFocus() : submit();
}

// In Login, the row before Username is the hidden Email row, so the focus stays. In Recovery the
// place is -1, which is refused as well.
void LoginWidget::moveBackFrom(LoginField field) {
  const ModeLayout layout = layoutOf(shownMode_);
  const int previous = static_cast<int>(std::ranges::find(layout.rows, field) - layout.rows.begin()) - 1;
  if (layout.shows(previous)) rows_[layout.rows[previous]]->setKeyboardFocus();
}

void LoginWidget::submit() {
  // Dismissing the keyboard first lets the edited row hand over its value before the model reads
  // it.
  stage().dismissKeyboard();
  model_.submit();
}

}  // namespace zelvo

// The login form as the user sees it. It feeds the model with what is typed, moves the keyboard from row to
// row, and rearranges itself for each mode. Its origin is the top-left corner of the rows' window.
#pragma once

#include <map>

#include "engine/group.h"
#include "screens/login/fields_controller.h"

namespace zelvo {

class Button;
class FieldsGrid;
class LoginTextField;
class SubmissionButton;
class UserInputView;
struct FieldEvent;
struct Frame;

class LoginWidget : public Group {
 public:
  explicit LoginWidget(Account& account);

  FieldsController& model() { return model_; }
  /// In registration, gives the keyboard to the first row.
  void setKeyboardFocus();
  void nextMode();

 private:
  void createFields();
  void arrange(Duration time);
  void onStatusUpdate(LoginMode mode);
  void onInput(LoginField field, const FieldEvent& event);
  void moveOnFrom(LoginField field);
  void moveBackFrom(LoginField field);
  void submit();

  Frame& frame_;
  FieldsController model_;
  FieldsGrid& grid_;
  UserInputView& form_;
  SubmissionButton& submitButton_;
  Button& statusButton_;
  std::map<LoginField, Weak<LoginTextField>> rows_;
  /// The mode for which the rows were last arranged.
  LoginMode shownMode_ = LoginMode::Registration;
  /// One entry is reported as submitted and then as ended, but deserves only one alert.
  bool hasAlerted_ = false;
};

}  // namespace zelvo

// A row of the login form: a text field with an icon at its end that turns green or red.
#pragma once

#include <string>

#include "screens/login/fields_controller.h"
#include "widgets/fields/text_field.h"

namespace zelvo {

class Image;

class LoginTextField final : public TextField {
 public:
  /// The rows are a little higher than this, and overlap.
  static constexpr double pitch = 80;

  LoginTextField(Frame& frame, LoginField field, const std::string& hintKey, const std::string& value);

  void setStatus(FieldStatus status);

 private:
  LoginField field_;
  Image& icon_;
};

}  // namespace zelvo

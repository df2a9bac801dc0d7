// The wide coloured button that starts a sign-in with an outside account. Its origin is its centre.
#pragma once

#include "frame/frame.h"
#include "screens/login/fields_controller.h"
#include "screens/login/login_controls.h"

namespace zelvo {

struct SocialLoginButtonOptions {
  /// A label key, which is also the button's id.
  std::string label;
  Color color = Color::rgb255(60, 101, 196);
  Callback onRelease;
};

class SocialLoginButton : public SubmissionButton {
 public:
  using Options = SocialLoginButtonOptions;

  /// It starts enabled.
  SocialLoginButton(Frame& frame, const Options& options)
      : SubmissionButton(frame, options.onRelease, options.color, options.label) {
    setText(frame.trans(options.label));
    setEnabled(true);
  }

  void updateStatus(LoginMode mode) {
    setVisible(mode == LoginMode::Registration || mode == LoginMode::Login);
  }
};

}  // namespace zelvo

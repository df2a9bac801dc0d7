// The bar over the wizard's steps: Back, the step's title, and a Next arrow that follows the frame's
// `navBarNext`, so that it shows only while the step is complete.
#pragma once

#include "engine/group.h"

namespace zelvo {

class Button;
class NavBarButton;
struct Frame;

struct WizardNavBarOptions {
  Callback backListener;
  Callback nextListener;
  /// It is moved into the bar, with its origin at the left end of the title's line.
  Weak<Node> titleGroup;
  Callback onBackLongTouch;
};

class KSWizardNavBar : public Group {
 public:
  using Options = WizardNavBarOptions;

  /// How far a title may reach from the title group's origin before it fades out under Next.
  static constexpr double titleWidth = 405;

  KSWizardNavBar(Frame& frame, Options options);

  /// A disabled Back looks the same, but answers neither to a touch nor to the back key.
  void setBackEnabled(bool enabled);
  void showNextBtn();
  void hideNextBtn();

  /// Lets the back key press Back. The listener must reset the key action when its work is done.
  void registerAndroidBack();
  void unRegisterAndroidBack() { backKey_.end(); }

  /// Labels Next in the language now in use.
  void updateTranslations();

 private:
  Frame& frame_;
  Options options_;
  Button& back_;
  Weak<NavBarButton> next_;
  Scope backKey_{lifetime()};
};

}  // namespace zelvo

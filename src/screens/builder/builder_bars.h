// The top of the builder: the progress dots, and under them a row in which the apps list's bar and the
// wizard's bar stand side by side, so that one of the two shows. It starts above the screen.
#pragma once

#include "engine/group.h"
#include "widgets/bars/apps_list_nav_bar.h"
#include "widgets/bars/wizard_nav_bar.h"

namespace zelvo {

class KSStatusBar;

struct BuilderBarsOptions {
  AppsListNavBarOptions appsList;
  WizardNavBarOptions wizard;
};

class BuilderBars : public Group {
 public:
  using Options = BuilderBarsOptions;

  BuilderBars(Frame& frame, Options options);

  void slideIn();

  KSStatusBar& statusBar() const { return statusBar_; }
  /// The apps list slides this along with itself.
  Group& row() const { return row_; }
  /// Made when it is first asked for: the apps list, which the builder starts on, doesn't show it.
  KSWizardNavBar& wizardBar();

 private:
  Frame& frame_;
  KSStatusBar& statusBar_;
  Group& row_;
  WizardNavBarOptions wizardOptions_;
  KSWizardNavBar* wizardBar_ = nullptr;
};

}  // namespace zelvo

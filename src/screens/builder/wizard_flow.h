// The way through the wizard: it puts the steps on the stack behind the apps list, moves between them, keeps
// the bars in step, and takes the steps away again when the user is back on the list.
#pragma once

#include <string>
#include <string_view>

#include "base/signal.h"
#include "screens/builder/navigation_controller.h"

namespace zelvo {

class App;
class BuilderBars;
struct SceneTransition;
struct Services;

class WizardFlow {
 public:
  WizardFlow(Services& services, Kestrum_SceneManager& stack, BuilderBars& bars);

  /// From the making of the steps until the return to the apps list.
  bool hasSteps() const;
  bool isOnAppsList() const;

  /// Makes the steps that are missing, and lets the back key press the wizard's Back.
  void buildSteps();
  void removeSteps();
  /// Begins a new app at the first step.
  void createApp();

  void next();
  void back();
  /// At once, and past every gate. False when the stack refuses.
  bool jumpTo(std::string_view stepId);
  /// Labels the dots with the app's state: a draft, online or offline.
  void showStatusOf(const App& app);
  void slideToAppsList();
  /// Makes the last step move on from the grid to tabs.
  void moveToTab();

  /// The user has moved on from the last step.
  Signal<> completed;

 private:
  void moveForward();
  void follow(const SceneTransition& transition);

  Services& services_;
  Kestrum_SceneManager& stack_;
  BuilderBars& bars_;
  KSNavigationController navigation_;
  /// In the language of the builder's start.
  std::string draftLabel_;
};

}  // namespace zelvo

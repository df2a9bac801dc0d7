// Explains each screen of the builder the first time that it shows. A step is one coach mark or several in
// turn; which steps have been shown is kept from one run to the next.
#pragma once

#include <functional>
#include <future>
#include <optional>
#include <string>

#include "base/signal.h"
#include "engine/key_value_box.h"
#include "frame/tutorial_screens.h"

namespace zelvo {

class Group;
class Node;
struct Frame;

class Tutorial {
 public:
  enum class Repeat { Never, Always };

  explicit Tutorial(Frame& frame);

  /// Its coach marks by name, and the names of those of each step.
  const std::map<std::string, TutorialScreen>& screens() const { return table().screens; }
  const std::map<std::string, std::vector<std::string>>& steps() const { return table().steps; }

  /// Shows the step over everything, unless it has been shown, and answers the group that holds it. With
  /// nothing to show the answer is null and `onDone` isn't called. The step goes when `lifetime` ends.
  Group* playTutorial(Lifetime lifetime, const std::string& step, Callback onDone = {},
                      Repeat repeat = Repeat::Never);
  /// The step "step_" followed by the number.
  Group* playTutorial(Lifetime lifetime, int step, Callback onDone = {});

  /// Switching it on makes every step show again; switching it off counts them all as shown.
  void setOn(bool on);
  bool isOn() const;

  /// Whether the step counts as shown.
  bool getScreenState(const std::string& step) const { return shown_.get(step).value_or(false); }
  void setScreenState(const std::string& step, bool shown);
  /// Writes what it knows once more, after its file has gone.
  void storeAgain() const;

  /// A coach mark was dismissed; the name is that of its screen.
  Signal<const std::string&> dismissed;

  /// Gives the control the keyboard if it is one that is typed into. A mark whose spot lies over a text
  /// field hands it the touch that dismisses the mark, since that was meant for the field. The fields lie in
  /// a layer above this one, so the application sets it.
  std::function<void(Node& control)> giveKeyboard;

  /// The home menu plays the step "publish" until this is set. It lasts for the run only.
  bool isPublishTutorialCompleted = false;

 private:
  /// The table is read on a thread of its own while the app is made, until it is first needed.
  const TutorialTable& table() const;

  Frame& frame_;
  mutable std::future<TutorialTable> reading_;
  mutable TutorialTable table_;
  KeyValueBox shown_;
};

}  // namespace zelvo

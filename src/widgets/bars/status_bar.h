// The row of dots at the top of the screen that shows how far the user has come in the wizard.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/group.h"

namespace zelvo {

class Image;
class Text;
struct Frame;

class KSStatusBar : public Group {
 public:
  /// It has a dot for each step.
  KSStatusBar(Frame& frame, std::vector<std::string> stepIds);

  /// How far from the screen's left edge the dots of that many steps reach.
  static double dotsReach(std::size_t steps);

  /// Fills or empties one dot, counted from 1.
  void setEnabled(int position, bool filled);
  /// Fills the dots up to that step and empties the rest. Any other id changes nothing.
  void setPhase(std::string_view stepId);
  void disableAll() { fillFirst(0); }
  /// The label after the dots stays empty whatever it is given, so that the dots alone tell the progress;
  /// it only fades in.
  void setText(std::string_view text);
  const Text& label() const { return label_; }

 private:
  void fillFirst(int count);

  std::vector<std::string> stepIds_;
  std::vector<Image*> dots_;
  Text& label_;
};

}  // namespace zelvo

// A button with up to three looks, of which one shows at a time. The factories of buttons.h draw the usual
// looks; any nodes will do.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/group.h"
#include "frame/touch_handlers.h"

namespace zelvo {

class Text;

enum class ButtonState { Default, Over, Disabled };

struct ButtonOptions {
  Callback onRelease;
  /// In place of onRelease and the completion sound.
  std::function<void(ButtonPhase, const TouchEvent&)> onEvent;
  /// The button has been held for a second. No release follows.
  Callback onLongTouch;
  Sound completionSound = Sound::None;
  Point at;
  Anchor anchor = anchors::center;
  std::string id;
};

class Button : public Group {
 public:
  using Options = ButtonOptions;

  Button(Frame& frame, Options options);

  /// Moves the node into the button. A state with no look of its own shows the default one.
  void setLook(ButtonState state, Node& node);
  /// Makes a text of one of the looks follow setText(). It shrinks to stay within `maxWidth`.
  void addLabel(Text& text, std::optional<double> maxWidth = {});

  bool isEnabled() const { return enabled_; }
  /// Touches pass through a disabled button.
  void setEnabled(bool enabled);
  void setText(const std::string& text);

 private:
  struct Label {
    Text& text;
    double fontSize;
    std::optional<double> maxWidth;

    void fit() const;
  };

  Node*& look(ButtonState state) { return looks_[static_cast<std::size_t>(state)]; }
  void showLook();

  std::array<Node*, 3> looks_{};
  std::vector<Label> labels_;
  bool enabled_ = true;
  bool pressed_ = false;
};

}  // namespace zelvo

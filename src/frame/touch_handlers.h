// The app's own button behaviour, which any node can be given. A handler holds one finger at a time,
// takes every touch that reaches its node, and lasts as long as the node. Taps are left alone.
#pragma once

#include <functional>

#include "engine/node.h"
#include "frame/audio_controller.h"

namespace zelvo {

struct Frame;

using TouchCallback = std::function<void(const TouchEvent&)>;

enum class ButtonPhase { Press, Moved, Release };
enum class SwipeDirection { Up, Down };

struct ButtonTouchOptions {
  /// Hidden while the button is pressed.
  Weak<Node> defaultLook;
  /// Shown only while it is pressed.
  Weak<Node> over;
  /// For a pressed look that isn't a second node. Called when the state changes.
  std::function<void(bool pressed)> onLook;
  /// While it answers false, touches pass through, and one that is held ends with no release.
  std::function<bool()> isEnabled;

  /// In place of onPress, onDrag, onRelease and the completion sound.
  std::function<void(ButtonPhase, const TouchEvent&)> onEvent;
  TouchCallback onPress;
  /// Every move while the touch is held.
  TouchCallback onDrag;
  /// Every move outside the node.
  TouchCallback onFocusLost;
  /// The touch has ended inside the node.
  Callback onRelease;
  /// It has ended in any way but a release or a swipe.
  Callback onCancel;

  Sound onPressSound = Sound::None;
  Sound completionSound = Sound::None;
};

void buttonTouchHandle(Frame& frame, Node& node, ButtonTouchOptions options);

struct LongTouchOptions {
  ButtonTouchOptions button;
  /// A finger has stayed on the node for `delay`. The press is then cancelled.
  TouchCallback onTime;
  Duration delay = 1s;
};

void longTouchButton(Frame& frame, Node& node, LongTouchOptions options);

struct SwipeReleaseOptions {
  ButtonTouchOptions button;
  /// In place of the release: a quick vertical flick on the node, or a vertical drag that ends off it.
  std::function<void(SwipeDirection)> onSwipe;
};

void swipeReleaseTouchHandle(Frame& frame, Node& node, SwipeReleaseOptions options);

}  // namespace zelvo

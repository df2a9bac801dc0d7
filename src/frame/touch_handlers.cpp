/*
 * Turns the touch events of a node into a button's press, drag, release and cancel. Each public
 * function connects one handler to the node's touched signal, and handle() passes an event on to
 * press, move or finish. LongTouch and SwipeRelease override those steps to add a timer or a swipe
 * test, and otherwise hand on to ButtonTouch, which keeps the held finger and the pressed look. A
 * move or a finish is acted on only for the finger that a press has recorded.
 */
#include "frame/touch_handlers.h"

#include <algorithm>
#include <cmath>

#include "engine/stage.h"
#include "engine/touch_router.h"
#include "frame/frame.h"

namespace zelvo {
namespace {

constexpr double swipeDistance = 100;
constexpr Duration swipeWindow = 1s;

class ButtonTouch {
 public:
  ButtonTouch(Frame& frame, Node& node, ButtonTouchOptions options)
      : audio_(frame.audioController), node_(node), options_(std::move(options)) {
    // Set directly, because showPressed(false) does nothing while pressed_ is already false.
    if (options_.over) options_.over->setVisible(false);
  }
  virtual ~ButtonTouch() = default;

  bool handle(const TouchEvent& touch) {
    // Tested before isEnabled, so that a button disabled in mid-press still gets its finish and
    // lets the finger go. An empty finger_ equals no finger.
    if (finger_ == touch.finger) {
      touch.isLast() ? finish(touch) : move(touch);
      return true;
    }
    if (!isEnabled()) return false;
    if (!finger_ && touch.phase == TouchPhase::Began) press(touch);
    // A second finger, or a late event of one already let go, is taken without effect.
    return true;
  }

 protected:
  virtual void press(const TouchEvent& touch) {
    finger_ = touch.finger;
    listenersAbove_ = countListenersAbove(touch.start);
    node_.captureTouch(touch);
    showPressed(true);
    audio_.play(options_.onPressSound);
    report(ButtonPhase::Press, options_.onPress, touch);
  }

  virtual void move(const TouchEvent& touch) {
    const bool inside = isInside(touch);
    showPressed(inside);
    if (!inside) callIfSet(options_.onFocusLost, touch);
    // onFocusLost may have removed the node, and then the drag is not reported.
    if (!node_.isRemoved()) report(ButtonPhase::Moved, options_.onDrag, touch);
  }

  // Lets go first, so the callbacks find the button unpressed and free for another finger.
  // Whatever isn't a completed touch inside the node goes to onCancel, even where onEvent is set,
  // as ButtonPhase has no value for it.
  virtual void finish(const TouchEvent& touch) {
    letGo(touch);
    if (!isCompleted(touch) || !isInside(touch)) return callIfSet(options_.onCancel);
    if (options_.onEvent) return options_.onEvent(ButtonPhase::Release, touch);
    audio_.play(options_.completionSound);
    callIfSet(options_.onRelease);
  }

  void letGo(const TouchEvent& touch) {
    finger_.reset();
    node_.releaseTouch(touch);
    showPressed(false);
  }

  Node& node() const { return node_; }
  bool isInside(const TouchEvent& touch) const { return node_.contentBounds().contains(touch.position); }
  bool isCompleted(const TouchEvent& touch) const {
    return touch.phase == TouchPhase::Ended && isEnabled() && !isOvertaken(touch);
  }

 private:
  bool isEnabled() const { return !options_.isEnabled || options_.isEnabled(); }

  /// Another finger, or a reply, may have hidden or blocked the button's screen while this finger was down.
  bool isOvertaken(const TouchEvent& touch) const {
    const Group* group = node_.parent();
    if (group && !group->isShown() && !group->isTouchable()) return true;
    return countListenersAbove(touch.start) > listenersAbove_;
  }

  // Counts the nodes listed before this one that listen for touches. Press and release both
  // measure at the touch's starting point, so the counts compare: 1 at the press and 2 at the
  // release means something new lies on top, and the release becomes a cancel. A node that isn't
  // in the list counts 0.
  std::ptrdiff_t countListenersAbove(Point position) const {
    const auto nodes = node_.stage().touches().nodesAt(position);
    const auto self = std::ranges::find(nodes, &node_, &Weak<Node>::get);
    if (self == nodes.end()) return 0;
    return std::count_if(nodes.begin(), self, [](const auto& node) { return node->touched.hasListeners(); });
  }

  void showPressed(bool pressed) {
    // Moves call this again and again; only a real change reaches the nodes and onLook.
    if (std::exchange(pressed_, pressed) == pressed) return;
    if (options_.defaultLook) options_.defaultLook->setVisible(!pressed);
    if (options_.over) options_.over->setVisible(pressed);
    callIfSet(options_.onLook, pressed);
  }

  void report(ButtonPhase phase, const TouchCallback& callback, const TouchEvent& touch) const {
    options_.onEvent ? options_.onEvent(phase, touch) : callIfSet(callback, touch);
  }

  AudioController& audio_;
  Node& node_;
  ButtonTouchOptions options_;
  std::optional<int> finger_;
  std::ptrdiff_t listenersAbove_ = 0;
  bool pressed_ = false;
};

class LongTouch final : public ButtonTouch {
 public:
  LongTouch(Frame& frame, Node& node, LongTouchOptions options)
      : ButtonTouch(frame, node, std::move(options.button)),
        onTime_(std::move(options.onTime)),
        delay_(options.delay),
        hold_(node) {}

 private:
  void press(const TouchEvent& touch) override {
    startHold(touch);
    ButtonTouch::press(touch);
  }

  // Leaving the node stops the timer, and coming back starts the full delay anew.
  void move(const TouchEvent& touch) override {
    if (!isInside(touch)) {
      hold_.end();
    } else if (!hold_.alive()) {
      startHold(touch);
    }
    ButtonTouch::move(touch);
  }

  void finish(const TouchEvent& touch) override {
    hold_.end();
    ButtonTouch::finish(touch);
  }

  // When the delay runs out, the press ends as a cancelled touch, so onCancel runs before onTime
  // and finger_ is empty by then. The finger's later moves and its lifting are therefore ignored,
  // and no release follows. onTime gets the touch that started this hold, not the latest one.
  void startHold(const TouchEvent& touch) {
    node().loop().after(hold_.restart(), delay_, [this, touch] {
      TouchEvent cancelled = touch;
      cancelled.phase = TouchPhase::Cancelled;
      finish(cancelled);
      callIfSet(onTime_, touch);
    });
  }

  TouchCallback onTime_;
  Duration delay_;
  Scope hold_;
};

class SwipeRelease final : public ButtonTouch {
 public:
  SwipeRelease(Frame& frame, Node& node, SwipeReleaseOptions options)
      : ButtonTouch(frame, node, std::move(options.button)), onSwipe_(std::move(options.onSwipe)) {}

 private:
  void press(const TouchEvent& touch) override {
    firstVerticalMove_.reset();
    ButtonTouch::press(touch);
  }

  void move(const TouchEvent& touch) override {
    // The clock starts at the first vertical movement, not at the press: resting for 3 s and then
    // flicking within 0.4 s is still quick.
    if (!firstVerticalMove_ && touch.travel().y != 0) firstVerticalMove_ = touch.time;
    ButtonTouch::move(touch);
  }

  void finish(const TouchEvent& touch) override {
    if (!isSwipe(touch)) return ButtonTouch::finish(touch);
    // A swipe skips ButtonTouch::finish, so neither onRelease, onCancel nor the completion sound
    // follows it.
    letGo(touch);
    callIfSet(onSwipe_, touch.travel().y > 0 ? SwipeDirection::Down : SwipeDirection::Up);
  }

  // The travel must be over 100 vertically and less than that sideways: (30, -120) is a swipe up,
  // (130, -120) none. A slower one counts only if it ends off the node. With no vertical move
  // recorded, the elapsed time is 0 and so quick.
  bool isSwipe(const TouchEvent& touch) const {
    const auto [dx, dy] = touch.travel();
    const bool isVertical = std::abs(dy) > swipeDistance && std::abs(dx) < std::abs(dy);
    const bool isQuick = touch.time - firstVerticalMove_.value_or(touch.time) < swipeWindow;
    return isCompleted(touch) && isVertical && (isQuick || !isInside(touch));
  }

  std::function<void(SwipeDirection)> onSwipe_;
  std::optional<Duration> firstVerticalMove_;
};

/// The node's listener owns the handler.
template <class Handler, class Options>
void attach(Frame& frame, Node& node, Options options) {
  // The shared pointer keeps the lambda copyable and the handler at one address, which LongTouch's
  // timer needs as it captures this.
  node.touched.connect(node, [handler = std::make_shared<Handler>(frame, node, std::move(options))](
                                 const TouchEvent& touch) { return handler->handle(touch); });
}

}  // namespace

void buttonTouchHandle(Frame& frame, Node& node, ButtonTouchOptions options) {
  attach<ButtonTouch>(frame, node, std::move(options));
}

void longTouchButton(Frame& frame, Node& node, LongTouchOptions options) {
  attach<LongTouch>(frame, node, std::move(options));
}

void swipeReleaseTouchHandle(Frame& frame, Node& node, SwipeReleaseOptions options) {
  attach<SwipeRelease>(frame, node, std::move(options));
}

}  // namespace zelvo

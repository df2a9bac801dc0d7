/*
 * Turns key releases on Android into calls of one handler at a time. The back key goes to the
 * newest handler whose lifetime still runs, then to the default, and last to the question whether
 * to quit. Another key goes to the next handler or its default. Both are dropped while a
 * transition or a back handler that has been called still holds them.
 */
#include "frame/key_controller.h"

#include <algorithm>

#include "engine/platform.h"
#include "engine/stage.h"
#include "engine/touch_router.h"
#include "frame/frame.h"

namespace zelvo {
namespace {

// The alert counts its buttons from one, so 2 is the second of "no" and "yes".
constexpr int yesButton = 2;

}  // namespace

KeyController::KeyController(Frame& frame) : frame_(frame) {
  frame.platform.keyEvent.connect(scope_, [this](const KeyEvent& event) {
    handle(event);
    return true;
  });
}

void KeyController::setBack(Lifetime lifetime, Callback handler) {
  dropEnded();
  stack_.push_back({std::move(lifetime), std::move(handler)});
  // A handler may push another while it runs, and the new one must not be held back by the old
  // one's mark.
  answering_ = {};
}

void KeyController::setDefaultCallback(const Lifetime& lifetime, Callback next, Callback back) {
  defaultNext_ = {lifetime, std::move(next)};
  defaultBack_ = {lifetime, std::move(back)};
}

std::size_t KeyController::depth() const {
  return std::ranges::count_if(stack_, [](const Handler& handler) { return handler.lifetime.alive(); });
}

void KeyController::dropEnded() {
  std::erase_if(stack_, [](const Handler& handler) { return !handler.lifetime.alive(); });
}

void KeyController::handle(const KeyEvent& event) {
  if (!frame_.device.isAndroid || event.phase != KeyEvent::Phase::Up || isInAction()) return;
  if (event.key == KeyEvent::Key::Back) {
    goBack();
  } else if (const Handler next = next_.lifetime.alive() ? next_ : defaultNext_; next.lifetime.alive()) {
    callIfSet(next.callback);
  }
}

void KeyController::goBack() {
  // A finger that is still down would go on working a screen that is being left.
  frame_.stage.touches().cancelAll();
  dropEnded();
  // A copy, because the handler may push another.
  const Handler top = stack_.empty() ? defaultBack_ : stack_.back();
  if (!top.lifetime.alive() || !top.callback) return askToExit();
  // Marked before the call, so that a setBack() or resetKeyAction() inside the handler can lift
  // the mark again.
  answering_ = top.lifetime;
  top.callback();
}

void KeyController::askToExit() {
  // Each call flips the flag, so a second back press while the question stands ends the alert in
  // place of asking twice.
  isAskingToExit_ = !isAskingToExit_;
  if (!isAskingToExit_) return exitAlert_.end();
  frame_.showTranslatedAlert(exitAlert_.restart(), "exit_an_app",
                             {.buttons = {"no", "yes"}, .sound = Sound::Warning}, [this](int button) {
                               isAskingToExit_ = false;
                               if (button == yesButton) frame_.platform.requestExit();
                             });
}

}  // namespace zelvo

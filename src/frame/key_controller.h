// Routes Android's back key to whatever opened last, and offers to quit when nothing is open. Both the
// handlers and the marks that hold the key back are tied to lifetimes, so a removed screen leaves neither.
#pragma once

#include <cstddef>
#include <vector>

#include "base/lifetime.h"

namespace zelvo {

struct Frame;
struct KeyEvent;

class KeyController {
 public:
  explicit KeyController(Frame& frame);

  /// Pushes a handler, which is popped when the lifetime ends: `setBack(back_.restart(), ...)` on opening
  /// and `back_.end()` on closing. Once it has been called, the key is ignored until it is popped, another
  /// is pushed or resetKeyAction() is called. So a handler that stays must reset when its work is done.
  void setBack(Lifetime lifetime, Callback handler);
  void setNext(Lifetime lifetime, Callback handler) { next_ = {std::move(lifetime), std::move(handler)}; }

  /// What the keys do while nothing else wants them, in place of nothing and of the offer to quit.
  void setDefaultCallback(const Lifetime& lifetime, Callback next, Callback back);

  /// Holds the keys back during a transition: until the lifetime ends or resetKeyAction() is called.
  void keyInAction(Lifetime lifetime) { action_ = std::move(lifetime); }
  void resetKeyAction() { action_ = answering_ = {}; }
  bool isInAction() const { return action_.alive() || answering_.alive(); }

  /// How many back handlers are on the stack.
  std::size_t depth() const;

 private:
  struct Handler {
    Lifetime lifetime;
    Callback callback;
  };

  void handle(const KeyEvent& event);
  void goBack();
  void askToExit();
  void dropEnded();

  Frame& frame_;
  std::vector<Handler> stack_;
  Handler next_;
  Handler defaultNext_;
  Handler defaultBack_;
  Lifetime action_;
  Lifetime answering_;
  bool isAskingToExit_ = false;
  Scope exitAlert_;
  Scope scope_;
};

}  // namespace zelvo

// Dims the screen, blocks every touch and spins a gear while a request that the user started is under way.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/group.h"

namespace zelvo {

class Rectangle;
class Text;
struct Frame;
namespace popup {
class SpinningGear;
}

class LoadingGear : public Group {
 public:
  /// Dark is for light screens, which it doesn't dim.
  enum class Look { Light, Dark };

  /// It starts hidden, and may be shown and hidden any number of times; the last call wins. A completion is
  /// guarded by the gear's lifetime alone, and dropped when the opposite call cuts its animation short.
  explicit LoadingGear(Frame& frame, Look look = Look::Light);

  void show(Callback done = {});
  void hide(Callback done = {});
  /// In place of "loading", until the next show().
  void setText(std::string text);

  /// Makes this a gear for one piece of work: it hides when `work` ends, if it hasn't been hidden by then,
  /// and removes itself once hidden.
  void serveOnce(Lifetime work);

  Signal<> displayed;
  Signal<> hidden;

 private:
  void finishHiding();
  /// Behind the gear and its label, and over whole rows of the screen beneath.
  void placeBacking();

  Frame& frame_;
  Look look_;
  Rectangle& dim_;
  Group& content_;
  /// Hides the screen beneath the gear and its label.
  Rectangle& backing_;
  popup::SpinningGear& gear_;
  Text& label_;
  bool hiding_ = false;
  std::vector<Callback> whenHidden_;
  std::optional<Scope> work_;
};

/// Shows a gear over everything for one piece of work, as serveOnce() describes; `shown` waits for it to
/// appear fully.
Weak<LoadingGear> showLoadingGear(Frame& frame, Lifetime work, Callback shown = {});

}  // namespace zelvo

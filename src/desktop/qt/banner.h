// The banner at the top of the screen in which a notification shows for a few seconds.
#pragma once

#include <QLabel>

#include "engine/loop.h"

namespace zelvo {

class Screen;

class Banner final : public QLabel {
 public:
  Banner(Screen& screen, Loop& loop);

  /// A click closes the banner and calls `opened`, if there is one.
  void announce(const QString& message, Callback opened);
  void fitToScreen();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Screen& screen_;
  Loop& loop_;
  Callback opened_;
  Scope showing_;
};

}  // namespace zelvo

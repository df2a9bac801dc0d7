// zelvo-empty-window: the yardstick of starting and of memory. It prints a line once it has been painted.

#include <QApplication>
#include <QWidget>
#include <cstdio>

#include "bench/timing.h"

namespace {

class EmptyWindow final : public QWidget {
  void paintEvent(QPaintEvent*) override {
    const auto report = [] {
      std::puts("painted");
      std::fflush(stdout);
    };
    QMetaObject::invokeMethod(this, report, Qt::QueuedConnection);
  }
};

}  // namespace

int main(int argc, char** argv) {
  using zelvo::bench::framePixels;
  const QApplication application(argc, argv);
  EmptyWindow window;
  window.resize(framePixels.width, framePixels.height);
  window.show();
  return QApplication::exec();
}

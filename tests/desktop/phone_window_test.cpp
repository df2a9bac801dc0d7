#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include "base/files.h"
#include "desktop/device_profile.h"
#include "desktop/phone.h"

namespace zelvo {
namespace {

using std::chrono::steady_clock;

TEST(PhoneWindow, WakesWhenTheWriterHandsWorkBack) {
  ScratchFolder folder;
  // A person's phone: a real clock, and a window that runs the loop and sleeps while it is idle.
  Phone phone({.dataFolder = folder.path(), .device = deviceProfile("android"), .width = 320});
  Scope scope;
  QEventLoop qt;
  QTimer::singleShot(200, &qt, &QEventLoop::quit);
  qt.exec();

  bool done = false;
  const auto asked = steady_clock::now();
  // Outside any event, so that only the writer's hand-off can wake the window.
  phone.engine().files.process([] {}, scope,
                               [&] {
                                 done = true;
                                 qt.quit();
                               });
  QTimer::singleShot(5000, &qt, &QEventLoop::quit);
  qt.exec();
  EXPECT_TRUE(done);
  EXPECT_LT(steady_clock::now() - asked, std::chrono::milliseconds(500));
}

}  // namespace
}  // namespace zelvo

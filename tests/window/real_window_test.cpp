// The program itself, in a real window under Xvfb, worked with real mouse and keyboard events. An offscreen
// copy of the app does each step too: it tells where the controls are, and what the window should come to
// show.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTcpServer>
#include <QThread>
#include <QtEndian>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/app_rig.h"

namespace zelvo {
namespace {

/// On a desktop of this size the window comes up this wide.
constexpr const char* desktop = "1280x1200x24";
constexpr int windowWidth = 480;
// The layout is 640 units wide, so this is 0.75: a control centred at 320 units is clicked at
// pixel 240.
constexpr double pixelsPerUnit = windowWidth / 640.0;
constexpr auto patience = 90s;
/// Longer than the screens block touches for after an animation has ended.
constexpr int pauseMs = 600;
/// The share of a control's pixels that may differ, as a blinking cursor's do.
constexpr double tolerance = 0.004;

// Tries the condition at once and then every 50 ms. It blocks the thread and runs no event loop,
// so a condition that waits for a process has to pump that process itself.
bool eventually(const std::function<bool()>& condition) {
  for (const QDeadlineTimer deadline(patience); !deadline.hasExpired(); QThread::msleep(50)) {
    if (condition()) return true;
  }
  return false;
}

/// The desktop as Xvfb keeps it in a file: an XWD header, a colour table, and rows of 32-bit pixels.
class Framebuffer {
 public:
  explicit Framebuffer(const Path& file) : bytes_(readFile(file).value()) {}

  Color pixel(int x, int y) const {
    // Indices of 32-bit header fields, not byte offsets: field 12 starts at byte 48. The header is
    // big-endian but the pixels are little-endian. With 5120 bytes a line, pixel (10, 2) lies 2 *
    // 5120 + 4 * 10 = 10280 bytes past the colour table.
    constexpr int headerSize = 0, bytesPerLine = 12, colorCount = 19, bytesPerColor = 12;
    const auto field = [&](int index) { return qFromBigEndian<quint32>(bytes_.data() + 4 * index); };
    const char* at = bytes_.data() + field(headerSize) + field(colorCount) * bytesPerColor +
                     y * field(bytesPerLine) + 4 * x;
    return Color::hex(static_cast<int>(qFromLittleEndian<quint32>(at) & 0xFFFFFF));
  }

 private:
  std::string bytes_;
};

// Holds the program and its offscreen copy in step. Whatever is done to one must be done to the
// other before the next expectShown, or that waits for a picture that never comes.
class RealWindow : public AppRig {
 protected:
  RealWindow() : AppRig({.launch = {.tutorialOff = true}, .windowWidth = windowWidth}) {}

  void SetUp() override {
    // With -displayfd, Xvfb picks a free display and prints its number once it is ready, so the
    // line read below is both the address and the signal to go on. Without -noreset the server
    // would reset whenever its last client left, and each xdotool call is a client that comes and
    // goes.
    xvfb_.start("Xvfb",
                {"-displayfd", "1", "-noreset", "-screen", "0", desktop, "-fbdir", scratch_.path().c_str()});
    ASSERT_TRUE(eventually([&] { return xvfb_.waitForReadyRead(50), xvfb_.canReadLine(); }));
    environment_.insert("DISPLAY", ":" + QString(xvfb_.readLine()).trimmed());
    environment_.insert("QT_QPA_PLATFORM", "xcb");

    ASSERT_TRUE(writeFile(data / "settings.json", fmt::format(R"({{"localBackendPort": {}}})", freePort())));
    ASSERT_EQ(copyFile(runner.installation().dataFolder() / tutorialBox, data / tutorialBox, Overwrite::No),
              CopyResult::Copied);
    startZelvo(zelvo);
    ASSERT_TRUE(eventually([&] {
      return !(window_ = xdotool({"search", "--onlyvisible", "--class", "zelvo"})).isEmpty();
    })) << zelvo.readAllStandardError().toStdString();
    // At the desktop's corner, window and desktop coordinates are the same, which both the clicks
    // and the framebuffer comparison count on. Keys go to the focused window, so it's given the
    // focus here.
    xdotool({"windowmove", "--sync", window_, "0", "0", "windowfocus", window_});
  }

  void TearDown() override {
    // The program goes first, while its display is still there.
    for (QProcess* process : {&zelvo, &xvfb_}) {
      process->terminate();
      process->waitForFinished();
    }
  }

  void startZelvo(QProcess& process) const {
    process.setProcessEnvironment(environment_);
    process.start(QCoreApplication::applicationDirPath() + "/zelvo", {"--data", data.c_str()});
  }

  void expectShown(const Target& target) {
    const Rect box = Transform::scaling(pixelsPerUnit, pixelsPerUnit).map(driver().expect(target));
    driver().shot(scratch_ / "wanted.png");
    const Bitmap wanted = Bitmap::load(scratch_ / "wanted.png").value();
    // Each try reads the framebuffer afresh against the one wanted picture. A failure throws
    // because an ASSERT in a helper would only leave the helper, and the test would carry on.
    if (!eventually([&] { return shareThatDiffers(wanted, box) <= tolerance; })) {
      throw std::runtime_error(fmt::format("the window never showed {}: {:.1f} % differs\n{}",
                                           target.describe(), 100 * shareThatDiffers(wanted, box),
                                           zelvo.readAllStandardError().toStdString()));
    }
    QThread::msleep(pauseMs);
  }

  void click(const Target& target) {
    expectShown(target);
    const Point point = driver().expect(target).center() * pixelsPerUnit;
    xdotool({"mousemove", QString::number(qRound(point.x)), QString::number(qRound(point.y)), "click", "1"});
    // Last, since the tap may take the offscreen copy to another screen, where the target can no
    // longer be found.
    driver().tap(target);
  }

  void fill(const Target& field, const std::string& text) {
    click(field);
    // Waits for the field to look clicked in the real window too, so that no key is sent ahead of
    // the focus.
    expectShown(field);
    xdotool({"type", QString::fromStdString(text)});
    driver().type(text);
    expectShown(field);
  }

  // Answers the first line printed, or an empty string if there is none, which is how SetUp sees
  // that no window is up yet. It waits for the tool to end, so events go out in the order of the
  // calls.
  QString xdotool(const QStringList& arguments) const {
    QProcess process;
    process.setProcessEnvironment(environment_);
    process.start("xdotool", arguments);
    process.waitForFinished();
    return QString(process.readLine()).trimmed();
  }

 private:
  static constexpr const char* tutorialBox = "documents/boxes/tutorial.box";

  static int freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
  }

  double shareThatDiffers(const Bitmap& wanted, const Rect& box) const {
    const Framebuffer shown(scratch_ / "Xvfb_screen0");
    int differing = 0;
    for (int y = qRound(box.top()); y < qRound(box.bottom()); ++y) {
      for (int x = qRound(box.left()); x < qRound(box.right()); ++x) {
        // Only a green value more than a quarter of the range away counts, so slight differences
        // in smoothing don't. In a box of 100 by 40 pixels, the tolerance lets 16 of the 4000
        // differ.
        differing += std::abs(shown.pixel(x, y).green - wanted.pixel(x, y).green) > 0.25;
      }
    }
    return differing / (box.width * box.height);
  }

  // Must stay above data, which is made from it: members are initialised in the order they are
  // declared.
  ScratchFolder scratch_;
  QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
  QProcess xvfb_;
  QString window_;

 protected:
  const Path data = scratch_ / "data";
  QProcess zelvo;
};

TEST_F(RealWindow, ANewcomerSignsUpAndNamesAnApp) {
  click("English");
  fill("#email", "ada@example.com");
  fill("#password", "secret123");
  fill("#repeatpass", "secret123");
  xdotool({"key", "Return"});
  driver().enter();

  fill("#appName", "Corner Bakery");
  click("#next");
  expectShown("#color_wheel");
  EXPECT_THAT(readFile(data / "documents/appslist.txt").value_or(""), testing::HasSubstr("Corner Bakery"));

  xdotool({"key", "Escape"});
  driver().back();
  expectShown("My apps");

  QProcess second;
  startZelvo(second);
  // It shares the data folder with the program still running, and is expected to give up by
  // itself.
  second.waitForFinished();
  EXPECT_EQ(second.exitCode(), 1);
  EXPECT_THAT(second.readAllStandardError().toStdString(), testing::HasSubstr("already running"));
}

}  // namespace
}  // namespace zelvo

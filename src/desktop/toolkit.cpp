#include "desktop/toolkit.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QStandardPaths>
#include <latch>
#include <optional>
#include <thread>

#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include "base/folders.h"
#include "engine/system_fonts.h"

namespace zelvo {
namespace {

/// Any host but the loopback's fails at once as a name that can't be found, an address too, and no name
/// server is asked.
constexpr const char* loopbackOnlyFlags =
    R"( --host-resolver-rules="MAP * ~NOTFOUND, EXCLUDE localhost, EXCLUDE 127.0.0.1")";

void prepareForWebViews(Toolkit::Display display, Reach reach) {
  // The web engine is loaded much later, but crashes unless this was set before the application was made.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

  QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --disable-logging";
  if (display == Toolkit::Display::Offscreen || !std::filesystem::exists("/dev/dri")) {
    flags += " --disable-gpu";
    qputenv("QT_QUICK_BACKEND", "software");
  }
  if (reach == Reach::Loopback) flags += loopbackOnlyFlags;
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
}

/// Qt warns at length about what an offscreen window can't do. Only real trouble is worth showing there.
void reportOnlyErrors(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

}  // namespace

/// Nothing can be typeset before the installed fonts have been listed, which takes several milliseconds:
/// fontconfig reads its settings and caches, and then Qt takes in every face. Both are done on a thread of
/// their own while the application and then the app are made, and the first font that the app asks for
/// waits only for what is left. The environment is set before the thread starts, since fontconfig reads it.
/// fontconfig doesn't make a caller wait for a configuration that another thread is still reading: it reads
/// one of its own and throws one away. So the first font isn't asked for before the thread's configuration
/// is in place; Qt's own font database is guarded, and the rest of the listing can go on meanwhile.
struct Toolkit::Application {
  Application() {
    try {
      application.emplace(argumentCount, arguments);
    } catch (...) {
      made.count_down();
      throw;
    }
    made.count_down();
  }

  ~Application() {
    // The listing needs the application, which goes with the members.
    fontList.join();
  }

  void listFonts() {
    FcInit();
    configured.count_down();
    made.wait();
    if (application) QFontDatabase::families();
  }

  int argumentCount = 1;
  char name[6] = "zelvo";
  char* arguments[2] = {name, nullptr};
  std::latch made{1};
  std::latch configured{1};
  std::optional<QApplication> application;
  std::jthread fontList{[this] { listFonts(); }};
};

Toolkit::Toolkit(Display display, Reach reach) {
  if (display == Display::Offscreen) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(reportOnlyErrors);
  }
  prepareForWebViews(display, reach);
  application_ = std::make_unique<Application>();
  QApplication::setApplicationDisplayName("Zelvo");
  if (display == Display::Desktop) {
    QApplication::setWindowIcon(QIcon(QString::fromStdString(resourceFolder() / "assets/images/logo.svg")));
  }
  listFontsInBackground([&configured = application_->configured] { configured.wait(); });
}

Toolkit::~Toolkit() {
  listFontsInBackground({});
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool Toolkit::hasDesktop() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

Path Toolkit::userDataFolder() {
  return Path(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString()) / "zelvo";
}

int Toolkit::run() {
  return application_->application->exec();
}

}  // namespace zelvo

#include "desktop/toolkit.h"

#include <QApplication>
#include <QIcon>
#include <QStandardPaths>

#include <unistd.h>

#include "base/folders.h"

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

struct Toolkit::Application {
  int argumentCount = 1;
  char name[6] = "zelvo";
  char* arguments[2] = {name, nullptr};
  QApplication application{argumentCount, arguments};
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
}

Toolkit::~Toolkit() {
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
  return application_->application.exec();
}

}  // namespace zelvo
